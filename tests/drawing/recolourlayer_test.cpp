// The layer that repaints a surface after its edges changed colour: every repaint shows what
// drawing every edge in the order of drawing shows, whatever changed since the layer was made,
// and the layer is made anew only when more than the line colours changed.
#include "drawing/picture.h"
#include "drawing/recolourlayer.h"
#include "widgets/app.h"
#include "widgets/qcolor.h"

#include <QImage>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace {

constexpr toolkit::Color ground = 0xF4DAC1;

// Line styles by colour, as a palette that tells states apart by more than colour has them.
class Styles : public drawing::LineStyles {
public:
    widgets::LineStyle black;
    widgets::LineStyle red;
    widgets::LineStyle blue;
    widgets::LineStyle of(toolkit::Color line) const override
    {
        if (line == toolkit::clBlack)
            return black;
        if (line == toolkit::clRed)
            return red;
        return line == toolkit::clBlue ? blue : widgets::LineStyle{};
    }
};

// A surface drawn as the viewer's graph panel draws itself: the bevel, then the edges through
// the layer, or every edge when the layer declines.
class Surface : public widgets::CanvasWidget {
public:
    Surface()
    {
        setBackground(ground);
        setCanvasFont(widgets::uiFont(11));
        resize(220, 160);
        canvas().setBrush(widgets::BrushStyle::Clear);
    }

    graph::Graph graph;
    drawing::EdgeColorTable lines{};
    drawing::EdgeColorTable labels{};
    const drawing::LineStyles* styles = nullptr;
    drawing::Bevel bevel = drawing::Bevel::None;
    drawing::RecolourLayer layer;
    int declined = 0;

    drawing::EdgeColors colors() const { return drawing::EdgeColors(lines, labels).withStyles(styles); }

    // Every edge drawn in full on a fresh image, without the layer.
    QImage reference()
    {
        QImage image(size(), QImage::Format_RGB32);
        image.fill(widgets::qcolor(ground));
        widgets::ImageCanvas c(image);
        c.setFont(imageCanvas().font());
        drawing::drawBevel(c, width(), height(), bevel);
        c.setBrush(widgets::BrushStyle::Clear);
        drawing::drawAllEdges(c, graph, colors());
        c.flush();
        return image;
    }

protected:
    void paintSurface(widgets::Canvas& c) override
    {
        drawing::drawBevel(c, width(), height(), bevel);
        c.setBrush(widgets::BrushStyle::Clear);
        if (!layer.drawEdges(*this, graph, colors())) {
            ++declined;
            drawing::drawAllEdges(c, graph, colors());
        }
    }
};

std::string firstDifference(const QImage& shown, const QImage& fresh)
{
    if (shown.size() != fresh.size())
        return "the sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                return QStringLiteral("first at (%1, %2)").arg(x).arg(y).toStdString();
    return {};
}

// Vertices close together, so that lines, arrowheads and weights of different edges overlap;
// loops, opposite edges and undirected pairs whose halves differ in weight among them.
graph::Graph randomGraph(std::mt19937& rng, bool directed)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    graph::Graph g;
    g.count = pick(2, 10);
    g.directed = directed;
    g.weighted = pick(0, 9) < 7;
    for (int v = 1; v <= g.count; ++v)
        g.coords[std::size_t(v)] = {pick(5, 215), pick(5, 155)};
    const int weights[] = {1, 7, -3, 42, 100, 1000};
    for (int a = 1; a <= g.count; ++a)
        for (int b = directed ? 1 : a; b <= g.count; ++b) {
            if (pick(0, 99) >= (a == b ? 20 : 60))
                continue;
            const int w = g.weighted ? weights[pick(0, 5)] : 1;
            g.matrix[std::size_t(a)][std::size_t(b)] = w;
            if (!directed)
                g.matrix[std::size_t(b)][std::size_t(a)] = g.weighted && pick(0, 9) == 0 ? weights[pick(0, 5)] : w;
        }
    return g;
}

// What changes between two repaints, and whether the layer may keep what it made.
enum class Change { Lines, Labels, Weight, Position, Bevel, Size, Font, Styles };

struct ChangeCase {
    Change change;
    bool keepsLayer;
};

TEST(RecolourLayer, EveryRepaintShowsEveryEdgeDrawnInOrder)
{
    const ChangeCase cases[] = {
        {Change::Lines, true},  {Change::Labels, false}, {Change::Weight, false}, {Change::Position, false},
        {Change::Bevel, false}, {Change::Size, false},   {Change::Font, false},   {Change::Styles, false},
    };
    Styles thick;
    thick.red = {3, 0, 0};
    Styles dashed; // the red edges dashed: their black drawing would show through the gaps
    dashed.red = {3, 7, 4};
    dashed.blue = {3, 0, 0};
    const drawing::LineStyles* styleChoices[] = {nullptr, &thick, &dashed};
    const toolkit::Color lineColours[] = {toolkit::clBlack, toolkit::clBlack, toolkit::clRed, toolkit::clBlue,
                                          0x00AA00};
    const toolkit::Color labelColours[] = {0x400080, toolkit::clBlack, toolkit::clRed, 0x00AA00};
    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Surface surface;
        surface.graph = randomGraph(rng, round % 2 == 0);
        const int n = surface.graph.count;
        bool largeFont = false;
        bool layerUsedLast = false;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                surface.labels[std::size_t(a)][std::size_t(b)] = 0x400080;
        for (int step = 0; step < 30; ++step) {
            const ChangeCase& c = cases[std::size_t(pick(0, int(std::size(cases)) - 1))];
            SCOPED_TRACE(QStringLiteral("step %1, change %2").arg(step).arg(int(c.change)).toStdString());
            const auto a = std::size_t(pick(1, n));
            const auto b = std::size_t(pick(1, n));
            switch (c.change) {
            case Change::Lines:
                for (int k = pick(1, n * n); k > 0; --k)
                    surface.lines[std::size_t(pick(1, n))][std::size_t(pick(1, n))] = lineColours[pick(0, 4)];
                break;
            case Change::Labels:
                surface.labels[a][b] =
                    surface.labels[a][b] == labelColours[0] ? labelColours[pick(1, 3)] : labelColours[0];
                break;
            case Change::Weight:
                surface.graph.matrix[a][b] = surface.graph.matrix[a][b] == 5 ? 6 : 5;
                break;
            case Change::Position:
                surface.graph.coords[a].x += pick(0, 1) == 0 ? 3 : -3;
                break;
            case Change::Bevel:
                surface.bevel =
                    surface.bevel == drawing::Bevel::Raised ? drawing::Bevel::Lowered : drawing::Bevel::Raised;
                break;
            case Change::Size:
                surface.resize(surface.width() + (surface.width() > 220 ? -7 : 7), surface.height());
                break;
            case Change::Font:
                largeFont = !largeFont;
                surface.setCanvasFont(widgets::uiFont(largeFont ? 14 : 11));
                break;
            case Change::Styles: {
                const drawing::LineStyles* now = surface.styles;
                while (surface.styles == now)
                    surface.styles = styleChoices[pick(0, 2)];
                break;
            }
            }
            const int builds = surface.layer.builds();
            const int declined = surface.declined;
            surface.repaintSurface();
            const QImage shown = surface.drawing();
            const QImage fresh = surface.reference();
            ASSERT_TRUE(shown == fresh) << firstDifference(shown, fresh);
            // After a repaint through the layer (not a declined one, which leaves the layer as
            // it was), one through it again keeps the layer or makes it anew.
            const bool throughLayer = surface.declined == declined;
            if (throughLayer && layerUsedLast) {
                EXPECT_EQ(surface.layer.builds(), c.keepsLayer ? builds : builds + 1);
            }
            layerUsedLast = throughLayer;
        }
    }
}

TEST(RecolourLayer, DeclinesOnlyWhereAColouredEdgeIsDashed)
{
    Surface surface;
    surface.graph.count = 3;
    surface.graph.directed = true;
    surface.graph.coords[1] = {20, 20};
    surface.graph.coords[2] = {180, 30};
    surface.graph.coords[3] = {90, 140};
    surface.graph.matrix[1][2] = 1;
    surface.graph.matrix[2][3] = 1;
    Styles dashed;
    dashed.red = {1, 7, 4};
    dashed.blue = {3, 0, 0};
    surface.styles = &dashed;
    struct Case {
        toolkit::Color edge12;
        toolkit::Color edge13; // no such edge: its colour does not count
        bool declined;
    };
    const Case cases[] = {
        {toolkit::clBlack, toolkit::clRed, false},
        {toolkit::clBlue, toolkit::clRed, false},
        {toolkit::clRed, toolkit::clBlack, true},
    };
    for (const Case& c : cases) {
        surface.lines[1][2] = c.edge12;
        surface.lines[1][3] = c.edge13;
        const int declined = surface.declined;
        surface.repaintSurface();
        EXPECT_EQ(surface.declined > declined, c.declined) << c.edge12;
        EXPECT_TRUE(surface.drawing() == surface.reference()) << c.edge12;
    }
}

} // namespace
