// The edge routines through a canvas that records every call: end points of the arrowhead
// strokes, order of drawing, placing of the weights.
#include "common/recordingcanvas.h"
#include "drawing/edges.h"
#include "drawing/vertexmarker.h"
#include "widgets/app.h"
#include "widgets/qcolor.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

using Op = testing_support::RecordingCanvas::Op;

struct Seg {
    int x1, y1, x2, y2;
    bool operator==(const Seg&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seg& s)
{
    return os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

std::vector<Seg> lines(const testing_support::RecordingCanvas& canvas)
{
    std::vector<Seg> out;
    for (const Op& op : canvas.ops) {
        EXPECT_EQ(op.kind, Op::Line);
        out.push_back({op.x1, op.y1, op.x2, op.y2});
    }
    return out;
}

graph::Graph twoVertices(graph::Coord from, graph::Coord to, bool directed, bool weighted, int weight = 1)
{
    graph::Graph g;
    g.count = 2;
    g.directed = directed;
    g.weighted = weighted;
    g.coords[1] = from;
    g.coords[2] = to;
    g.matrix[1][2] = weight;
    return g;
}

struct ArrowCase {
    graph::Coord from, to;
    Seg first, second;
};

class ArrowheadTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowheadTest, StrokesFromTheMidpointThenTheLine)
{
    const ArrowCase& c = GetParam();
    testing_support::RecordingCanvas canvas;
    drawing::drawEdge(canvas, twoVertices(c.from, c.to, true, false), 1, 2);
    const std::vector<Seg> expected{c.first, c.second, {c.from.x, c.from.y, c.to.x, c.to.y}};
    EXPECT_EQ(lines(canvas), expected);
}

TEST_P(ArrowheadTest, UndirectedDrawsOnlyTheLine)
{
    const ArrowCase& c = GetParam();
    testing_support::RecordingCanvas canvas;
    drawing::drawEdge(canvas, twoVertices(c.from, c.to, false, false), 1, 2);
    const std::vector<Seg> expected{{c.from.x, c.from.y, c.to.x, c.to.y}};
    EXPECT_EQ(lines(canvas), expected);
}

INSTANTIATE_TEST_SUITE_P(EndPoints, ArrowheadTest,
                         ::testing::Values(ArrowCase{{10, 50}, {110, 50}, {60, 50, 48, 57}, {60, 50, 48, 43}},
                                           ArrowCase{{110, 50}, {10, 50}, {60, 50, 72, 43}, {60, 50, 72, 57}},
                                           ArrowCase{{50, 10}, {50, 110}, {50, 60, 43, 48}, {50, 60, 57, 48}},
                                           ArrowCase{{50, 110}, {50, 10}, {50, 60, 57, 72}, {50, 60, 43, 72}},
                                           ArrowCase{{0, 0}, {100, 100}, {50, 50, 36, 47}, {50, 50, 47, 36}},
                                           ArrowCase{{0, 0}, {100, 50}, {50, 25, 36, 25}, {50, 25, 42, 13}},
                                           // Midpoints of odd sums truncate toward zero, negative ones too.
                                           ArrowCase{{-11, -31}, {-11, 0}, {-11, -15, -18, -27}, {-11, -15, -4, -27}}));

TEST(Edges, DirectedLoopPointsDownAndItsWeightIsNotRaised)
{
    graph::Graph g;
    g.count = 1;
    g.directed = true;
    g.weighted = true;
    g.coords[1] = {40, 40};
    g.matrix[1][1] = 9;
    testing_support::RecordingCanvas canvas(13);
    drawing::drawEdge(canvas, g, 1, 1);
    ASSERT_EQ(canvas.ops.size(), 4u);
    EXPECT_EQ((Seg{canvas.ops[0].x1, canvas.ops[0].y1, canvas.ops[0].x2, canvas.ops[0].y2}), (Seg{40, 40, 33, 28}));
    EXPECT_EQ((Seg{canvas.ops[1].x1, canvas.ops[1].y1, canvas.ops[1].x2, canvas.ops[1].y2}), (Seg{40, 40, 47, 28}));
    EXPECT_EQ((Seg{canvas.ops[2].x1, canvas.ops[2].y1, canvas.ops[2].x2, canvas.ops[2].y2}), (Seg{40, 40, 40, 40}));
    EXPECT_EQ(canvas.ops[3].kind, Op::Text);
    EXPECT_EQ(canvas.ops[3].text, QStringLiteral("9"));
    EXPECT_EQ(canvas.ops[3].x1, 40);
    EXPECT_EQ(canvas.ops[3].y1, 40);
}

// Opposite edges of a directed graph: each a curve of connected pieces bending to its right,
// its arrowhead at the middle of the curve, its weight beyond it on the outer side.
TEST(Edges, OppositeEdgesAreDrawnApartEachWithItsArrowheadAndWeight)
{
    graph::Graph g = twoVertices({10, 50}, {110, 50}, true, true, 7);
    g.matrix[2][1] = 5;
    testing_support::RecordingCanvas canvas(13);
    drawing::drawAllEdges(canvas, g);
    const std::size_t perEdge = 2 + drawing::pairSegments + 1;
    ASSERT_EQ(canvas.ops.size(), 2 * perEdge);
    struct Expected {
        graph::Coord from, to;
        Seg first, second; // the arrowhead's strokes
        int side;          // +1: the curve runs below the straight line, -1 above
        QString weight;
        QPoint corner;
    };
    // The strokes are those of the straight edge's arrowhead, moved 12 pixels to the edge's right.
    const Expected edges[] = {
        {{10, 50}, {110, 50}, {60, 62, 48, 69}, {60, 62, 48, 55}, 1, QStringLiteral("7"), {57, 72}},
        {{110, 50}, {10, 50}, {60, 38, 72, 31}, {60, 38, 72, 45}, -1, QStringLiteral("5"), {57, 15}},
    };
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Expected& e = edges[k];
        const auto op = [&](std::size_t i) { return canvas.ops[k * perEdge + i]; };
        EXPECT_EQ((Seg{op(0).x1, op(0).y1, op(0).x2, op(0).y2}), e.first);
        EXPECT_EQ((Seg{op(1).x1, op(1).y1, op(1).x2, op(1).y2}), e.second);
        // The line: connected pieces from one centre to the other, off the straight line on one
        // side only, farthest (12 pixels) at the middle, where the arrowhead's tip is.
        EXPECT_EQ(QPoint(op(2).x1, op(2).y1), QPoint(e.from.x, e.from.y));
        EXPECT_EQ(QPoint(op(1 + drawing::pairSegments).x2, op(1 + drawing::pairSegments).y2), QPoint(e.to.x, e.to.y));
        int farthest = 0;
        for (std::size_t i = 2; i < 2 + drawing::pairSegments; ++i) {
            EXPECT_EQ(op(i).kind, Op::Line);
            if (i > 2) {
                EXPECT_EQ(QPoint(op(i).x1, op(i).y1), QPoint(op(i - 1).x2, op(i - 1).y2)) << i;
            }
            if (i < 1 + drawing::pairSegments) {
                EXPECT_GT((op(i).y2 - 50) * e.side, 0) << i;
            }
            farthest = std::max(farthest, (op(i).y2 - 50) * e.side);
        }
        EXPECT_EQ(farthest, drawing::pairBulge);
        EXPECT_EQ(op(2 + drawing::pairSegments / 2 - 1).y2, e.first.y1);
        EXPECT_EQ(op(perEdge - 1).kind, Op::Text);
        EXPECT_EQ(op(perEdge - 1).text, e.weight);
        EXPECT_EQ(QPoint(op(perEdge - 1).x1, op(perEdge - 1).y1), e.corner);
        const QRect box = drawing::weightBox(canvas, g, int(k) + 1, 2 - int(k));
        EXPECT_EQ(box, QRect(e.corner, QSize(6, 13)));
    }
}

// Pairs in every direction and of several lengths, as the screen draws them: each weight's box
// holds no pixel of either line or either arrowhead, the two boxes lie apart, the two lines meet
// only under the markers, and drawing the pair again in the background colour removes it.
TEST(Edges, WeightsOfOppositeEdgesStandClearOfBothLinesAndArrowheads)
{
    constexpr toolkit::Color ground = 0xF4DAC1;
    const QRgb groundPixel = widgets::qcolor(ground).rgb();
    const QRgb redPixel = widgets::qcolor(toolkit::clRed).rgb();
    QImage image(420, 420, QImage::Format_RGB32);
    QImage red(image.size(), QImage::Format_RGB32);
    widgets::ImageCanvas canvas(image);
    widgets::ImageCanvas redCanvas(red);
    canvas.setFont(widgets::uiFont(11));
    canvas.setBrush(widgets::BrushStyle::Clear);
    auto pixels = [](const QImage& img, QRgb c, QRect r) {
        int n = 0;
        r = r.intersected(img.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                n += line[x] == c;
        }
        return n;
    };
    const std::pair<int, int> weights[] = {{230, 230}, {5, -2}, {-2147483647 - 1, 1000}};
    for (const int length : {30, 90, 300})
        for (int step = 0; step < 72; ++step) {
            const double angle = step * drawing::pi / 36 + 0.01;
            const graph::Coord from{int(std::lround(210 - length / 2.0 * std::cos(angle))),
                                    int(std::lround(210 - length / 2.0 * std::sin(angle)))};
            const graph::Coord to{int(std::lround(210 + length / 2.0 * std::cos(angle))),
                                  int(std::lround(210 + length / 2.0 * std::sin(angle)))};
            SCOPED_TRACE(QStringLiteral("length %1, %2 degrees").arg(length).arg(step * 5).toStdString());
            graph::Graph g = twoVertices(from, to, true, true, 1);
            g.matrix[2][1] = 1;
            ASSERT_TRUE(drawing::drawnApart(g, 1, 2));
            ASSERT_TRUE(drawing::drawnApart(g, 2, 1));
            // Lines and arrowheads alone, 1 -> 2 in red, 2 -> 1 in blue over it; and 1 -> 2 alone.
            canvas.clear(ground);
            canvas.setPenColor(toolkit::clRed);
            drawing::drawEdge(canvas, g, 1, 2, {true, false});
            canvas.setPenColor(toolkit::clBlue);
            drawing::drawEdge(canvas, g, 2, 1, {true, false});
            canvas.flush();
            redCanvas.clear(ground);
            redCanvas.setPenColor(toolkit::clRed);
            drawing::drawEdge(redCanvas, g, 1, 2, {true, false});
            redCanvas.flush();
            // Where the blue line covers the red one: only under the markers.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (red.pixel(x, y) == redPixel && image.pixel(x, y) != redPixel) {
                        const double nearest =
                            std::min(std::hypot(x - from.x, y - from.y), std::hypot(x - to.x, y - to.y));
                        EXPECT_LE(nearest, drawing::VertexMarker::size / 2.0) << x << "," << y;
                    }
            for (const auto& [forth, back] : weights) {
                SCOPED_TRACE(QStringLiteral("weights %1 and %2").arg(forth).arg(back).toStdString());
                g.matrix[1][2] = forth;
                g.matrix[2][1] = back;
                const QRect boxes[] = {drawing::weightBox(canvas, g, 1, 2), drawing::weightBox(canvas, g, 2, 1)};
                EXPECT_FALSE(boxes[0].intersects(boxes[1]));
                for (const QRect& box : boxes) {
                    ASSERT_TRUE(image.rect().contains(box));
                    EXPECT_EQ(pixels(image, groundPixel, box), box.width() * box.height());
                }
            }
            // The whole pair with its weights, in them, and again in the background colour.
            canvas.setPenColor(toolkit::clBlack);
            canvas.setFontColor(0x400080);
            drawing::drawAllEdges(canvas, g);
            canvas.flush();
            for (const auto& [a, b] : {std::pair(1, 2), std::pair(2, 1)})
                EXPECT_GT(pixels(image, widgets::qcolor(0x400080).rgb(), drawing::weightBox(canvas, g, a, b)), 3);
            canvas.setPenColor(ground);
            canvas.setFontColor(ground);
            drawing::drawAllEdges(canvas, g);
            canvas.flush();
            ASSERT_EQ(pixels(image, groundPixel, image.rect()), image.width() * image.height());
        }
}

TEST(Edges, UndirectedWeightTowardLowerNumberIsNotRaised)
{
    graph::Graph g = twoVertices({10, 50}, {110, 50}, false, true, 4);
    g.matrix[2][1] = 4;
    testing_support::RecordingCanvas canvas(13);
    drawing::drawAllEdges(canvas, g);
    // Both directions: line and weight twice, at the same place.
    ASSERT_EQ(canvas.ops.size(), 4u);
    for (int i : {1, 3}) {
        EXPECT_EQ(canvas.ops[std::size_t(i)].kind, Op::Text);
        EXPECT_EQ(canvas.ops[std::size_t(i)].x1, 60);
        EXPECT_EQ(canvas.ops[std::size_t(i)].y1, 50);
    }
    EXPECT_EQ((Seg{canvas.ops[2].x1, canvas.ops[2].y1, canvas.ops[2].x2, canvas.ops[2].y2}), (Seg{110, 50, 10, 50}));
}

TEST(Edges, WeightTextsInPlainDecimal)
{
    for (int w : {-3, 1, 42, 999, 1000, 1001, -2147483647 - 1, 2147483647}) {
        testing_support::RecordingCanvas canvas;
        drawing::drawEdge(canvas, twoVertices({0, 0}, {20, 20}, false, true, w), 1, 2);
        ASSERT_EQ(canvas.ops.size(), 2u) << w;
        EXPECT_EQ(canvas.ops[1].text, QString::number(w));
    }
    testing_support::RecordingCanvas canvas;
    drawing::drawEdge(canvas, twoVertices({0, 0}, {20, 20}, false, true, -3), 1, 2);
    EXPECT_EQ(canvas.ops[1].text, QStringLiteral("-3"));
}

TEST(Edges, ZeroEntryDrawsNothing)
{
    graph::Graph g = twoVertices({0, 0}, {20, 20}, true, true, 0);
    testing_support::RecordingCanvas canvas;
    drawing::drawEdge(canvas, g, 1, 2);
    drawing::drawEdge(canvas, g, 2, 1);
    drawing::drawAllEdges(canvas, g);
    EXPECT_TRUE(canvas.ops.empty());
}

TEST(Edges, EveryEdgeInRowOrderWithTheHostsColours)
{
    graph::Graph g;
    g.count = 3;
    g.coords[1] = {0, 0};
    g.coords[2] = {100, 0};
    g.coords[3] = {0, 100};
    g.matrix[3][1] = 1;
    g.matrix[1][3] = 1;
    g.matrix[2][1] = 1;
    testing_support::RecordingCanvas canvas;
    canvas.setPenColor(0x123456);
    drawing::drawAllEdges(canvas, g);
    const std::vector<Seg> expected{{0, 0, 0, 100}, {100, 0, 0, 0}, {0, 100, 0, 0}};
    EXPECT_EQ(lines(canvas), expected);
    for (const Op& op : canvas.ops)
        EXPECT_EQ(op.color, 0x123456u);
}

// rp leaves out what the reverse edge draws again over the same pixels; the picture must be the
// one of every edge drawn whole, in order, on either brush, crossings and overlaps included.
TEST(Edges, RpPictureIsEveryEdgeDrawnWhole)
{
    for (const bool directed : {false, true})
        for (const auto brush : {widgets::BrushStyle::Solid, widgets::BrushStyle::Clear}) {
            graph::Graph g;
            g.count = 6;
            g.directed = directed;
            g.weighted = true;
            const graph::Coord places[] = {{20, 20}, {150, 30}, {90, 110}, {30, 130}, {160, 140}, {95, 25}};
            for (int v = 1; v <= 6; ++v)
                g.coords[std::size_t(v)] = places[v - 1];
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b)
                    if ((a + 2 * b) % 5 != 0) // most pairs, both ways; some one way; loops too
                        g.matrix[std::size_t(a)][std::size_t(b)] =
                            (a * 7 + b * 3) % 11 - 4 == 0 ? 9 : (a * 7 + b * 3) % 11 - 4;
            if (!directed)
                for (int a = 1; a <= 6; ++a)
                    for (int b = 1; b < a; ++b)
                        g.matrix[std::size_t(b)][std::size_t(a)] = g.matrix[std::size_t(a)][std::size_t(b)];

            auto picture = [&](bool whole) {
                QImage image(180, 160, QImage::Format_RGB32);
                image.fill(widgets::qcolor(0xF4DAC1));
                widgets::ImageCanvas canvas(image);
                canvas.setFont(widgets::uiFont(11));
                canvas.setBrush(brush);
                canvas.setFontColor(0x400080);
                if (whole) {
                    for (int a = 1; a <= g.count; ++a)
                        for (int b = 1; b <= g.count; ++b)
                            drawing::drawEdge(canvas, g, a, b, drawing::EdgeParts::all());
                } else {
                    drawing::drawAllEdges(canvas, g);
                }
                canvas.flush();
                return image;
            };
            EXPECT_TRUE(picture(false) == picture(true))
                << (directed ? "directed" : "undirected")
                << (brush == widgets::BrushStyle::Solid ? ", solid" : ", clear");
        }
}

// The order of drawing: black edges first, then the coloured ones, each round by rows. The edges
// at a vertex and those away from it, each visited on its own, are the whole order split in two,
// with the same places, colours and parts: what lets a drag draw them at different times.
TEST(Edges, TheEdgesAtAVertexAndTheOthersMakeUpTheWholeOrder)
{
    struct Visit {
        int a, b;
        std::uint32_t order;
        toolkit::Color line, label;
        bool withLine, withWeight;
        bool operator==(const Visit&) const = default;
        bool operator<(const Visit& o) const { return order < o.order; }
    };
    for (const bool directed : {false, true}) {
        SCOPED_TRACE(directed ? "directed" : "undirected");
        graph::Graph g;
        g.count = 5;
        g.directed = directed;
        g.weighted = true;
        drawing::EdgeColorTable lines{};
        drawing::EdgeColorTable labels{};
        for (int a = 1; a <= 5; ++a)
            for (int b = 1; b <= 5; ++b) {
                if ((a * 3 + b) % 4 != 0) // loops and opposite edges among them
                    g.matrix[std::size_t(a)][std::size_t(b)] = directed || a <= b ? a + b : b + a;
                lines[std::size_t(a)][std::size_t(b)] = (a + b) % 3 == 0 ? toolkit::clRed : toolkit::clBlack;
                labels[std::size_t(a)][std::size_t(b)] = (a * b) % 2 ? 0x400080u : toolkit::clBlue;
            }
        const drawing::EdgeColors colors(lines, labels);
        auto visits = [&](drawing::EdgeSet set, int v) {
            std::vector<Visit> out;
            drawing::forEachEdgeInOrder(
                g, colors, true,
                [&out](const drawing::OrderedEdge& e) {
                    out.push_back({e.a, e.b, e.order, e.line, e.label, e.parts.line, e.parts.weight});
                },
                set, v);
            return out;
        };
        const std::vector<Visit> all = visits(drawing::EdgeSet::All, 0);
        int edges = 0;
        for (int a = 1; a <= 5; ++a)
            for (int b = 1; b <= 5; ++b)
                edges += g.matrix[std::size_t(a)][std::size_t(b)] != 0;
        ASSERT_EQ(int(all.size()), edges);
        for (std::size_t k = 1; k < all.size(); ++k) {
            EXPECT_LT(all[k - 1].order, all[k].order) << k;
            // No black edge after a coloured one.
            EXPECT_FALSE(all[k - 1].line != toolkit::clBlack && all[k].line == toolkit::clBlack) << k;
        }
        for (int v = 1; v <= 5; ++v) {
            SCOPED_TRACE(v);
            const std::vector<Visit> at = visits(drawing::EdgeSet::AtVertex, v);
            const std::vector<Visit> away = visits(drawing::EdgeSet::AwayFromVertex, v);
            EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
            EXPECT_TRUE(std::is_sorted(away.begin(), away.end()));
            for (const Visit& e : at)
                EXPECT_TRUE(e.a == v || e.b == v) << e.a << "," << e.b;
            for (const Visit& e : away)
                EXPECT_TRUE(e.a != v && e.b != v) << e.a << "," << e.b;
            std::vector<Visit> joined;
            std::merge(at.begin(), at.end(), away.begin(), away.end(), std::back_inserter(joined));
            EXPECT_EQ(joined, all);
        }
    }
}

TEST(Edges, FarCoordinatesDoNotOverflow)
{
    graph::Graph g = twoVertices({2147483647, 2147483647}, {2147483645, 2147483647}, true, true, 3);
    g.matrix[2][1] = 3;
    testing_support::RecordingCanvas canvas(13);
    drawing::drawAllEdges(canvas, g);
    // A pair drawn apart, each edge two strokes, its curve and its weight; what would lie
    // beyond the largest coordinate stays at it.
    const std::size_t perEdge = 2 + drawing::pairSegments + 1;
    ASSERT_EQ(canvas.ops.size(), 2 * perEdge);
    EXPECT_EQ(canvas.ops[0].x1, 2147483646);
    EXPECT_EQ(canvas.ops[0].y1, 2147483647 - drawing::pairBulge);
    EXPECT_EQ(canvas.ops[perEdge].x1, 2147483646);
    EXPECT_EQ(canvas.ops[perEdge].y1, 2147483647);
    EXPECT_EQ(canvas.ops[perEdge - 1].kind, Op::Text);
    EXPECT_EQ(canvas.ops[perEdge - 1].y1, 2147483647 - 35);
    EXPECT_EQ(canvas.ops[2 * perEdge - 1].y1, 2147483647);
}

struct AngleCase {
    double in, out;
};

TEST(Edges, NormangleBringsIntoHalfOpenRange)
{
    const AngleCase cases[] = {{0, 0},
                               {drawing::pi, -drawing::pi},
                               {-drawing::pi, -drawing::pi},
                               {3 * drawing::pi, -drawing::pi},
                               {-3 * drawing::pi, -drawing::pi},
                               {drawing::pi / 2, drawing::pi / 2},
                               {5 * drawing::pi / 2, drawing::pi / 2},
                               {-5 * drawing::pi / 2, -drawing::pi / 2},
                               {7.0, 7.0 - 2 * drawing::pi}};
    for (const AngleCase& c : cases) {
        const double got = drawing::normalizeAngle(c.in);
        EXPECT_NEAR(got, c.out, 1e-12) << c.in;
        EXPECT_GE(got, -drawing::pi);
        EXPECT_LT(got, drawing::pi);
    }
}

TEST(Edges, StrokeTruncatesTowardZero)
{
    struct Case {
        double angle;
        Seg expected;
    };
    // 15 at 30 degrees: dx 12.99 -> 12, dy 7.5 -> 7; mirrored, the fractions drop toward zero too.
    const Case cases[] = {{drawing::pi / 6, {0, 0, 12, 7}},
                          {-drawing::pi / 6, {0, 0, 12, -7}},
                          {drawing::pi - drawing::pi / 6, {0, 0, -12, 7}},
                          {-drawing::pi + drawing::pi / 6, {0, 0, -12, -7}},
                          {drawing::pi / 2, {0, 0, 0, 15}},
                          {-drawing::pi / 2, {0, 0, 0, -15}},
                          {0, {0, 0, 15, 0}},
                          {drawing::pi, {0, 0, -15, 0}}};
    for (const Case& c : cases) {
        testing_support::RecordingCanvas canvas;
        drawing::drawStroke(canvas, 0, 0, 15, c.angle);
        ASSERT_EQ(canvas.ops.size(), 1u);
        EXPECT_EQ((Seg{canvas.ops[0].x1, canvas.ops[0].y1, canvas.ops[0].x2, canvas.ops[0].y2}), c.expected) << c.angle;
    }
}

TEST(Edges, ArrowheadsOfMoreDirectionsThanAreKeptAreTheirTwoStrokes)
{
    // Far more directions than the arrowheads kept for reuse, twice over, so that kept heads are
    // found, and places are taken over by other directions and taken back: every head is the two
    // strokes of the arrow's length at pi + theta -/+ the half-opening from the midpoint, theta
    // the direction of the edge, as the strokes draw them.
    graph::Graph g = twoVertices({0, 0}, {0, 0}, true, false);
    for (int round = 0; round < 2; ++round)
        for (int dx = -110; dx <= 110; ++dx)
            for (int dy = -110; dy <= 110; ++dy) {
                // From (-dx, -dy) to (dx, dy): the midpoint is the origin, the edge runs (2dx, 2dy).
                testing_support::RecordingCanvas head;
                drawing::drawArrowLine(head, g, -dx, -dy, dx, dy, drawing::arrowLength, drawing::arrowAngle);
                double theta = dx == 0 ? (dy < 0 ? -drawing::pi / 2 : drawing::pi / 2)
                                       : std::atan(double(2 * dy) / double(2 * dx));
                if (dx < 0)
                    theta += drawing::pi;
                testing_support::RecordingCanvas strokes;
                drawing::drawStroke(strokes, 0, 0, drawing::arrowLength, drawing::pi + theta - drawing::arrowAngle);
                drawing::drawStroke(strokes, 0, 0, drawing::arrowLength, drawing::pi + theta + drawing::arrowAngle);
                strokes.moveTo(-dx, -dy);
                strokes.lineTo(dx, dy);
                ASSERT_EQ(lines(head), lines(strokes)) << round << ": " << dx << ", " << dy;
            }
}

} // namespace
