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
