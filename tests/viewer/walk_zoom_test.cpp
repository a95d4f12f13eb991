// The walkthrough windows on a projector and a small screen: the scale of the whole window
// (Ctrl+plus, Ctrl+minus, Ctrl+0 and the box in "Vezérlés"), remembered; the same layout and
// the same picture of a pause by every route at every scale; pictures saved at their own size;
// "Beillesztés", which fits a drawing larger than its panel; and windows that open inside the
// screen, scrolling over their panels where the screen is smaller than they are.
#include "drawing/picture.h"
#include "viewer/studentmodes.h"
#include "walk_test_support.h"
#include "widgets/screenfit.h"

#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::WalkFrame;

namespace {

class ZoomTest : public ::testing::Test {
protected:
    WorkDir dir;
    MessageRecorder messages;

    void SetUp() override
    {
        // What the windows remember goes into this test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path(QStringLiteral("beallitasok")));
        // 1 - 2 across, 2 - 3 down, weighted.
        graph::Graph g = test_graphs::makeGraph(3, false, {{1, 2, 5}, {2, 3, 7}}, true);
        g.coords[1] = {40, 60};
        g.coords[2] = {200, 60};
        g.coords[3] = {200, 180};
        test_graphs::writeGraphFile(QStringLiteral("g.txt"), g);
    }

    std::unique_ptr<WalkFrame> shown()
    {
        auto frame = std::make_unique<viewer::DepthFirstWindow>();
        frame->prepare(QStringLiteral("g.txt"));
        frame->show();
        QApplication::processEvents();
        return frame;
    }

    static int remembered()
    {
        return QSettings(QStringLiteral("grafbejaro"), QStringLiteral("grafbejaro"))
            .value(QStringLiteral("walkthrough/zoom"), 100)
            .toInt();
    }
};

// What the window shows, as the user sees it.
QImage windowPixels(WalkFrame& frame)
{
    QApplication::processEvents();
    return frame.grab().toImage();
}

// The dark pixels of one column of an image between two rows: how thick a line crossing it is.
int darkRun(const QImage& image, int x, int fromY, int toY)
{
    int dark = 0;
    for (int y = fromY; y <= toY; ++y)
        if (qGray(image.pixel(x, y)) < 60)
            ++dark;
    return dark;
}

TEST_F(ZoomTest, KeysAndTheBoxScaleTheWindowWithinTheirRangeAndTheChoiceIsRemembered)
{
    auto frame = shown();
    EXPECT_EQ(frame->zoom(), 100);
    EXPECT_EQ(frame->zoomView(), nullptr);
    const QSize design = frame->surface()->size();
    struct Step {
        QKeySequence keys;
        int zoom;
    };
    const Step steps[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 110},
                          {QKeySequence(Qt::CTRL | Qt::Key_Equal), 120},
                          {QKeySequence(Qt::CTRL | Qt::Key_Minus), 110},
                          {QKeySequence(Qt::CTRL | Qt::Key_0), 100},
                          {QKeySequence(Qt::CTRL | Qt::Key_Minus), 100}};
    for (const Step& step : steps) {
        QTest::keySequence(frame->listing, step.keys);
        EXPECT_EQ(frame->zoom(), step.zoom) << step.keys.toString().toStdString();
        EXPECT_EQ(frame->zoomBox->value(), step.zoom);
        EXPECT_EQ(remembered(), step.zoom);
    }
    // The box goes to 200 and no further; the surface keeps its design size.
    frame->zoomBox->setValue(200);
    EXPECT_EQ(frame->zoom(), 200);
    QTest::keySequence(frame->listing, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(frame->zoom(), 200);
    EXPECT_EQ(frame->surface()->size(), design);
    ASSERT_NE(frame->zoomView(), nullptr);
    EXPECT_TRUE(frame->zoomView()->isVisible());
    EXPECT_FALSE(frame->scroller()->isVisible());
    EXPECT_DOUBLE_EQ(frame->zoomView()->transform().m11(), 2.0);
    EXPECT_EQ(remembered(), 200);

    // Another window opens at the remembered scale, and a window closed and opened again too.
    auto other = std::make_unique<viewer::BreadthFirstWindow>();
    other->prepare(QStringLiteral("g.txt"));
    EXPECT_EQ(other->zoom(), 100);
    other->show();
    EXPECT_EQ(other->zoom(), 200);
    EXPECT_EQ(other->zoomBox->value(), 200);
    other->zoomBox->setValue(100);
    frame->close();
    frame->show();
    EXPECT_EQ(frame->zoom(), 100);
    EXPECT_TRUE(frame->scroller()->isVisible());
    EXPECT_EQ(frame->scroller()->widget(), frame->surface());
}

TEST_F(ZoomTest, EveryScaleKeepsTheLayoutAndShowsEveryRouteAlike)
{
    auto frame = shown();
    QTest::mouseClick(frame->startButton, Qt::LeftButton);
    frame->pick(1);
    const int end = frame->pauseCount();
    ASSERT_GE(end, 4);
    const int k = 3;
    for (int zoom : {100, 150, 200}) {
        frame->setZoom(zoom);
        const double scale = zoom / 100.0;
        // The panels stand where the design puts them, scaled: none covers another.
        std::vector<QRect> shownRects;
        for (const viewer::FramePanel* panel : frame->panels) {
            if (panel->isHidden())
                continue;
            QRect onScreen = panel->geometry();
            if (frame->zoomView())
                onScreen = frame->zoomView()->mapFromScene(QRectF(panel->geometry())).boundingRect();
            EXPECT_NEAR(onScreen.width(), panel->width() * scale, 2) << zoom;
            EXPECT_NEAR(onScreen.height(), panel->height() * scale, 2) << zoom;
            shownRects.push_back(onScreen);
        }
        for (std::size_t a = 0; a < shownRects.size(); ++a)
            for (std::size_t b = a + 1; b < shownRects.size(); ++b)
                EXPECT_FALSE(shownRects[a].adjusted(1, 1, -1, -1).intersects(shownRects[b].adjusted(1, 1, -1, -1)))
                    << zoom << "%: panels " << a << " and " << b;

        // Pause k reached by stepping, by a jump, and back from the end: the same pixels.
        frame->firstPause();
        for (int step = 0; step < k; ++step)
            QTest::mouseClick(frame->nextButton, Qt::LeftButton);
        ASSERT_EQ(frame->position(), k);
        const QImage stepped = windowPixels(*frame);
        EXPECT_EQ(stepped.size(), frame->size() * frame->devicePixelRatio());
        frame->goTo(end);
        frame->timeline->setValue(k);
        EXPECT_TRUE(windowPixels(*frame) == stepped) << zoom << "%: the timeline";
        frame->goTo(k + 1);
        QTest::mouseClick(frame->backButton, Qt::LeftButton);
        EXPECT_TRUE(windowPixels(*frame) == stepped) << zoom << "%: back";
    }
}

TEST_F(ZoomTest, LinesGrowWithTheScaleAndAPressOnAMarkerStillPicks)
{
    auto frame = shown();
    // The edge 1 - 2 runs across at y = 60 of the graph panel, from x = 40 to 200.
    auto lineThickness = [&] {
        const QImage pixels = windowPixels(*frame);
        QPointF at = frame->graphPanel->mapTo(frame->surface(), QPointF(75, 60));
        if (frame->zoomView())
            at = frame->zoomView()->mapFromScene(at);
        const int scale = frame->zoom() / 100;
        return darkRun(pixels, int(at.x()), int(at.y()) - 6 * scale, int(at.y()) + 6 * scale);
    };
    const int thin = lineThickness();
    EXPECT_GE(thin, 1);
    frame->setZoom(200);
    EXPECT_EQ(lineThickness(), 2 * thin);

    // At 200 % a press where marker 3 is shown picks vertex 3.
    QTest::mouseClick(frame->startButton, Qt::LeftButton);
    ASSERT_TRUE(frame->picking());
    drawing::VertexMarker* marker = frame->graphPanel->markers.at(3);
    const QPoint centre = marker->mapTo(frame->surface(), marker->rect().center());
    QTest::mouseClick(frame->zoomView()->viewport(), Qt::LeftButton, {}, frame->zoomView()->mapFromScene(centre));
    EXPECT_FALSE(frame->picking());
    EXPECT_EQ(frame->startVertexBox->value(), 3);
    // And "Tovább >" pressed where it is shown steps.
    const int before = frame->position();
    const QPoint next = frame->nextButton->mapTo(frame->surface(), frame->nextButton->rect().center());
    QTest::mouseClick(frame->zoomView()->viewport(), Qt::LeftButton, {}, frame->zoomView()->mapFromScene(next));
    EXPECT_EQ(frame->position(), before + 1);
}

TEST_F(ZoomTest, SavedPicturesKeepTheirSizeAtEveryScale)
{
    auto frame = shown();
    auto save = [&](const QString& name) {
        testing_support::FileDialogAnswers answers;
        answers.files = {{name, 0}};
        QTest::mouseClick(frame->pictureButton, Qt::LeftButton);
        return testing_support::readBytes(name);
    };
    const QByteArray plain = save(QStringLiteral("kep100.png"));
    ASSERT_FALSE(plain.isEmpty());
    frame->setZoom(200);
    EXPECT_EQ(save(QStringLiteral("kep200.png")), plain);
}

TEST_F(ZoomTest, FittingScalesADrawingLargerThanItsPanelIntoItAndLeavesTheFileAlone)
{
    // Positions far beyond the panel (about 367 x 233).
    graph::Graph g = test_graphs::makeGraph(4, true, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    g.coords[1] = {100, 100};
    g.coords[2] = {1500, 100};
    g.coords[3] = {1500, 900};
    g.coords[4] = {100, 900};
    test_graphs::writeGraphFile(QStringLiteral("nagy.txt"), g);
    const QByteArray file = testing_support::readBytes(QStringLiteral("nagy.txt"));
    viewer::DepthFirstWindow frame;
    frame.prepare(QStringLiteral("nagy.txt"));
    viewer::GraphPanel& panel = *frame.graphPanel;
    EXPECT_FALSE(panel.drawingFits());
    QTest::mouseClick(frame.fitButton, Qt::LeftButton);
    EXPECT_TRUE(panel.drawingFits());
    // Scaled alike in both directions and centred: the square's corners keep their proportions.
    const auto& c = panel.graph.coords;
    EXPECT_EQ(c[2].x - c[1].x, c[3].x - c[4].x);
    EXPECT_NEAR(double(c[2].x - c[1].x) / (c[4].y - c[1].y), 1400.0 / 800.0, 0.02);
    EXPECT_NEAR((c[1].x + c[2].x) / 2.0, panel.width() / 2.0, 1);
    EXPECT_NEAR((c[1].y + c[4].y) / 2.0, panel.height() / 2.0, 1);
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(panel.markers.at(std::size_t(v))->centreX(), c[std::size_t(v)].x);
        EXPECT_EQ(panel.markers.at(std::size_t(v))->centreY(), c[std::size_t(v)].y);
    }
    // The edges are drawn where the markers now stand: the panel shows what a fresh drawing of
    // the fitted graph shows.
    EXPECT_TRUE(graphPixels(frame).convertToFormat(QImage::Format_RGB32) ==
                drawing::renderImage(panel.scene(), 1).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("nagy.txt")), file);

    // A drawing that fits is left as it is.
    const auto fitted = panel.graph.coords;
    QTest::mouseClick(frame.fitButton, Qt::LeftButton);
    EXPECT_EQ(panel.graph.coords, fitted);
}

// ---- windows inside the screen ----------------------------------------------------------------

const WindowKind kinds[] = {WindowKind::DepthFirst, WindowKind::BreadthFirst,    WindowKind::Floyd,
                            WindowKind::Dijkstra,   WindowKind::BellmanFord,     WindowKind::Prim,
                            WindowKind::Kruskal,    WindowKind::TopologicalOrder};

// The window with its assumed frame, as it stands before it is shown.
QRect outerRect(const QWidget& window)
{
    return QRect(window.pos(), window.size().grownBy(widgets::assumedWindowFrame));
}

TEST_F(ZoomTest, EveryWindowFitsALaptopScreenWithATaskbarAtEveryScale)
{
    const QRect available(0, 0, 1366, 728); // 1366 x 768 less a 40-pixel taskbar
    for (WindowKind kind : kinds) {
        for (bool modesPanel : {false, true}) {
            for (int zoom : {100, 200}) {
                auto frame = makeAnyWindow(kind);
                frame->prepare(QStringLiteral("g.txt"));
                if (modesPanel)
                    frame->modes->practiceBox->setChecked(true);
                const QSize design = frame->surface()->size();
                frame->setZoom(zoom);
                frame->fitTo(available);
                const std::string what = frame->windowTitle().toStdString() + (modesPanel ? " with the panel" : "") +
                                         " at " + std::to_string(zoom) + "%";
                EXPECT_TRUE(available.contains(outerRect(*frame))) << what;
                // The panels keep their layout on the surface; where the window is smaller than
                // the surface it scrolls over it.
                EXPECT_EQ(frame->surface()->size(), design) << what;
                const QSize scaled = design * (zoom / 100.0);
                if (zoom == 100 && scaled.width() <= 1366 - 16 && scaled.height() <= 728 - 40) {
                    EXPECT_EQ(frame->size(), scaled) << what;
                }
                for (const viewer::FramePanel* panel : frame->panels)
                    EXPECT_TRUE(frame->surface()->rect().contains(panel->geometry())) << what;
            }
        }
    }
}

TEST_F(ZoomTest, AWindowOpensInsideItsScreenAndScrollsToItsControlsWhereItIsLarger)
{
    // The test screen is narrower than the Floyd-Warshall window, wide enough for the depth-first.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (WindowKind kind : {WindowKind::DepthFirst, WindowKind::Floyd}) {
        auto frame = makeAnyWindow(kind);
        frame->prepare(QStringLiteral("g.txt"));
        frame->move(available.right() - 300, available.bottom() - 200);
        frame->show();
        QApplication::processEvents();
        const std::string what = frame->windowTitle().toStdString();
        EXPECT_TRUE(available.contains(frame->frameGeometry())) << what;
        const QSize design = frame->surface()->size();
        const QSize room = available.size() - (frame->frameGeometry().size() - frame->size());
        if (design.width() <= room.width() && design.height() <= room.height()) {
            EXPECT_EQ(frame->size(), design) << what;
            continue;
        }
        EXPECT_TRUE(frame->width() < design.width() || frame->height() < design.height()) << what;
        // Scrolled to, each of the controls comes whole into view.
        for (QWidget* control : std::initializer_list<QWidget*>{frame->startButton, frame->nextButton,
                                                                frame->saveStepsButton, frame->stepLabel}) {
            frame->scroller()->ensureWidgetVisible(control, 0, 0);
            const QRect inView(control->mapTo(frame.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(frame->scroller()->viewport()->geometry().contains(inView))
                << what << ": " << control->metaObject()->className();
        }
    }
}

} // namespace
