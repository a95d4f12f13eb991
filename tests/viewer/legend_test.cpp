// The "Jelmagyarázat" panel of every walkthrough window and its check box "Színtévesztő-barát
// színek": what the legend names, that the window with it still fits a 1366 x 768 screen, and
// that the switch shows an open window's states in the other palette at once, in every window,
// remembered, and back to the very pixels of before.
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk_test_support.h"

#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>
#include <set>

using namespace walk_test;
using testing_support::WorkDir;
using viewer::LegendItem;
using viewer::Palette;
using viewer::PaletteChoice;

namespace {

class LegendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What the windows remember goes into this test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path(QStringLiteral("beallitasok")));
        PaletteChoice::instance().setFriendly(false);
    }
    void TearDown() override { PaletteChoice::instance().setFriendly(false); }

    WorkDir dir;
    testing_support::MessageRecorder messages; // the pick's prompt, among others
};

// The vertex and edge states in the walk's legend, each once, then the window's cells.
TEST_F(LegendTest, EveryWindowNamesItsStatesOnce)
{
    const auto dijkstra = std::make_unique<viewer::DijkstraWindow>();
    ASSERT_TRUE(dijkstra->legend);
    const std::vector<LegendItem>& items = dijkstra->legend->items();
    std::set<std::pair<int, toolkit::Color>> seen;
    for (const LegendItem& item : items) {
        EXPECT_TRUE(seen.insert({int(item.kind), item.state}).second) << item.text.toStdString();
        EXPECT_FALSE(item.text.trimmed().isEmpty());
        EXPECT_FALSE(item.text.contains(QStringLiteral("csúcs"))) << item.text.toStdString();
    }
    // Vertices, then edges, then cells.
    for (std::size_t k = 1; k < items.size(); ++k)
        EXPECT_LE(int(items[k - 1].kind), int(items[k].kind));
    const auto has = [&](LegendItem::Kind kind, toolkit::Color state) { return seen.count({int(kind), state}) == 1; };
    EXPECT_TRUE(has(LegendItem::Kind::Vertex, walk::colors::finished));
    EXPECT_TRUE(has(LegendItem::Kind::Vertex, walk::colors::pathVertex));
    EXPECT_TRUE(has(LegendItem::Kind::Edge, walk::colors::relaxedEdge));
    EXPECT_TRUE(has(LegendItem::Kind::Edge, walk::colors::treeEdge));
    EXPECT_TRUE(has(LegendItem::Kind::Cell, viewer::cellStates::chosen));
    EXPECT_TRUE(has(LegendItem::Kind::Cell, viewer::cellStates::changed));
    // A window with no cells of note names none.
    const auto depthFirst = std::make_unique<viewer::DepthFirstWindow>();
    for (const LegendItem& item : depthFirst->legend->items())
        EXPECT_NE(item.kind, LegendItem::Kind::Cell);
    EXPECT_EQ(depthFirst->legend->items().size(), 5u);
}

// The legend's column keeps the windows within a 1366 x 768 screen, the legend inside the
// window beside the other panels, and its texts whole at the window's design size.
TEST_F(LegendTest, TheWindowWithItsLegendFitsTheScreen)
{
    const std::vector<std::function<std::unique_ptr<viewer::WalkFrame>()>> makers = {
        [] { return std::make_unique<viewer::DepthFirstWindow>(); },
        [] { return std::make_unique<viewer::BreadthFirstWindow>(); },
        [] { return std::make_unique<viewer::DijkstraWindow>(); },
        [] { return std::make_unique<viewer::FloydWindow>(); },
        [] { return std::make_unique<viewer::KruskalWindow>(); },
    };
    for (const auto& make : makers) {
        const auto frame = make();
        // The design, legend included, is no wider than a laptop's screen.
        EXPECT_LE(frame->surface()->width(), 1366) << frame->windowTitle().toStdString();
        EXPECT_LE(frame->surface()->height(), 768 - 40);
        QWidget* panel = frame->legend->parentWidget();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(frame->surface()->rect().contains(panel->geometry())) << frame->windowTitle().toStdString();
        EXPECT_EQ(frame->panels.back(), panel);
        for (viewer::FramePanel* other : frame->panels) {
            if (other != panel) {
                EXPECT_FALSE(other->geometry().intersects(panel->geometry())) << frame->windowTitle().toStdString();
            }
        }
        frame->show();
        QApplication::processEvents();
        EXPECT_TRUE(frame->screen()->availableGeometry().contains(frame->frameGeometry()))
            << frame->windowTitle().toStdString();
        // Every label's text is shown whole: a heading on one line, an entry wrapped to the
        // lines its height holds.
        for (QLabel* label : frame->legend->findChildren<QLabel*>()) {
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
        }
        EXPECT_TRUE(frame->legend->friendlyBox->isVisible());
        frame->hide();
    }
}

// The switch in one window shows an open window's graph and tables in the friendly palette at
// once, its box checked in every window, the choice remembered; switched back, the window shows
// the very pixels it showed before.
TEST_F(LegendTest, TheSwitchRepaintsOpenWindowsAndIsRemembered)
{
    writeGraph(QStringLiteral("g.grf"), 4, true, {{1, 2, 3}, {2, 3, 1}, {1, 3, 7}, {3, 4, 2}}, true);
    const auto dijkstra = std::make_unique<viewer::DijkstraWindow>();
    const auto kruskal = std::make_unique<viewer::KruskalWindow>();
    dijkstra->prepare(QStringLiteral("g.grf"));
    dijkstra->show();
    // Steps to a pause where some edge is being relaxed and some vertex is finished.
    QTest::mouseClick(dijkstra->startButton, Qt::LeftButton);
    QTest::mouseClick(dijkstra->graphPanel->markers.at(1), Qt::LeftButton, {}, QPoint(9, 9));
    auto showsBoth = [&] {
        const walk::Scene& s = dijkstra->scene();
        bool relaxing = false;
        bool finished = false;
        for (int a = 1; a <= 4; ++a) {
            finished = finished || s.vertexColour(a) == walk::colors::finished;
            for (int b = 1; b <= 4; ++b)
                relaxing = relaxing || s.edgeColour(a, b) == walk::colors::relaxedEdge;
        }
        return relaxing && finished;
    };
    int stopAt = -1;
    for (int pause = 0; pause < 1000 && dijkstra->running(); ++pause) {
        if (showsBoth()) {
            stopAt = pause;
            break;
        }
        QTest::mouseClick(dijkstra->nextButton, Qt::LeftButton);
    }
    ASSERT_GE(stopAt, 0);
    QApplication::processEvents();
    const QImage before = dijkstra->graphPanel->picture();

    const walk::Scene scene = dijkstra->scene();
    QTest::mouseClick(kruskal->legend->friendlyBox, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(PaletteChoice::instance().friendly());
    EXPECT_TRUE(dijkstra->legend->friendlyBox->isChecked());
    EXPECT_EQ(QSettings(QStringLiteral("grafbejaro"), QStringLiteral("grafbejaro"))
                  .value(QStringLiteral("bejaro/szintevesztobarat"))
                  .toBool(),
              true);
    // The same position of the run, in the other palette.
    EXPECT_EQ(dijkstra->scene(), scene);
    const Palette& friendly = Palette::colourBlindFriendly();
    for (int v = 1; v <= 4; ++v) {
        const drawing::VertexMarker* marker = dijkstra->graphPanel->markers.at(std::size_t(v));
        EXPECT_EQ(marker->brushColor(), friendly.vertex(scene.vertexColour(v)).fill) << v;
        EXPECT_EQ(marker->ring(), friendly.vertex(scene.vertexColour(v)).ring) << v;
    }
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(dijkstra->graphPanel->edgeColors[std::size_t(a)][std::size_t(b)],
                      friendly.edge(scene.edgeColour(a, b)).line);
    EXPECT_EQ(dijkstra->graphPanel->lineStyles, &friendly);
    // The relaxed edge is drawn thick: more of the panel in its colour than a plain line sets.
    const QImage after = dijkstra->graphPanel->picture();
    EXPECT_NE(after, before);
    const QColor relaxed = widgets::qcolor(friendly.edge(walk::colors::relaxedEdge).line);
    int relaxedPixels = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            relaxedPixels += after.pixelColor(x, y) == relaxed;
    EXPECT_GT(relaxedPixels, 30);
    // The tables: the arrays' cells in the friendly colours, the states kept as they were.
    const viewer::NumberGrid* arrays = dijkstra->arrays;
    ASSERT_TRUE(arrays);
    bool sawState = false;
    for (int r = 0; r < arrays->rows(); ++r)
        for (int c = 0; c < arrays->columns(); ++c) {
            const toolkit::Color state = arrays->background(r, c);
            const QVariant background = arrays->model()->index(r, c).data(Qt::BackgroundRole);
            if (state == toolkit::clWhite)
                continue;
            sawState = true;
            EXPECT_EQ(background.value<QColor>(), widgets::qcolor(friendly.cell(state).background));
            EXPECT_TRUE(arrays->model()->index(r, c).data(Qt::FontRole).isValid());
        }
    EXPECT_TRUE(sawState);

    // Back to the standard palette: the picture of before, pixel for pixel.
    QTest::mouseClick(dijkstra->legend->friendlyBox, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(PaletteChoice::instance().friendly());
    EXPECT_FALSE(kruskal->legend->friendlyBox->isChecked());
    EXPECT_EQ(dijkstra->graphPanel->picture(), before);
    EXPECT_EQ(dijkstra->graphPanel->lineStyles, nullptr);
}

// A window made after the choice shows the friendly palette from its first opening, and its box
// is checked; the choice is read back from the settings by a fresh choice.
TEST_F(LegendTest, ANewWindowFollowsTheChoice)
{
    writeGraph(QStringLiteral("g.grf"), 3, false, {{1, 2}, {2, 3}});
    PaletteChoice::instance().setFriendly(true);
    const auto floyd = std::make_unique<viewer::FloydWindow>();
    EXPECT_TRUE(floyd->legend->friendlyBox->isChecked());
    EXPECT_EQ(floyd->graphPanel->lineStyles, &Palette::colourBlindFriendly());
    floyd->prepare(QStringLiteral("g.grf"));
    EXPECT_EQ(floyd->graphPanel->markers[1]->brushColor(),
              Palette::colourBlindFriendly().vertex(walk::colors::white).fill);
    EXPECT_TRUE(QSettings(QStringLiteral("grafbejaro"), QStringLiteral("grafbejaro"))
                    .value(QStringLiteral("bejaro/szintevesztobarat"))
                    .toBool());
}

} // namespace
