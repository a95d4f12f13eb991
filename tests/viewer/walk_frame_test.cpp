// What both walkthrough windows share: the floating panels, the buttons and their states, the
// start-vertex pick, the listing highlight and the close handling during a run.
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "walk_test_support.h"
#include "widgets/qcolor.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <memory>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::FramePanel;
using viewer::WalkFrame;
namespace colors = viewer::colors;

namespace {

// The pauses of a run on the undirected path 1 - 2 - 3 started at 1.
std::vector<int> pathPauses(Window w)
{
    // The two kinds of window give different pause sequences for the same graph and start vertex.
    // Tests compare `driver.lines` with this list to show that clicks, key presses or drags made
    // during a run added or removed no pause.
    if (w == Window::DepthFirst)
        return {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 6, 7, 3, 4, 5, 6, 6, 6, 8, 8, 6, 8};
    return {3, 4, 5, 6, 7, 7, 8, 9, 10, 7, 11, 5, 6, 7, 7, 7, 8, 9, 10, 11, 5, 6, 7, 7, 7, 11};
}

// A mouse drag on a widget that follows the mouse as the platform does: after the press every
// move and the release go to the pressed widget, in its coordinates at that moment.
void drag(QWidget* widget, QPoint from, QPoint by, int steps = 4)
{
    // The start point is kept in global coordinates because dragging a bar moves the widget
    // itself. Each step is then mapped back into the widget's coordinates as they are at that
    // moment.
    const QPoint startGlobal = widget->mapToGlobal(from);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (int k = 1; k <= steps; ++k) {
        // Integer step fractions of `by`. For example, `by` (37, -25) with 4 steps gives about (9,
        // -6) first, and the last step is always exactly `by`, so the final offset does not depend
        // on rounding.
        const QPoint global = startGlobal + by * k / steps;
        // No button changes during a move, but the left button is reported as held, as in a real
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(widget->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // The release is also mapped from global, so it lands where the last move ended even if the
    // widget has moved.
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromGlobal(startGlobal + by));
}

// Position of a panel among its siblings, 0 at the bottom.
int stackingIndex(const QWidget* w)
{
    // `raise()` puts a widget last in its parent's children list, so a larger index means higher
    // in the stack.
    return int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
}

// Parameterised on the window kind, so each test below runs once for depth-first and once for
// breadth-first.
class FrameTest : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override
    {
        // The fixture's members, including `dir`, are built before `SetUp` runs, so the graph file
        // is written while the work directory already exists. The graph has three vertices with
        // undirected edges 1-2 and 2-3.
        writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
        frame = makeWindow(GetParam());
        frame->prepare(QStringLiteral("p.grf"));
        frame->show();
    }
    // The window is destroyed here, before the members, so `messages` still records anything it
    // shows while closing.
    void TearDown() override { frame.reset(); }

    // Declared first, so it is built before and destroyed after the other members.
    WorkDir dir;
    // Collects the texts of messages shown during a test; tests compare its `texts` list.
    MessageRecorder messages;
    std::unique_ptr<WalkFrame> frame;
};

} // namespace

TEST_P(FrameTest, PanelsHaveBarsAndGripsOfTheFrame)
{
    // Panels are numbered from 1 to 8.
    for (int k = 1; k <= 8; ++k) {
        const FramePanel* panel = frame->panel(k);
        const viewer::GraphPanel* bar = panel->bar;
        // The bar fills the bottom 22 pixels inside a 1-pixel border. For example, a 200×150 panel
        // has its bar at (1, 127) with size 198×22.
        EXPECT_EQ(bar->geometry(), QRect(1, panel->height() - 1 - 22, panel->width() - 2, 22)) << k;
        EXPECT_EQ(bar->background(), colors::bar) << k;
        EXPECT_TRUE(bar->font().bold()) << k;
        EXPECT_EQ(bar->graph.count, 0) << k;
        EXPECT_EQ(panel->grip->parentWidget(), bar) << k;
        // An 11×11 grip sits 14 pixels in from the bar's right edge and 8 from its top, leaving 3
        // pixels below it on the 22-pixel bar.
        EXPECT_EQ(panel->grip->geometry(), QRect(bar->width() - 14, 8, 11, 11)) << k;
        EXPECT_EQ(panel->grip->cursor().shape(), Qt::SizeFDiagCursor) << k;
        // Not every panel has content, so the geometry check only runs where one exists.
        if (panel->content) {
            EXPECT_EQ(panel->content->geometry(), QRect(1, 1, panel->width() - 2, panel->height() - 2 - 22)) << k;
        }
        // The caption fits on its bar.
        EXPECT_LE(QFontMetrics(bar->font()).horizontalAdvance(bar->caption()), bar->width() - 30) << k;
    }
    // The bar draws its caption in white on navy and the grip is sky blue with a navy border.
    const QImage barPicture = frame->panel(viewer::WalkFrame::GraphPlace)->bar->drawing();
    // Pixel (3, 3) lies in the bar's background, away from the caption.
    EXPECT_EQ(widgets::fromQColor(barPicture.pixelColor(3, 3)), colors::bar);
    bool whiteText = false;
    // Scans the whole picture and stops at the first pixel in the caption colour, so any white
    // text pixel passes.
    for (int x = 0; x < barPicture.width() && !whiteText; ++x)
        for (int y = 0; y < barPicture.height() && !whiteText; ++y)
            whiteText = widgets::fromQColor(barPicture.pixelColor(x, y)) == colors::barText;
    EXPECT_TRUE(whiteText);
    const QImage grip = frame->panel(viewer::WalkFrame::GraphPlace)->grip->grab().toImage();
    // The grip's centre shows its fill, and its two opposite corners show the border pen.
    EXPECT_EQ(widgets::fromQColor(grip.pixelColor(5, 5)), colors::grip);
    EXPECT_EQ(widgets::fromQColor(grip.pixelColor(0, 0)), colors::gripPen);
    EXPECT_EQ(widgets::fromQColor(grip.pixelColor(10, 10)), colors::gripPen);
    // The graph panel.
    EXPECT_EQ(frame->graphPanel->background(), colors::graphBackground);
    EXPECT_EQ(frame->panel(viewer::WalkFrame::GraphPlace)->content, frame->graphPanel);
    EXPECT_EQ(frame->panel(viewer::WalkFrame::MatrixPlace)->content, frame->matrixGrid);
    EXPECT_EQ(frame->panel(viewer::WalkFrame::ListingPlace)->content, frame->listing);
    EXPECT_EQ(frame->panel(viewer::WalkFrame::VisitedPlace)->content, frame->visitedGrid);
    EXPECT_EQ(frame->panel(viewer::WalkFrame::ExplanationPlace)->content, frame->explanationText);
    // Checks both the declared item height and the row height the view actually lays out.
    EXPECT_EQ(frame->listing->itemHeight(), 13);
    EXPECT_EQ(frame->listing->visualItemRect(frame->listing->item(1)).height(), 13);
}

TEST_P(FrameTest, ButtonsAndVisitedGrid)
{
    // Expected caption, left edge, width and boldness for one control button.
    struct Button {
        QPushButton* button;
        const char* caption;
        int left, width;
        bool bold;
    };
    // The buttons sit 7 pixels apart: 8 + 73 = 81 is 7 short of 88, and 88 + 65 = 153 is 7 short
    // of 160.
    const Button buttons[] = {{frame->startButton, "|<< Indítás", 8, 73, false},
                              {frame->nextButton, "Tovább >", 88, 65, true},
                              {frame->endButton, "Végeredmény >>|", 160, 97, false}};
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->parentWidget(), frame->panel(viewer::WalkFrame::ControlsPlace));
        EXPECT_EQ(b.button->geometry(), QRect(b.left, 7, b.width, 23));
        EXPECT_EQ(b.button->font().bold(), b.bold);
        // The caption is not cut off.
        EXPECT_LE(QFontMetrics(b.button->font()).horizontalAdvance(b.button->text()), b.width - 4) << b.caption;
    }
    // While no run is going, only the start button can be pressed.
    EXPECT_TRUE(frame->startButton->isEnabled());
    EXPECT_FALSE(frame->nextButton->isEnabled());
    EXPECT_FALSE(frame->endButton->isEnabled());
    // The visited grid after the opening: vertex numbers over "F".
    EXPECT_EQ(frame->visitedGrid->colCount(), 3);
    EXPECT_EQ(frame->visitedGrid->rowCountAll(), 2);
    EXPECT_EQ(frame->visitedGrid->fixedCols(), 0);
    EXPECT_EQ(gridRow(*frame->visitedGrid, 0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), (QStringList{"F", "F", "F"}));
    EXPECT_EQ(frame->visitedGrid->colWidth(0), 16);
    EXPECT_EQ(frame->visitedGrid->rowHeightAt(1), 22);
    // The matrix grid is filled from the graph.
    EXPECT_EQ(frame->matrixGrid->cell(2, 1), QStringLiteral("1"));
    EXPECT_EQ(frame->matrixGrid->cell(3, 1), QStringLiteral("0"));
}

TEST_P(FrameTest, ButtonStatesThroughARun)
{
    // Starts its runs from vertex 1.
    RunDriver driver(*frame, 1);
    bool pickChecked = false;
    // Called while the window waits for the start vertex to be picked.
    driver.atPick = [&] {
        EXPECT_TRUE(frame->running());
        EXPECT_FALSE(frame->startButton->isEnabled());
        EXPECT_TRUE(frame->nextButton->isEnabled());
        EXPECT_TRUE(frame->endButton->isEnabled());
        pickChecked = true;
    };
    // Returning `true` lets the driver go on to the next pause.
    driver.atPause = [&](int) {
        EXPECT_FALSE(frame->startButton->isEnabled());
        EXPECT_TRUE(frame->nextButton->isEnabled());
        EXPECT_TRUE(frame->endButton->isEnabled());
        // A press of the disabled start button does not start a second run.
        QTest::mouseClick(frame->startButton, Qt::LeftButton);
        return true;
    };
    driver.run();
    EXPECT_TRUE(pickChecked);
    EXPECT_EQ(driver.picks, 1);
    EXPECT_EQ(driver.lines, pathPauses(GetParam()));
    EXPECT_FALSE(frame->running());
    EXPECT_TRUE(frame->startButton->isEnabled());
    EXPECT_FALSE(frame->nextButton->isEnabled());
    EXPECT_FALSE(frame->endButton->isEnabled());
    // The only message shown during the whole run is the pick prompt.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, válassza ki a kezdő szögpontot!")});
}

TEST_P(FrameTest, EndResultPressedDuringThePickRunsWithoutAPause)
{
    // A run taken through every pause records the end state that a run-to-end must reproduce.
    RunDriver normal(*frame, 1);
    normal.run();
    const QStringList seenAfterNormal = gridRow(*frame->visitedGrid, 1, 3);
    const auto coloursAfterNormal = vertexColours(*frame);

    RunDriver driver(*frame, 1);
    driver.atPick = [&] { QTest::mouseClick(frame->endButton, Qt::LeftButton); };
    driver.run();
    EXPECT_EQ(driver.picks, 1);
    // No pause was recorded at all, yet the visited marks and colours below equal those of the
    // full run.
    EXPECT_TRUE(driver.lines.empty());
    EXPECT_TRUE(frame->runToEnd);
    // `-1` means no listing line is current after the run.
    EXPECT_EQ(frame->currentLine, -1);
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), seenAfterNormal);
    EXPECT_EQ(vertexColours(*frame), coloursAfterNormal);
    EXPECT_TRUE(frame->startButton->isEnabled());
}

TEST_P(FrameTest, NextPressedDuringThePickDoesNotSkipAPause)
{
    RunDriver driver(*frame, 1);
    // The click made during the pick must not use up the first pause.
    driver.atPick = [&] { QTest::mouseClick(frame->nextButton, Qt::LeftButton); };
    driver.run();
    EXPECT_EQ(driver.lines, pathPauses(GetParam()));
}

TEST_P(FrameTest, EndResultPressedAtAPauseFinishesTheRun)
{
    RunDriver driver(*frame, 1);
    driver.atPause = [&](int pause) {
        // Pauses are counted from 0, so stopping at pause 2 leaves three recorded lines.
        if (pause == 2) {
            QTest::mouseClick(frame->endButton, Qt::LeftButton);
            // Returning `false` tells the driver to stop pressing "Tovább >".
            return false;
        }
        return true;
    };
    driver.run();
    EXPECT_EQ(driver.lines.size(), 3u);
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), (QStringList{"T", "T", "T"}));
    EXPECT_FALSE(frame->running());
    // The next run pauses again.
    RunDriver again(*frame, 1);
    again.run();
    EXPECT_EQ(again.lines, pathPauses(GetParam()));
}

TEST_P(FrameTest, ListingClickKeepsTheHighlight)
{
    // Clicks the centre of the item's rectangle in the list's viewport, where mouse events are
    // handled.
    auto clickLine = [&](int line) {
        const QRect r = frame->listing->visualItemRect(frame->listing->item(line));
        QTest::mouseClick(frame->listing->viewport(), Qt::LeftButton, {}, r.center());
    };
    // Before any run currentLine is 0.
    clickLine(5);
    EXPECT_EQ(selectedListingLine(*frame), 0);

    RunDriver driver(*frame, 1);
    int checked = 0;
    driver.atPause = [&](int pause) {
        if (pause == 1 || pause == 4) {
            const int line = frame->currentLine;
            clickLine(line == 2 ? 1 : 2);
            EXPECT_EQ(selectedListingLine(*frame), line);
            // Neither arrow keys nor Home may move the highlight away from the run's current line.
            QTest::keyClick(frame->listing, Qt::Key_Down);
            EXPECT_EQ(selectedListingLine(*frame), line);
            QTest::keyClick(frame->listing, Qt::Key_Home);
            EXPECT_EQ(selectedListingLine(*frame), line);
            EXPECT_EQ(frame->currentLine, line);
            ++checked;
        }
        return true;
    };
    driver.run();
    // Pauses 1 and 4 were both reached and checked.
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(driver.lines, pathPauses(GetParam())); // the clicks moved nothing
    // After a run no line is highlighted, and a click leaves none.
    EXPECT_EQ(selectedListingLine(*frame), -1);
    clickLine(3);
    EXPECT_EQ(selectedListingLine(*frame), -1);
    QTest::keyClick(frame->listing, Qt::Key_Down);
    EXPECT_EQ(selectedListingLine(*frame), -1);
}

// With no run waiting on anything, a close takes effect at once; the run is taken to its end.
TEST_P(FrameTest, CloseDuringAPauseClosesAtOnce)
{
    RunDriver driver(*frame, 1);
    bool stillOpen = true;
    driver.atPause = [&](int pause) {
        // Pause 1 is the second pause, so exactly two lines are recorded.
        if (pause == 1) {
            frame->close();
            // Visibility is read right after `close()`, inside the pause, to show the close did
            // not wait for the run to end.
            stillOpen = frame->isVisible();
        }
        return true;
    };
    driver.run();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(driver.lines.size(), 2u); // no pause after the close
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->running());
    EXPECT_TRUE(frame->startButton->isEnabled());
    EXPECT_FALSE(frame->nextButton->isEnabled());
    // The displays show the end of the run, as after "Végeredmény >>|".
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), (QStringList{"T", "T", "T"}));
    EXPECT_EQ(frame->currentLine, -1);
}

TEST_P(FrameTest, CloseDuringThePickClosesAtOnce)
{
    RunDriver driver(*frame, 1);
    driver.atPick = [&] {
        frame->close();
        // The window is already hidden inside the pick callback.
        EXPECT_FALSE(frame->isVisible());
    };
    driver.run();
    EXPECT_TRUE(driver.lines.empty()); // the pick was given up: no run
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->picking());
    EXPECT_TRUE(frame->startButton->isEnabled());
    // No run happened, so the visited marks stay as they were after opening.
    EXPECT_EQ(gridRow(*frame->visitedGrid, 1, 3), (QStringList{"F", "F", "F"}));

    // A later showing is not closed by the old request.
    frame->show();
    RunDriver again(*frame, 1);
    again.run();
    EXPECT_EQ(again.lines, pathPauses(GetParam()));
    EXPECT_TRUE(frame->isVisible());
    // Idle, a close works at once.
    frame->close();
    EXPECT_FALSE(frame->isVisible());
}

// Esc does not close a walkthrough window, whatever it is doing; a close request does.
TEST_P(FrameTest, EscDoesNotCloseTheWindowAndACloseRequestDoes)
{
    // Each stage is tested on the same window, which is shown again at the top of each pass.
    enum Stage { Idle, Pick, Pause, End };
    for (Stage stage : {Idle, Pick, Pause, End}) {
        frame->show();
        RunDriver driver(*frame, 1);
        bool escaped = false;
        auto escape = [&] {
            // Esc goes both to the window and to a button inside it, so neither path may close the
            // window.
            QTest::keyClick(frame.get(), Qt::Key_Escape);
            QTest::keyClick(frame->nextButton, Qt::Key_Escape);
            // Records whether the window survived both key presses at the moment they were sent.
            escaped = frame->isVisible();
        };
        if (stage == Idle)
            escape();
        if (stage == Pick)
            driver.atPick = escape;
        if (stage == Pause)
            driver.atPause = [&](int pause) {
                // The key presses are sent at the fourth pause of the run.
                if (pause == 3)
                    escape();
                return true;
            };
        if (stage != Idle)
            driver.run();
        if (stage == End)
            escape();
        // The stage's number is printed to tell the passes apart on failure.
        EXPECT_TRUE(escaped) << stage;
        EXPECT_TRUE(frame->isVisible()) << stage;
        // After the Esc checks, a plain close must hide the window and leave no run going.
        frame->close();
        EXPECT_FALSE(frame->isVisible()) << stage;
        EXPECT_FALSE(frame->running()) << stage;
    }
}

TEST_P(FrameTest, AGraphWithoutVerticesStartsNoRun)
{
    // Zero vertices and no edges.
    writeGraph(QStringLiteral("empty.grf"), 0, false, {});
    frame->prepare(QStringLiteral("empty.grf"));
    QTest::mouseClick(frame->startButton, Qt::LeftButton);
    // The start press opens no pick and shows no prompt.
    EXPECT_FALSE(frame->picking()); // nothing to pick: no pick waits
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(frame->running());
    EXPECT_TRUE(frame->startButton->isEnabled());
    EXPECT_FALSE(frame->nextButton->isEnabled());
    // The matrix shows this word in its first cell instead of any values.
    EXPECT_EQ(frame->matrixGrid->cell(1, 1), QStringLiteral("üres"));
    frame->close();
    EXPECT_FALSE(frame->isVisible());
}

TEST_P(FrameTest, AFileThatCannotBeReadIsReported)
{
    // A file that cannot be read raises `toolkit::Error`, and the graph panel stays empty.
    EXPECT_THROW(frame->prepare(QStringLiteral("missing.grf")), toolkit::Error);
    EXPECT_EQ(frame->graphPanel->graph.count, 0);
}

TEST_P(FrameTest, BarMovesThePanelWithoutBoundsAndBringsOrdinaryPanelsToFront)
{
    FramePanel* panel = frame->panel(viewer::WalkFrame::ListingPlace);
    const QPoint before = panel->pos();
    frame->panel(viewer::WalkFrame::VisitedPlace)->raise();
    // Drags the bar by (37, -25) in four steps, starting 40 pixels in and 10 down.
    drag(panel->bar, QPoint(40, 10), QPoint(37, -25));
    EXPECT_EQ(panel->pos(), before + QPoint(37, -25));
    // The move flag is cleared by the release.
    EXPECT_FALSE(frame->drag.moving);
    // The visited panel was raised first, so the dragged panel now stacks above it.
    EXPECT_GT(stackingIndex(panel), stackingIndex(frame->panel(viewer::WalkFrame::VisitedPlace)));

    // Past the window's edge it stays there.
    drag(panel->bar, QPoint(40, 10), QPoint(-500, 0));
    EXPECT_EQ(panel->pos(), before + QPoint(37 - 500, -25));
}

TEST_P(FrameTest, VariantPanelsAreNotBroughtToFront)
{
    FramePanel* variant = frame->panel(viewer::WalkFrame::SecondOwnPlace);
    // Stops the test if this panel is not a variant, since the checks below depend on it.
    ASSERT_TRUE(variant->variant());
    frame->panel(viewer::WalkFrame::ListingPlace)->raise();
    const int below = stackingIndex(variant);
    // Neither a bar drag nor a grip drag changes a variant panel's place in the stack.
    drag(variant->bar, QPoint(20, 10), QPoint(5, 5));
    EXPECT_EQ(stackingIndex(variant), below);
    drag(variant->grip, QPoint(5, 5), QPoint(3, 3));
    EXPECT_EQ(stackingIndex(variant), below);
    EXPECT_LT(stackingIndex(variant), stackingIndex(frame->panel(viewer::WalkFrame::ListingPlace)));
}

TEST_P(FrameTest, GripResizesOrdinaryPanelsWithAMinimumSize)
{
    FramePanel* panel = frame->panel(viewer::WalkFrame::ExplanationPlace);
    const QSize start = panel->size();
    struct Step {
        QPoint by;
        QSize expected;
    };
    // Steps apply in order, each starting from the size left by the one before. With start (W, H):
    // step one gives (W-40, H+30). Step two asks for width 29 and is refused as a whole. Step
    // three gives width 30. Step four asks for height 21 and is refused, width included. Step five
    // gives (40, 22), so the minimum is 30×22.
    const Step steps[] = {
        {{-40, 30}, start + QSize(-40, 30)},                                 // allowed
        {{-(start.width() - 40 - 29), -10}, start + QSize(-40, 30)},         // width 29: ignored, height too
        {{-(start.width() - 40 - 30), 0}, QSize(30, start.height() + 30)},   // width 30: allowed
        {{10, -(start.height() + 30 - 21)}, QSize(30, start.height() + 30)}, // height 21: ignored
        {{10, -(start.height() + 30 - 22)}, QSize(40, 22)},                  // height 22: allowed
    };
    for (const Step& s : steps) {
        QTest::mousePress(panel->grip, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(frame->drag.sizing);
        const QPoint target = QPoint(5, 5) + s.by;
        // A single move is sent, so the target's local and global positions are both taken before
        // the grip moves.
        QMouseEvent move(QEvent::MouseMove, QPointF(target), QPointF(panel->grip->mapToGlobal(target)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel->grip, &move);
        QTest::mouseRelease(panel->grip, Qt::LeftButton, {}, target);
        EXPECT_FALSE(frame->drag.sizing);
        EXPECT_EQ(panel->size(), s.expected);
        // After each step the grip keeps its place at the bar's right end, and the bar keeps its
        // width of panel width minus 2.
        EXPECT_EQ(panel->grip->pos(), QPoint(panel->bar->width() - 14, 8));
        EXPECT_EQ(panel->bar->width(), panel->width() - 2);
    }
}

TEST_P(FrameTest, GripDragFollowsTheMouse)
{
    FramePanel* panel = frame->panel(viewer::WalkFrame::GraphPlace);
    const QSize start = panel->size();
    frame->panel(viewer::WalkFrame::MatrixPlace)->raise();
    drag(panel->grip, QPoint(5, 5), QPoint(-60, -40));
    EXPECT_EQ(panel->size(), start + QSize(-60, -40));
    EXPECT_GT(stackingIndex(panel), stackingIndex(frame->panel(viewer::WalkFrame::MatrixPlace)));
    // The graph panel follows through the layout.
    EXPECT_EQ(frame->graphPanel->size(), panel->size() - QSize(2, 24));
}

TEST_P(FrameTest, VariantPanelsShrinkWithoutLimitAndGrowBack)
{
    FramePanel* panel = frame->panel(viewer::WalkFrame::SecondOwnPlace);
    const QSize start = panel->size();
    // Taken before the press, so every move below is relative to the grip's place at the start of
    // the drag.
    const QPoint startGlobal = panel->grip->mapToGlobal(QPoint(5, 5));
    QTest::mousePress(panel->grip, Qt::LeftButton, {}, QPoint(5, 5));
    auto moveTo = [&](QPoint global) {
        QMouseEvent move(QEvent::MouseMove, QPointF(panel->grip->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel->grip, &move);
    };
    // Moves the mouse 25 and 7 pixels past the panel's origin. The panel records negative sizes
    // while Qt shows it at 0×0. The grip is placed from the recorded width: -25 - 2 - 14 = -41.
    moveTo(startGlobal + QPoint(-(start.width() + 25), -(start.height() + 7)));
    EXPECT_EQ(panel->panelWidth(), -25);
    EXPECT_EQ(panel->panelHeight(), -7);
    EXPECT_EQ(panel->size(), QSize(0, 0));
    EXPECT_EQ(panel->grip->pos(), QPoint(-25 - 2 - 14, 8));
    // The grip still follows the mouse: back to a normal size.
    moveTo(startGlobal + QPoint(10, 4));
    QTest::mouseRelease(panel->grip, Qt::LeftButton, {}, panel->grip->mapFromGlobal(startGlobal + QPoint(10, 4)));
    EXPECT_EQ(panel->size(), start + QSize(10, 4));
    EXPECT_EQ(panel->panelWidth(), start.width() + 10);
    EXPECT_EQ(panel->grip->pos(), QPoint(panel->bar->width() - 14, 8));
}

TEST_P(FrameTest, PanelsMoveDuringAPause)
{
    RunDriver driver(*frame, 1);
    driver.atPause = [&](int pause) {
        if (pause == 2) {
            const QPoint before = frame->panel(viewer::WalkFrame::MatrixPlace)->pos();
            // Panels can still be dragged while the run waits at a pause.
            drag(frame->panel(viewer::WalkFrame::MatrixPlace)->bar, QPoint(30, 10), QPoint(-20, 15));
            EXPECT_EQ(frame->panel(viewer::WalkFrame::MatrixPlace)->pos(), before + QPoint(-20, 15));
        }
        return true;
    };
    driver.run();
    // The drag during the pause changed no pause.
    EXPECT_EQ(driver.lines, pathPauses(GetParam()));
}

// `windowName` names each instance after its window kind.
INSTANTIATE_TEST_SUITE_P(Windows, FrameTest, ::testing::Values(Window::DepthFirst, Window::BreadthFirst), windowName);

// The window's state lives in each window object: two windows of the same kind do not share it.
TEST(WalkFrame, StateBelongsToEachWindow)
{
    viewer::DepthFirstWindow a;
    viewer::DepthFirstWindow b;
    a.runToEnd = true;
    a.currentLine = 5;
    a.drag.moving = true;
    // Changing window `a` leaves `b` at its initial values.
    EXPECT_FALSE(b.runToEnd);
    EXPECT_EQ(b.currentLine, 0);
    EXPECT_FALSE(b.drag.moving);
}

TEST(WalkFrame, IndexChecksReportInsteadOfCorrupting)
{
    testing_support::WorkDir dir;
    // A chain of three vertices, so valid vertex numbers run from 1 to 3.
    writeChain(QStringLiteral("c.grf"), 3);
    viewer::DepthFirstWindow form;
    form.prepare(QStringLiteral("c.grf"));
    // Vertex numbers 4 and 0, just outside the range 1 to 3, and 101 each raise `toolkit::Error`,
    // while 3 is accepted.
    EXPECT_THROW(form.scene().seen(4), toolkit::Error);
    EXPECT_THROW(form.scene().seen(0), toolkit::Error);
    EXPECT_THROW(form.scene().vertexColour(101), toolkit::Error);
    EXPECT_NO_THROW(form.scene().seen(3));
}
