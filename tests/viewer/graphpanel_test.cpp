// The graph panel: loading a graph and its markers, colours, dragging a vertex with the edges
// following, the panel look of the caption bars.
#include "viewer/graphpanel.h"
#include "widgets/guard.h"

#include "drawing/edges.h"

#include "common/graphs.h"
#include "common/support.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/qcolor.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

namespace {

using testing_support::WorkDir;

constexpr toolkit::Color panelColor = 0xF4DAC1;
constexpr toolkit::Color weightColor = 0x400080;

struct Vertex {
    int x, y;
};
struct Edge {
    int a, b, w;
};

void writeGraph(const QString& name, bool directed, bool weighted, std::initializer_list<Vertex> vertices,
                std::initializer_list<Edge> edges)
{
    graph::Graph g;
    g.count = int(vertices.size());
    g.directed = directed;
    g.weighted = weighted;
    int i = 1;
    for (const Vertex& v : vertices)
        g.coords[std::size_t(i++)] = {v.x, v.y};
    for (const Edge& e : edges)
        g.matrix[std::size_t(e.a)][std::size_t(e.b)] = e.w;
    test_graphs::writeGraphFile(name, g);
}

// A panel set up as the walkthrough windows set up theirs.
struct Panel : viewer::GraphPanel {
    Panel()
    {
        setBackground(panelColor);
        setBevel(Bevel::None);
        setFont(widgets::uiFont(11));
        resize(400, 300);
    }
};

toolkit::Color px(const QImage& img, int x, int y)
{
    return widgets::fromQColor(img.pixelColor(x, y));
}

// Pixels of a colour within a rectangle.
int countColour(const QImage& img, QRect r, toolkit::Color c)
{
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (px(img, x, y) == c)
                ++n;
    return n;
}

void moveMouse(QWidget* w, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(local), w->mapToGlobal(QPointF(local)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QList<drawing::VertexMarker*> childMarkers(const viewer::GraphPanel& panel)
{
    return panel.findChildren<drawing::VertexMarker*>(Qt::FindDirectChildrenOnly);
}

TEST(GraphPanel, NewPanelIsEmpty)
{
    viewer::GraphPanel panel;
    EXPECT_FALSE(panel.erasing);
    EXPECT_EQ(panel.graph.count, 0);
    EXPECT_EQ(panel.selectedVertex, 0);
    for (std::size_t v = 0; v <= graph::Graph::capacity; ++v)
        EXPECT_EQ(panel.markers[v], nullptr);
    EXPECT_EQ(panel.edgeColors[1][1], 0u);
    EXPECT_EQ(panel.labelColors[100][100], 0u);
}

TEST(GraphPanel, LoadgraphPlacesNumberedMarkers)
{
    WorkDir dir;
    writeGraph("g.txt", false, false, {{50, 50}, {150, 50}, {100, 120}}, {{1, 2, 1}, {2, 1, 1}});
    Panel panel;
    panel.loadGraph(QStringLiteral("g.txt"));
    EXPECT_EQ(panel.graph.count, 3);
    const QPoint places[] = {{41, 41}, {141, 41}, {91, 111}};
    for (int v = 1; v <= 3; ++v) {
        drawing::VertexMarker* m = panel.markers[std::size_t(v)];
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parentWidget(), &panel);
        EXPECT_EQ(m->caption(), QString::number(v));
        EXPECT_EQ(QPoint(m->x(), m->y()), places[v - 1]);
        EXPECT_EQ(m->width(), 19);
        EXPECT_EQ(m->height(), 19);
        EXPECT_EQ(m->vertex(), v);
        EXPECT_EQ(m->brushColor(), toolkit::clWhite);
        EXPECT_TRUE(m->isVisibleTo(&panel));
    }
    EXPECT_EQ(panel.markers[4], nullptr);
    EXPECT_EQ(childMarkers(panel).size(), 3);
    // The edge is drawn at once: a point on the line from (50, 50) to (150, 50).
    EXPECT_EQ(px(panel.drawing(), 100, 50), toolkit::clBlack);
    EXPECT_EQ(px(panel.drawing(), 100, 60), panelColor);
}

TEST(GraphPanel, LoadgraphResetsColoursAndReplacesMarkers)
{
    WorkDir dir;
    writeGraph("a.txt", true, true, {{20, 20}, {120, 20}, {70, 90}, {200, 200}}, {{1, 2, 3}});
    writeGraph("b.txt", true, true, {{30, 30}, {230, 30}, {130, 150}}, {{1, 2, 4}, {3, 1, 2}});
    Panel panel;
    panel.loadGraph(QStringLiteral("a.txt"));
    QPointer<drawing::VertexMarker> old = panel.markers[1];
    for (std::size_t a = 1; a <= 4; ++a)
        for (std::size_t b = 1; b <= 4; ++b) {
            panel.edgeColors[a][b] = toolkit::clRed;
            panel.labelColors[a][b] = toolkit::clBlue;
        }
    panel.markers[2]->setBrushColor(toolkit::clRed);
    panel.selectedVertex = 2;
    panel.loadGraph(QStringLiteral("b.txt"));
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(childMarkers(panel).size(), 3);
    EXPECT_EQ(panel.markers[4], nullptr);
    EXPECT_EQ(panel.markers[2]->brushColor(), toolkit::clWhite);
    for (std::size_t a = 1; a <= 3; ++a)
        for (std::size_t b = 1; b <= 3; ++b) {
            EXPECT_EQ(panel.edgeColors[a][b], toolkit::clBlack) << a << "," << b;
            EXPECT_EQ(panel.labelColors[a][b], weightColor) << a << "," << b;
        }
    // Not reset by a load: the walkthrough does that itself before a pick.
    EXPECT_EQ(panel.selectedVertex, 2);
    EXPECT_FALSE(panel.erasing);
    // The picture: black line, weight in its colour at the midpoint (130, 30).
    const QImage img = panel.drawing();
    EXPECT_EQ(px(img, 80, 30), toolkit::clBlack);
    EXPECT_GT(countColour(img, QRect(130, 30, 12, 14), weightColor), 3);
    EXPECT_EQ(countColour(img, img.rect(), toolkit::clRed), 0);
}

TEST(GraphPanel, BadFileLeavesNoMarkers)
{
    const QByteArray bad[] = {
        "101\r\n0\r\n0\r\n",                         // too many vertices
        "-1\r\n0\r\n0\r\n",                          // a negative count
        "2\r\n1\r\n1\r\n0 x \r\n0 0 \r\n1 1 2 2 ",   // not a number
        "2\r\n1\r\n1\r\n0 1.5 \r\n0 0 \r\n1 1 2 2 ", // not an integer
    };
    for (const QByteArray& bytes : bad) {
        WorkDir dir;
        writeGraph("good.txt", true, false, {{30, 30}, {130, 30}}, {{1, 2, 1}});
        testing_support::writeBytes(QStringLiteral("bad.txt"), bytes);
        Panel panel;
        panel.loadGraph(QStringLiteral("good.txt"));
        panel.selectedVertex = 1;
        EXPECT_THROW(panel.loadGraph(QStringLiteral("bad.txt")), toolkit::Error) << bytes.constData();
        EXPECT_EQ(panel.graph.count, 0);
        EXPECT_TRUE(childMarkers(panel).isEmpty());
        for (drawing::VertexMarker* m : panel.markers)
            EXPECT_EQ(m, nullptr);
        EXPECT_EQ(panel.selectedVertex, 1);
        // Nothing of the old graph is drawn.
        EXPECT_EQ(countColour(panel.drawing(), panel.drawing().rect(), panelColor), 400 * 300);
        // A later load starts from there.
        panel.loadGraph(QStringLiteral("good.txt"));
        EXPECT_EQ(childMarkers(panel).size(), 2);
    }
    WorkDir dir;
    Panel panel;
    EXPECT_THROW(panel.loadGraph(QStringLiteral("missing.txt")), toolkit::Error);
    EXPECT_TRUE(childMarkers(panel).isEmpty());
}

TEST(GraphPanel, EmptyGraphPaintsOnlyThePanel)
{
    WorkDir dir;
    writeGraph("empty.txt", true, true, {}, {});
    Panel panel;
    panel.setBevel(viewer::GraphPanel::Bevel::Lowered);
    panel.loadGraph(QStringLiteral("empty.txt"));
    const QImage img = panel.drawing();
    EXPECT_EQ(px(img, 0, 150), 0x808080u);
    EXPECT_EQ(px(img, 200, 0), 0x808080u);
    EXPECT_EQ(px(img, 399, 150), toolkit::clWhite);
    EXPECT_EQ(px(img, 200, 299), toolkit::clWhite);
    EXPECT_EQ(countColour(img, QRect(1, 1, 398, 298), panelColor), 398 * 298);
}

TEST(GraphPanel, PressWithAnyButtonSelects)
{
    WorkDir dir;
    writeGraph("g.txt", false, false, {{50, 50}, {150, 50}, {100, 120}}, {});
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Panel panel;
        panel.loadGraph(QStringLiteral("g.txt"));
        drawing::VertexMarker* m = panel.markers[3];
        QTest::mousePress(m, button, {}, QPoint(3, 4));
        EXPECT_EQ(panel.selectedVertex, 3);
        EXPECT_TRUE(m->isHeld());
        EXPECT_EQ(m->grabPoint(), QPoint(3, 4));
        // A pressed marker follows the mouse, whichever button holds it.
        moveMouse(m, QPoint(8, 14), button);
        EXPECT_EQ(QPoint(m->x(), m->y()), QPoint(96, 121));
        EXPECT_EQ(panel.graph.coords[3], (graph::Coord{105, 130}));
        QTest::mouseRelease(m, button, {}, QPoint(3, 4));
        EXPECT_FALSE(m->isHeld());
        EXPECT_EQ(panel.selectedVertex, 3);
        // Released, it stays where it is.
        moveMouse(m, QPoint(1, 1), Qt::NoButton);
        EXPECT_EQ(QPoint(m->x(), m->y()), QPoint(96, 121));
    }
}

TEST(GraphPanel, DragStopsAtZeroOnEachAxisAlone)
{
    WorkDir dir;
    writeGraph("g.txt", false, false, {{12, 12}, {150, 50}}, {{1, 2, 1}, {2, 1, 1}});
    Panel panel;
    panel.loadGraph(QStringLiteral("g.txt"));
    drawing::VertexMarker* m = panel.markers[1];
    ASSERT_EQ(QPoint(m->x(), m->y()), QPoint(3, 3));
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
    struct Step {
        QPoint mouse; // in the marker's coordinates at the time
        QPoint place; // Left, Top after the step
    };
    const Step steps[] = {
        {{4, 9}, {3, 3}},    // 5 to the left would go past 0: not taken
        {{6, 9}, {0, 3}},    // 3 to the left: exactly 0
        {{4, 29}, {0, 23}},  // x would go past 0, y moves on its own
        {{29, 1}, {20, 15}}, // both move
        {{9, -20}, {20, 15}} // y would go past 0, x unchanged
    };
    for (const Step& s : steps) {
        moveMouse(m, s.mouse, Qt::LeftButton);
        EXPECT_EQ(QPoint(m->x(), m->y()), s.place) << s.mouse.x() << "," << s.mouse.y();
        EXPECT_EQ(panel.graph.coords[1], (graph::Coord{s.place.x() + 9, s.place.y() + 9}));
    }
}

TEST(GraphPanel, DragRedrawsTheEdgesOfTheVertex)
{
    WorkDir dir;
    writeGraph("g.txt", true, true, {{50, 50}, {250, 50}, {150, 200}}, {{1, 2, 5}, {3, 1, 8}, {2, 3, 6}});
    Panel panel;
    panel.loadGraph(QStringLiteral("g.txt"));
    panel.edgeColors[2][3] = toolkit::clRed;
    panel.repaintSurface();
    const QImage before = panel.drawing().copy();
    // The old line 1 -> 2, its arrowhead and its weight at (150, 50).
    ASSERT_EQ(px(before, 100, 50), toolkit::clBlack);
    ASSERT_GT(countColour(before, QRect(130, 40, 20, 20), toolkit::clBlack), 10);
    ASSERT_GT(countColour(before, QRect(150, 50, 12, 14), weightColor), 3);
    ASSERT_EQ(px(before, 230, 80), toolkit::clRed);

    drawing::VertexMarker* m = panel.markers[1];
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
    moveMouse(m, QPoint(9, 109), Qt::LeftButton);
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(9, 9));
    ASSERT_EQ(panel.graph.coords[1], (graph::Coord{50, 150}));
    EXPECT_EQ(QPoint(m->x(), m->y()), QPoint(41, 141));

    const QImage after = panel.drawing().copy();
    // Old line, arrowhead and weight are gone.
    EXPECT_EQ(px(after, 100, 50), panelColor);
    EXPECT_EQ(countColour(after, QRect(125, 35, 40, 30), panelColor), 40 * 30);
    // The new line 1 -> 2 from (50, 150) to (250, 50) and its weight at (150, 100).
    EXPECT_EQ(px(after, 90, 130), toolkit::clBlack);
    EXPECT_GT(countColour(after, QRect(150, 100, 12, 14), weightColor), 3);
    // The edge not touching vertex 1 keeps its place and its colour.
    EXPECT_EQ(px(after, 230, 80), toolkit::clRed);
    // The picture is that of a fresh painting of the moved graph.
    panel.repaintSurface();
    EXPECT_EQ(after, panel.drawing());
}

TEST(GraphPanel, DragCrossingEdgesLeavesNoGaps)
{
    WorkDir dir;
    // Edge 1 -> 2 crosses edge 3 -> 4 at (150, 100); vertex 1 moves away, 3 -> 4 is drawn whole.
    writeGraph("g.txt", false, true, {{50, 100}, {250, 100}, {150, 20}, {150, 180}},
               {{1, 2, 2}, {2, 1, 2}, {3, 4, 9}, {4, 3, 9}});
    Panel panel;
    panel.loadGraph(QStringLiteral("g.txt"));
    drawing::VertexMarker* m = panel.markers[1];
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
    moveMouse(m, QPoint(9, 159), Qt::LeftButton);
    const QImage after = panel.drawing().copy();
    for (int y = 30; y <= 170; ++y)
        if (y < 100 || y > 115) { // the weight "9" stands at (150, 100)
            EXPECT_EQ(px(after, 150, y), toolkit::clBlack) << y;
        }
    panel.repaintSurface();
    EXPECT_EQ(after, panel.drawing());
}

TEST(GraphPanel, DrawedgeFromOutsideAPaintGoesOnTheSurface)
{
    WorkDir dir;
    writeGraph("g.txt", false, false, {{50, 50}, {250, 50}}, {{1, 2, 1}, {2, 1, 1}});
    Panel panel;
    panel.loadGraph(QStringLiteral("g.txt"));
    panel.invalidateSurface(); // a paint is pending
    panel.edgeColors[1][2] = toolkit::clRed;
    panel.redrawEdge(1, 2);
    // The pending paint came first, then the red line over the black one.
    EXPECT_EQ(px(panel.drawing(), 150, 50), toolkit::clRed);
    panel.edgeColors[2][1] = toolkit::clBlue;
    panel.redrawEdges();
    EXPECT_EQ(px(panel.drawing(), 150, 50), toolkit::clBlue);
    // No such edge, no such vertex: nothing drawn.
    const QImage before = panel.drawing().copy();
    panel.redrawEdge(1, 1);
    panel.redrawEdge(0, 2);
    panel.redrawEdge(2, 3);
    panel.redrawEdge(101, 101);
    EXPECT_EQ(panel.drawing(), before);
}

TEST(GraphPanel, CoordinatesFarOutsideAreDrawnClipped)
{
    WorkDir dir;
    writeGraph("far.txt", true, true, {{-2147483647 - 1, 2147483647}, {100, 100}, {2147483647, -2147483647 - 1}},
               {{1, 2, 5}, {2, 1, -7}, {1, 3, 2}, {3, 2, 4}, {3, 3, 1}});
    Panel panel;
    panel.loadGraph(QStringLiteral("far.txt"));
    EXPECT_EQ(childMarkers(panel).size(), 3);
    drawing::VertexMarker* m = panel.markers[2];
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
    moveMouse(m, QPoint(59, 29), Qt::LeftButton);
    EXPECT_EQ(panel.graph.coords[2], (graph::Coord{150, 120}));
    const QImage after = panel.drawing().copy();
    // The edge from (150, 120) toward the far lower left leaves the panel at its left edge.
    EXPECT_GT(countColour(after, QRect(0, 0, 150, 300), toolkit::clBlack), 100);
    panel.repaintSurface();
    EXPECT_EQ(after, panel.drawing());
}

// The two sample graphs with edges both ways: "Városok" (1 <-> 4, both 230) and "Negatív súlyok"
// (2 <-> 4, 5 and -2). Each weight of such a pair stands in a box that holds only its own text on
// the background: no pixel of any line or arrowhead, whatever colours a walkthrough gave the
// edges; and both lines of the pair show.
TEST(GraphPanel, WeightsOfOppositeEdgesStandFreeOfLinesAndArrowheads)
{
    const struct {
        const char* name;
        std::initializer_list<Vertex> vertices;
        std::initializer_list<Edge> edges;
        int a, b; // the pair
    } cases[] = {
        {"Városok",
         {{175, 95}, {45, 55}, {235, 210}, {330, 120}, {80, 200}, {295, 30}},
         {{1, 2, 121},
          {1, 4, 230},
          {1, 6, 180},
          {2, 5, 250},
          {3, 1, 170},
          {4, 1, 230},
          {4, 3, 225},
          {5, 1, 200},
          {5, 3, 190},
          {6, 4, 100}},
         1,
         4},
        {"Negatív súlyok",
         {{150, 130}, {35, 35}, {175, 220}, {330, 35}, {225, 95}},
         {{1, 2, 6},
          {1, 3, 7},
          {2, 3, 8},
          {2, 4, 5},
          {2, 5, -4},
          {3, 4, -3},
          {3, 5, 9},
          {4, 2, -2},
          {5, 1, 2},
          {5, 4, 7}},
         2,
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        writeGraph("g.txt", true, true, c.vertices, c.edges);
        Panel panel;
        panel.resize(367, 233); // the walkthrough windows' graph panel
        panel.loadGraph(QStringLiteral("g.txt"));
        const auto a = std::size_t(c.a);
        const auto b = std::size_t(c.b);
        // Uncoloured, then as a walkthrough colours one edge of the pair and its weight.
        for (const bool coloured : {false, true}) {
            SCOPED_TRACE(coloured ? "one of them coloured" : "black");
            if (coloured) {
                panel.edgeColors[b][a] = toolkit::clRed;
                panel.labelColors[b][a] = toolkit::clBlue;
                panel.repaintSurface();
            }
            const QImage img = panel.drawing();
            const QRect boxes[] = {drawing::weightBox(panel.canvas(), panel.graph, c.a, c.b),
                                   drawing::weightBox(panel.canvas(), panel.graph, c.b, c.a)};
            const toolkit::Color labels[] = {panel.labelColors[a][b], panel.labelColors[b][a]};
            EXPECT_FALSE(boxes[0].intersects(boxes[1]));
            for (int k = 0; k < 2; ++k) {
                ASSERT_TRUE(img.rect().contains(boxes[k])) << k;
                const int text = countColour(img, boxes[k], labels[k]);
                EXPECT_GT(text, 3) << k;
                EXPECT_EQ(countColour(img, boxes[k], panelColor) + text, boxes[k].width() * boxes[k].height()) << k;
            }
            // Both lines: the middle of each curve, on either side of the straight line.
            const graph::Coord p = panel.graph.coords[a];
            const graph::Coord q = panel.graph.coords[b];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            const QPointF right(-(q.y - p.y) / length, (q.x - p.x) / length);
            const QPointF middle((p.x + q.x) / 2.0, (p.y + q.y) / 2.0);
            for (const int side : {1, -1}) {
                const QPointF at = middle + side * drawing::pairBulge * right;
                const toolkit::Color line = side == 1 ? toolkit::clBlack : panel.edgeColors[b][a];
                EXPECT_GT(countColour(img, QRect(int(at.x()) - 1, int(at.y()) - 1, 3, 3), line), 0) << side;
            }
        }
    }
}

// Every edge drawn in full, on a fresh surface: the black edges in the order a = 1..count,
// b = 1..count, then the coloured ones in the same order.
QImage referencePicture(const viewer::GraphPanel& panel)
{
    QImage ref(panel.size(), QImage::Format_RGB32);
    ref.fill(widgets::qcolor(panel.background()));
    widgets::ImageCanvas canvas(ref);
    canvas.setFont(panel.font());
    canvas.setBrush(widgets::BrushStyle::Clear);
    for (const bool coloured : {false, true})
        for (int a = 1; a <= panel.graph.count; ++a)
            for (int b = 1; b <= panel.graph.count; ++b) {
                const toolkit::Color pen = panel.edgeColors[std::size_t(a)][std::size_t(b)];
                if ((pen != toolkit::clBlack) != coloured)
                    continue;
                canvas.setPenColor(pen);
                canvas.setFontColor(panel.labelColors[std::size_t(a)][std::size_t(b)]);
                drawing::drawEdge(canvas, panel.graph, a, b);
            }
    canvas.flush();
    return ref;
}

TEST(GraphPanel, PictureIsEveryEdgeDrawnInOrder)
{
    for (bool directed : {true, false}) {
        WorkDir dir;
        // Vertices close together, so that weights, arrowheads and lines of different edges and
        // colours overlap.
        graph::Graph g;
        g.count = 12;
        g.directed = directed;
        g.weighted = true;
        for (int v = 1; v <= 12; ++v)
            g.coords[std::size_t(v)] = {40 + (v * 53) % 160, 30 + (v * 31) % 120};
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b)
                if ((a * 7 + b * 3) % 4 != 0 || (!directed && (b * 7 + a * 3) % 4 != 0))
                    g.matrix[std::size_t(a)][std::size_t(b)] = (a + b) % 9 + 1;
        if (!directed) // one pair whose halves differ in weight
            g.matrix[2][5] = 40;
        test_graphs::writeGraphFile(QStringLiteral("g.txt"), g);
        Panel panel;
        panel.loadGraph(QStringLiteral("g.txt"));
        for (std::size_t a = 1; a <= 12; ++a)
            for (std::size_t b = 1; b <= 12; ++b) {
                if ((a + b) % 3 == 0)
                    panel.edgeColors[a][b] = toolkit::clRed;
                if (a < b && (a * b) % 5 == 0) // the halves of a pair in different colours
                    panel.edgeColors[a][b] = toolkit::clBlue;
                if ((a * b) % 4 == 1)
                    panel.labelColors[a][b] = 0x00AA00;
            }
        panel.repaintSurface();
        EXPECT_EQ(panel.drawing(), referencePicture(panel)) << directed;
        // And after dragging a vertex across the others.
        drawing::VertexMarker* m = panel.markers[4];
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
        moveMouse(m, QPoint(9 + 37, 9 + 21), Qt::LeftButton);
        moveMouse(m, QPoint(9 - 80, 9 + 5), Qt::LeftButton);
        EXPECT_EQ(panel.drawing(), referencePicture(panel)) << directed;
    }
}

// A walkthrough recolours edges between repaints, many at a jump, few at a step, back to black
// too; every repaint shows every edge drawn in order, also after a drag moved a vertex and after
// a weight changed colour.
TEST(GraphPanel, RepaintsAfterRecolouringShowEveryEdgeDrawnInOrder)
{
    for (bool directed : {true, false}) {
        WorkDir dir;
        graph::Graph g;
        g.count = 12;
        g.directed = directed;
        g.weighted = true;
        for (int v = 1; v <= 12; ++v)
            g.coords[std::size_t(v)] = {40 + (v * 53) % 160, 30 + (v * 31) % 120};
        for (int a = 1; a <= 12; ++a)
            for (int b = 1; b <= 12; ++b)
                if (a != b && (a * 5 + b) % 3 != 0)
                    g.matrix[std::size_t(a)][std::size_t(b)] = (a * b) % 7 + 1;
        test_graphs::writeGraphFile(QStringLiteral("g.txt"), g);
        Panel panel;
        panel.loadGraph(QStringLiteral("g.txt"));
        std::mt19937 rng(directed ? 3 : 4);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const toolkit::Color colours[] = {toolkit::clBlack, toolkit::clRed, toolkit::clBlue, 0x00AA00};
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const int edges = step % 5 == 0 ? 144 : pick(1, 4);
            for (int k = 0; k < edges; ++k)
                panel.edgeColors[std::size_t(pick(1, 12))][std::size_t(pick(1, 12))] = colours[pick(0, 3)];
            if (step % 7 == 3)
                panel.labelColors[std::size_t(pick(1, 12))][std::size_t(pick(1, 12))] = colours[pick(0, 3)];
            if (step % 11 == 5) {
                drawing::VertexMarker* m = panel.markers[std::size_t(pick(1, 12))];
                QTest::mousePress(m, Qt::LeftButton, {}, QPoint(9, 9));
                moveMouse(m, QPoint(9 + pick(-30, 30), 9 + pick(-20, 20)), Qt::LeftButton);
                QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(9, 9));
            }
            panel.invalidateSurface();
            ASSERT_EQ(panel.drawing(), referencePicture(panel)) << directed;
        }
    }
}

// Drags on random graphs, driven by mouse events on the markers. After every step the panel
// shows what a fresh drawing of the same state shows: a twin panel of the same look, given the
// same graph and colours and drawn anew from its background.
class RandomDrags {
public:
    // What may happen between two steps besides the move itself.
    enum class Between {
        Nothing,      // moves only (the drag goes on, now and then with another marker)
        ColourChanges // edges and weights recoloured between steps, as a walkthrough step does
    };

    RandomDrags(unsigned seed, Between between) : rng_(seed), between_(between) {}

    void run()
    {
        WorkDir dir;
        QSize size(pick(160, 300), pick(120, 220));
        const graph::Graph g = randomGraph(size);
        test_graphs::writeGraphFile(QStringLiteral("g.txt"), g);
        const Bevel bevels[] = {Bevel::Lowered, Bevel::Raised, Bevel::None};
        const Bevel bevel = bevels[pick(0, 2)];
        Panel panel;
        panel.setBevel(bevel);
        panel.resize(size);
        panel.loadGraph(QStringLiteral("g.txt"));
        Panel twin;
        twin.setBevel(bevel);
        twin.resize(size);
        recolour(panel, g.count * g.count);
        panel.invalidateSurface();

        drawing::VertexMarker* held = nullptr;
        QPoint grabbed;
        const int steps = pick(8, 16);
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(QStringLiteral("step %1").arg(step).toStdString());
            if (!held || chance(10)) { // a press on a marker, the same or another one
                if (held)
                    QTest::mouseRelease(held, Qt::LeftButton, {}, grabbed);
                held = panel.markers[std::size_t(pick(1, g.count))];
                grabbed = QPoint(pick(0, drawing::VertexMarker::size - 1), pick(0, drawing::VertexMarker::size - 1));
                QTest::mousePress(held, Qt::LeftButton, {}, grabbed);
            }
            if (between_ == Between::ColourChanges && chance(50)) {
                recolour(panel, pick(1, 6));
                if (chance(50)) // a walkthrough asks for a paint after recolouring
                    panel.invalidateSurface();
            }
            if (chance(8))
                panel.repaintSurface(); // a paint in the middle of a drag
            if (chance(5)) {
                size = QSize(pick(160, 300), pick(120, 220));
                panel.resize(size);
                twin.resize(size);
            }
            moveMouse(held, grabbed + randomMove(*held, size), Qt::LeftButton);
            const int v = held->vertex();
            ASSERT_EQ(panel.graph.coords[std::size_t(v)], (graph::Coord{held->centreX(), held->centreY()}));
            twin.graph = panel.graph;
            twin.edgeColors = panel.edgeColors;
            twin.labelColors = panel.labelColors;
            twin.repaintSurface();
            const QImage shown = panel.drawing();
            ASSERT_TRUE(shown == twin.drawing()) << firstDifference(shown, twin.drawing());
        }
    }

private:
    using Bevel = viewer::GraphPanel::Bevel;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // Vertices anywhere, some of them close to an edge of the panel; edges of every kind the
    // drawing treats apart: loops, opposite edges, undirected pairs with halves that differ.
    graph::Graph randomGraph(QSize size)
    {
        graph::Graph g;
        g.count = pick(2, 9);
        g.directed = chance(50);
        g.weighted = chance(70);
        for (int v = 1; v <= g.count; ++v) {
            int x = pick(9, size.width() + 10);
            int y = pick(9, size.height() + 10);
            if (chance(30))
                x = chance(50) ? pick(9, 14) : pick(size.width() - 12, size.width() + 4);
            if (chance(30))
                y = chance(50) ? pick(9, 14) : pick(size.height() - 12, size.height() + 4);
            g.coords[std::size_t(v)] = {x, y};
        }
        const int weights[] = {1, 7, -3, 42, 100, -250, 1000, 123456};
        const int density = pick(30, 90);
        for (int a = 1; a <= g.count; ++a)
            for (int b = g.directed ? 1 : a; b <= g.count; ++b) {
                if (!chance(a == b ? 30 : density))
                    continue;
                const int w = g.weighted ? weights[pick(0, 7)] : 1;
                g.matrix[std::size_t(a)][std::size_t(b)] = w;
                if (!g.directed)
                    g.matrix[std::size_t(b)][std::size_t(a)] = g.weighted && chance(10) ? weights[pick(0, 7)] : w;
            }
        return g;
    }

    // Some edges get other line or weight colours, black among them.
    void recolour(viewer::GraphPanel& panel, int edges)
    {
        const toolkit::Color lines[] = {toolkit::clBlack, toolkit::clBlack, toolkit::clRed, toolkit::clBlue, 0x00AA00};
        const toolkit::Color labels[] = {weightColor, toolkit::clBlack, toolkit::clRed, 0x00AA00};
        const int n = panel.graph.count;
        for (int k = 0; k < edges; ++k) {
            const auto a = std::size_t(pick(1, n));
            const auto b = std::size_t(pick(1, n));
            panel.edgeColors[a][b] = lines[pick(0, 4)];
            if (chance(50))
                panel.labelColors[a][b] = labels[pick(0, 3)];
        }
    }

    // Mostly small moves; now and then a long one, past the right or bottom edge of the panel or
    // toward the left and top, where the marker stops at 0.
    QPoint randomMove(const drawing::VertexMarker& marker, QSize size)
    {
        if (chance(20))
            return {pick(-marker.x() - 40, size.width() + 30 - marker.x()),
                    pick(-marker.y() - 40, size.height() + 30 - marker.y())};
        return {pick(-12, 12), pick(-12, 12)};
    }

    static std::string firstDifference(const QImage& shown, const QImage& fresh)
    {
        if (shown.size() != fresh.size())
            return "the sizes differ";
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y))
                    return QStringLiteral("first at (%1, %2): %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(px(shown, x, y), 6, 16, QLatin1Char('0'))
                        .arg(px(fresh, x, y), 6, 16, QLatin1Char('0'))
                        .toStdString();
        return {};
    }

    std::mt19937 rng_;
    Between between_;
};

TEST(GraphPanel, EveryDragStepOnRandomGraphsShowsAFreshDrawing)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        RandomDrags(seed, RandomDrags::Between::Nothing).run();
        if (HasFatalFailure())
            return;
    }
}

TEST(GraphPanel, ColourChangesBetweenDragStepsShowInTheNextStep)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        RandomDrags(seed, RandomDrags::Between::ColourChanges).run();
        if (HasFatalFailure())
            return;
    }
}

TEST(GraphPanel, CaptionBar)
{
    viewer::GraphPanel bar;
    bar.setBackground(toolkit::clNavy);
    bar.setBevel(viewer::GraphPanel::Bevel::None);
    bar.setFont(widgets::uiFont(11, true));
    bar.setCaption(QStringLiteral("A gráf szomszédsági mátrixa"));
    bar.setCaptionColor(toolkit::clWhite);
    bar.resize(300, 20);
    const QImage img = bar.drawing();
    EXPECT_EQ(px(img, 0, 0), toolkit::clNavy);
    EXPECT_EQ(px(img, 299, 19), toolkit::clNavy);
    // The white caption stands in the middle.
    int left = 300, right = -1, top = 20, bottom = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x)
            if (px(img, x, y) == toolkit::clWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, 150, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 10, 3);
    EXPECT_GT(right - left, 100);

    std::vector<QString> seen;
    QObject::connect(&bar, &viewer::GraphPanel::mousePressed, [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
        seen.push_back(QStringLiteral("down %1 %2 %3").arg(int(b)).arg(at.x()).arg(at.y()));
    });
    QObject::connect(&bar, &viewer::GraphPanel::mouseMoved, [&](Qt::KeyboardModifiers, QPoint at) {
        seen.push_back(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()));
    });
    QObject::connect(&bar, &viewer::GraphPanel::mouseReleased,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
                         seen.push_back(QStringLiteral("up %1 %2 %3").arg(int(b)).arg(at.x()).arg(at.y()));
                     });
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(30, 5));
    moveMouse(&bar, QPoint(40, 7), Qt::LeftButton);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(41, 8));
    moveMouse(&bar, QPoint(50, 9), Qt::NoButton);
    const std::vector<QString> expected{QStringLiteral("down 1 30 5"), QStringLiteral("move 40 7"),
                                        QStringLiteral("up 1 41 8"), QStringLiteral("move 50 9")};
    EXPECT_EQ(seen, expected);
}

TEST(GraphPanel, ErrorInAPanelHandlerIsShown)
{
    testing_support::MessageRecorder messages;
    viewer::GraphPanel bar;
    bar.resize(100, 20);
    QObject::connect(&bar, &viewer::GraphPanel::mousePressed,
                     widgets::guarded([](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                         throw toolkit::Error(QStringLiteral("Hiba."));
                     }));
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Hiba.")});
}

} // namespace
