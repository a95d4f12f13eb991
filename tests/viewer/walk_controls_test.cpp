// The controls of both walkthrough windows: back, the timeline, play, the shortcuts, the typed
// start vertex, saving the steps, the keyboard, and the property that any route to a pause shows
// what stepping forward from the start shows.
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/trace.h"
#include "walk_test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::WalkFrame;

namespace {

// Everything the window shows but the graph's pixels, as texts.
QStringList displays(const WalkFrame& frame)
{
    QStringList texts;
    texts << QString::number(selectedListingLine(frame)) << QString::number(frame.currentLine);
    const int n = frame.graphPanel->graph.count;
    texts << gridRow(*frame.visitedGrid, 1, n).join(QLatin1Char(','));
    for (toolkit::Color c : vertexColours(frame))
        texts << QString::number(c, 16);
    if (const auto* form = dynamic_cast<const viewer::DepthFirstWindow*>(&frame)) {
        for (int k = 0; k < form->stackList->count(); ++k)
            texts << form->stackList->item(k)->text();
        texts << form->outputLabel->text() << QString::number(walk::DepthFirst::depth(form->scene()));
    } else {
        const auto& window = dynamic_cast<const viewer::BreadthFirstWindow&>(frame);
        texts << gridRow(*window.queueGrid, 1, n).join(QLatin1Char(','))
              << gridRow(*window.queueGrid, 2, n).join(QLatin1Char(',')) << window.loopLabel->text()
              << QString::number(walk::BreadthFirst::qtail(window.scene()));
    }
    texts << frame.stepLabel->text() << QString::number(frame.timeline->value());
    for (QPushButton* b : {frame.startButton, frame.nextButton, frame.endButton, frame.backButton, frame.playButton})
        texts << (b->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    return texts;
}

class ControlsTest : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override
    {
        writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
        frame = makeWindow(GetParam());
        frame->prepare(QStringLiteral("p.grf"));
        frame->show();
    }
    // Presses "|<< Indítás" and vertex v.
    void start(int v)
    {
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        ASSERT_TRUE(frame->picking());
        QTest::mouseClick(frame->graphPanel->markers.at(std::size_t(v)), Qt::LeftButton, {}, QPoint(9, 9));
        ASSERT_FALSE(frame->picking());
    }

    WorkDir dir;
    MessageRecorder messages;
    std::unique_ptr<WalkFrame> frame;
};

int pathPauseCount(Window w)
{
    return w == Window::DepthFirst ? 23 : 26;
}

} // namespace

// Each control moves to where it says, and the timeline and its label follow.
TEST_P(ControlsTest, BackJumpFirstAndEnd)
{
    start(1);
    const int n = pathPauseCount(GetParam());
    ASSERT_EQ(frame->pauseCount(), n);
    struct Step {
        const char* what;
        std::function<void()> act;
        int position;
        QString label;
    };
    const Step steps[] = {
        {"start", [] {}, 0, QStringLiteral("lépés 1 / %1").arg(n)},
        {"next", [&] { QTest::mouseClick(frame->nextButton, Qt::LeftButton); }, 1,
         QStringLiteral("lépés 2 / %1").arg(n)},
        {"next", [&] { QTest::mouseClick(frame->nextButton, Qt::LeftButton); }, 2,
         QStringLiteral("lépés 3 / %1").arg(n)},
        {"back", [&] { QTest::mouseClick(frame->backButton, Qt::LeftButton); }, 1,
         QStringLiteral("lépés 2 / %1").arg(n)},
        {"timeline", [&] { frame->timeline->setValue(10); }, 10, QStringLiteral("lépés 11 / %1").arg(n)},
        {"end", [&] { QTest::mouseClick(frame->endButton, Qt::LeftButton); }, n,
         QStringLiteral("vége (%1 lépés)").arg(n)},
        {"back from the end", [&] { QTest::mouseClick(frame->backButton, Qt::LeftButton); }, n - 1,
         QStringLiteral("lépés %1 / %1").arg(n)},
        {"first", [&] { frame->firstPause(); }, 0, QStringLiteral("lépés 1 / %1").arg(n)},
        {"back at the first", [&] { QTest::mouseClick(frame->backButton, Qt::LeftButton); }, 0,
         QStringLiteral("lépés 1 / %1").arg(n)},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(frame->position(), s.position) << s.what;
        EXPECT_EQ(frame->timeline->value(), s.position) << s.what;
        EXPECT_EQ(frame->stepLabel->text(), s.label) << s.what;
        EXPECT_EQ(frame->backButton->isEnabled(), s.position > 0) << s.what;
        // At the end the run is over: the buttons are idle, and the timeline still reaches back.
        const bool atEnd = s.position == n;
        EXPECT_EQ(frame->running(), !atEnd) << s.what;
        EXPECT_EQ(frame->startButton->isEnabled(), atEnd) << s.what;
        EXPECT_EQ(frame->nextButton->isEnabled(), !atEnd) << s.what;
        EXPECT_EQ(frame->currentLine, atEnd ? -1 : frame->scene().line()) << s.what;
        EXPECT_TRUE(frame->timeline->isEnabled()) << s.what;
    }
}

// Any route to a pause (forward, back, a jump, the end and back, play) shows the same texts and
// the same pixels on the graph panel as stepping forward from the start.
TEST_P(ControlsTest, AnyRouteShowsWhatStepsForwardShow)
{
    std::mt19937 rng(GetParam() == Window::DepthFirst ? 11 : 12);
    for (int round = 0; round < 6; ++round) {
        std::uniform_int_distribution<int> count(1, 7);
        std::uniform_int_distribution<int> coin(0, 2);
        std::uniform_int_distribution<int> place(10, 330);
        const int n = count(rng);
        const bool directed = coin(rng) == 0;
        std::vector<Edge> edges;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if ((directed || a < b) && coin(rng) == 0)
                    edges.push_back({a, b});
        graph::Graph g = writeGraph(QStringLiteral("r.grf"), n, directed, edges, round % 2 == 1);
        for (int v = 1; v <= n; ++v)
            g.coords[std::size_t(v)] = {place(rng), place(rng) * 2 / 3};
        test_graphs::writeGraphFile(QStringLiteral("r.grf"), g);
        const int s = std::uniform_int_distribution<int>(1, n)(rng);

        auto make = [&] {
            auto window = makeWindow(GetParam());
            window->prepare(QStringLiteral("r.grf"));
            window->show();
            return window;
        };
        ASSERT_NO_FATAL_FAILURE(
            expectAnyRouteShowsTheSame(make, s, displays, rng, 25, "round " + std::to_string(round)));
    }
}

// The start vertex can be typed: it works when no marker can be pressed, as when every centre
// lies outside the panel.
TEST_P(ControlsTest, TypedStartVertexWhenNoMarkerIsVisible)
{
    graph::Graph g = writeGraph(QStringLiteral("far.grf"), 3, false, {{1, 2}, {2, 3}});
    g.coords[1] = {-50, -40};
    g.coords[2] = {-300, 20};
    g.coords[3] = {5000, -9};
    test_graphs::writeGraphFile(QStringLiteral("far.grf"), g);
    frame->prepare(QStringLiteral("far.grf"));
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::mouseClick(frame->startButton, Qt::LeftButton);
    ASSERT_TRUE(frame->picking());
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, válassza ki a kezdő szögpontot!")});
    // The typed number waits where the focus is.
    ASSERT_EQ(QApplication::focusWidget(), frame->startVertexBox);
    EXPECT_TRUE(frame->startVertexBox->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(frame->picking());
    EXPECT_TRUE(frame->running());
    EXPECT_FALSE(frame->startVertexBox->isEnabled());
    // The run started from vertex 2, and Space now presses "Tovább >".
    EXPECT_EQ(frame->position(), 0);
    EXPECT_EQ(QApplication::focusWidget(), frame->nextButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(frame->position(), 1);
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), (QStringList{"F", "T", "F"}));
}

TEST_P(ControlsTest, ShortcutsWorkWhereverTheFocusIs)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    start(1);
    const int n = frame->pauseCount();
    QList<QWidget*> places = {frame->listing,  frame->visitedGrid, frame->matrixGrid, frame->explanationText,
                              frame->timeline, frame->speedBox,    frame->nextButton};
    for (QWidget* place : places) {
        frame->goTo(3);
        place->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), place);
        struct Key {
            Qt::Key key;
            int position;
        };
        const Key keys[] = {{Qt::Key_Right, 4},
                            {Qt::Key_Right, 5},
                            {Qt::Key_Left, 4},
                            {Qt::Key_End, n},
                            {Qt::Key_Home, 0}};
        for (const Key& k : keys) {
            QTest::keyClick(QApplication::focusWidget(), k.key, Qt::ControlModifier);
            EXPECT_EQ(frame->position(), k.position) << place->metaObject()->className() << " key " << k.key;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(frame->playing()) << place->metaObject()->className();
        EXPECT_EQ(frame->playButton->text(), QStringLiteral("Megállítás"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_FALSE(frame->playing()) << place->metaObject()->className();
        EXPECT_EQ(frame->playButton->text(), QStringLiteral("Lejátszás"));
    }
    // The tooltips name them.
    EXPECT_TRUE(frame->nextButton->toolTip().contains(QStringLiteral("Ctrl+→")));
    EXPECT_TRUE(frame->backButton->toolTip().contains(QStringLiteral("Ctrl+←")));
    EXPECT_TRUE(frame->endButton->toolTip().contains(QStringLiteral("Ctrl+End")));
    EXPECT_TRUE(frame->timeline->toolTip().contains(QStringLiteral("Ctrl+Home")));
    EXPECT_TRUE(frame->playButton->toolTip().contains(QStringLiteral("Ctrl+P")));
}

// Play steps on by the timer up to the end and stops there; stopped, no timer runs.
TEST_P(ControlsTest, PlayGoesToTheEndAndStops)
{
    start(1);
    frame->speedBox->setValue(0.2);
    EXPECT_EQ(frame->speedBox->text(), QStringLiteral("0,2 s"));
    frame->goTo(frame->pauseCount() - 3);
    QTest::mouseClick(frame->playButton, Qt::LeftButton);
    EXPECT_TRUE(frame->playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->position() == frame->pauseCount(); }, 20000));
    EXPECT_FALSE(frame->playing());
    EXPECT_FALSE(frame->playButton->isEnabled());
    EXPECT_TRUE(frame->startButton->isEnabled());
    // A press of "Tovább >" while playing stops the play.
    frame->goTo(2);
    QTest::mouseClick(frame->playButton, Qt::LeftButton);
    ASSERT_TRUE(frame->playing());
    QTest::mouseClick(frame->nextButton, Qt::LeftButton);
    EXPECT_FALSE(frame->playing());
    EXPECT_EQ(frame->position(), 3);
}

// A vertex can be dragged at any pause and while playing; the edges keep the pause's colours.
TEST_P(ControlsTest, DraggingAVertexDuringARun)
{
    start(1);
    frame->goTo(4);
    const auto colours = frame->graphPanel->edgeColors;
    drawing::VertexMarker* marker = frame->graphPanel->markers[2];
    const QPoint before = marker->pos();
    QTest::mouseClick(frame->playButton, Qt::LeftButton);
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(9, 9));
    QTest::mouseMove(marker, QPoint(29, 19));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(29, 19));
    EXPECT_EQ(marker->pos(), before + QPoint(20, 10));
    EXPECT_EQ(frame->graphPanel->graph.coords[2], (graph::Coord{marker->centreX(), marker->centreY()}));
    EXPECT_TRUE(frame->playing()); // the press did not pick anything nor stop the play
    EXPECT_EQ(frame->graphPanel->edgeColors, colours);
    frame->playClicked();
}

// Tab leaves the grids, so every control can be reached from the keyboard.
TEST_P(ControlsTest, TabLeavesTheGrids)
{
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QList<QWidget*> grids = {frame->matrixGrid, frame->visitedGrid, frame->explanationText};
    if (auto* window = dynamic_cast<viewer::BreadthFirstWindow*>(frame.get()))
        grids << window->queueGrid;
    for (QWidget* grid : grids)
        for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            grid->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), grid);
            QTest::keyClick(grid, Qt::Key_Tab, mod);
            EXPECT_NE(QApplication::focusWidget(), grid) << grid->metaObject()->className() << " " << int(mod);
        }
    // Walking the focus chain meets every control of the controls' panel.
    QList<QWidget*> met;
    QWidget* w = frame->startButton;
    do {
        met << w;
        w = w->nextInFocusChain();
    } while (w != frame->startButton);
    for (QWidget* control : {static_cast<QWidget*>(frame->nextButton), static_cast<QWidget*>(frame->endButton),
                             static_cast<QWidget*>(frame->backButton), static_cast<QWidget*>(frame->playButton),
                             static_cast<QWidget*>(frame->speedBox), static_cast<QWidget*>(frame->startVertexBox),
                             static_cast<QWidget*>(frame->timeline), static_cast<QWidget*>(frame->saveStepsButton)})
        EXPECT_TRUE(met.contains(control)) << control->metaObject()->className();
}

// "Lépések mentése…" writes the trace of the whole run; a file that cannot be written is
// reported in Hungarian.
TEST_P(ControlsTest, SavingTheSteps)
{
    EXPECT_FALSE(frame->saveStepsButton->isEnabled());
    start(1);
    frame->goTo(5);
    testing_support::FileDialogAnswers answers;
    answers.files = {{QStringLiteral("lepesek.txt"), 0}, {QStringLiteral("mappa.txt"), 0}};
    QTest::mouseClick(frame->saveStepsButton, Qt::LeftButton);
    const QByteArray expected =
        walk::traceOfFile(GetParam() == Window::DepthFirst ? QStringLiteral("dfs") : QStringLiteral("bfs"),
                          QStringLiteral("p.grf"), QStringLiteral("1"));
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("lepesek.txt")), expected);
    EXPECT_EQ(frame->position(), 5); // the window stays where it was

    QDir().mkdir(QStringLiteral("mappa.txt"));
    QTest::mouseClick(frame->saveStepsButton, Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("„mappa.txt”"))) << messages.texts[1].toStdString();
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("mappáé"))) << messages.texts[1].toStdString();
    // Cancelling the file dialog writes nothing.
    QTest::mouseClick(frame->saveStepsButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts.size(), 2);
    // An existing file is replaced only when the user says so.
    answers.files = {{QStringLiteral("lepesek.txt"), 0}};
    answers.yes = false;
    answers.questions.clear();
    testing_support::writeBytes(QStringLiteral("lepesek.txt"), "keep");
    QTest::mouseClick(frame->saveStepsButton, Qt::LeftButton);
    EXPECT_EQ(answers.questions, QStringList{QStringLiteral("A „lepesek.txt” fájl már létezik. Felülírja?")});
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("lepesek.txt")), QByteArray("keep"));
}

// "Kép mentése…" saves the graph as the panel shows it at the pause on screen: the PNG at 1x is
// the panel's own pixels; the SVG holds a circle per vertex.
TEST_P(ControlsTest, SavingThePictureOfAPause)
{
    start(1);
    frame->goTo(7);
    testing_support::FileDialogAnswers answers;
    answers.files = {{QStringLiteral("kep.png"), 0}, {QStringLiteral("kep2.png"), 1}, {QStringLiteral("kep.svg"), 2}};
    for (int k = 0; k < 3; ++k)
        QTest::mouseClick(frame->pictureButton, Qt::LeftButton);
    EXPECT_EQ(answers.lastSuggested, QStringLiteral("p"));
    const QImage shown = graphPixels(*frame).convertToFormat(QImage::Format_RGB32);
    const QImage png(QStringLiteral("kep.png"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), shown);
    EXPECT_EQ(QImage(QStringLiteral("kep2.png")).size(), shown.size() * 2);
    const QByteArray svg = testing_support::readBytes(QStringLiteral("kep.svg"));
    EXPECT_EQ(svg.count("<circle"), 3);
    EXPECT_TRUE(messages.texts.size() == 1) << messages.texts.join(QLatin1Char('|')).toStdString();
}

// Long numbers fit: the visited columns of a graph of 100 vertices, and the loop variable.
TEST_P(ControlsTest, NumbersOf100Fit)
{
    writeGraph(QStringLiteral("big.grf"), 100, true, {});
    frame->prepare(QStringLiteral("big.grf"));
    const QFontMetrics metrics(frame->visitedGrid->font());
    EXPECT_GE(frame->visitedGrid->colWidth(99), metrics.horizontalAdvance(QStringLiteral("100")) + 6);
    EXPECT_EQ(frame->visitedGrid->colWidth(0), 16);
    if (auto* window = dynamic_cast<viewer::BreadthFirstWindow*>(frame.get())) {
        EXPECT_GE(window->queueGrid->colWidth(99), metrics.horizontalAdvance(QStringLiteral("100")) + 6);
        window->loopLabel->setText(QStringLiteral("   i: 100"));
        EXPECT_LE(QFontMetrics(window->loopLabel->font()).horizontalAdvance(window->loopLabel->text()),
                  window->loopLabel->contentsRect().width());
    }
    // The listing shows its longest line whole.
    int longest = 0;
    for (int k = 0; k < frame->listing->count(); ++k)
        longest =
            std::max(longest, QFontMetrics(frame->listing->font()).horizontalAdvance(frame->listing->item(k)->text()));
    EXPECT_LE(longest + 6, frame->listing->viewport()->width());
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsTest, ::testing::Values(Window::DepthFirst, Window::BreadthFirst),
                         windowName);

// The call stack keeps the innermost call in view when it is deeper than the list shows.
TEST(DfsControls, StackKeepsTheInnermostCallInView)
{
    WorkDir dir;
    MessageRecorder messages;
    writeChain(QStringLiteral("c.grf"), 40);
    viewer::DepthFirstWindow form;
    form.prepare(QStringLiteral("c.grf"));
    form.show();
    QTest::mouseClick(form.startButton, Qt::LeftButton);
    form.pick(1);
    while (walk::DepthFirst::depth(form.scene()) < 40)
        QTest::mouseClick(form.nextButton, Qt::LeftButton);
    QApplication::processEvents();
    auto inView = [&](int row) {
        const QRect r = form.stackList->visualItemRect(form.stackList->item(row));
        return r.top() >= 0 && r.bottom() < form.stackList->viewport()->height();
    };
    EXPECT_TRUE(inView(39));
    EXPECT_FALSE(inView(0));
    // Jumping back to a shallow pause and deep again keeps it so.
    form.firstPause();
    form.timeline->setValue(form.pauseCount() / 2);
    QApplication::processEvents();
    const int lines = form.stackList->count();
    ASSERT_GT(lines, 20);
    EXPECT_TRUE(inView(lines - 1));
}
