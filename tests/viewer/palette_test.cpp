// The palettes measured from themselves: WCAG 2.1 contrast of every mark and text, and the
// distance of every two states a window shows at the same time as people with protanopia,
// deuteranopia and tritanopia see them (Machado, Oliveira and Fernandes 2009, severity 1.0),
// in CIEDE2000. The standard palette is the one of old, unchanged; the measures find in it the
// faults seen in class, and none in the colour-blind-friendly one.
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "walk/walk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using viewer::LegendItem;
using viewer::Palette;
using Kind = LegendItem::Kind;

namespace {

// ---- Colour measures ----------------------------------------------------------------------

using Rgb = std::array<double, 3>; // linear RGB, 0..1

double toLinear(unsigned channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb linearRgb(toolkit::Color c)
{
    return {toLinear(c & 0xFF), toLinear((c >> 8) & 0xFF), toLinear((c >> 16) & 0xFF)};
}

// WCAG 2.1 relative luminance and contrast ratio.
double luminance(toolkit::Color c)
{
    const Rgb rgb = linearRgb(c);
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

double contrast(toolkit::Color a, toolkit::Color b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr Vision visions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};

const char* name(Vision v)
{
    switch (v) {
    case Vision::Normal:
        return "normal";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        break;
    }
    return "tritanopia";
}

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix& machado(Vision v)
{
    static const Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protanopia = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia = {
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia = {
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    switch (v) {
    case Vision::Normal:
        return identity;
    case Vision::Protanopia:
        return protanopia;
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Tritanopia:
        break;
    }
    return tritanopia;
}

Rgb simulate(const Rgb& rgb, Vision v)
{
    const Matrix& m = machado(v);
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return out;
}

struct Lab {
    double L, a, b;
};

// CIE L*a*b* of linear sRGB, white point D65.
Lab lab(const Rgb& rgb)
{
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double ciede2000(const Lab& p, const Lab& q)
{
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a;
    const double a2 = (1 + g) * q.a;
    const double cp1 = std::hypot(a1, p.b);
    const double cp2 = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    const double dL = q.L - p.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
    const double lMean = (p.L + q.L) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

double distance(toolkit::Color a, toolkit::Color b, Vision v)
{
    return ciede2000(lab(simulate(linearRgb(a), v)), lab(simulate(linearRgb(b), v)));
}

// Two states a window shows together must stay this far apart in CIEDE2000 for every vision.
// Colours 15 apart are told apart at a glance; the standard palette's yellow and green vertices,
// which look alike under deuteranopia in class, come 11.5 close, its Floyd-Warshall cells 6.7.
constexpr double minimumDistance = 15;
// WCAG 2.1: non-text marks 3:1 against what is around them, text 4.5:1 on its background.
constexpr double markContrast = 3.0;
constexpr double textContrast = 4.5;

// 0x00BBGGRR from red, green, blue.
constexpr toolkit::Color rgb(unsigned r, unsigned g, unsigned b)
{
    return toolkit::Color(r | (g << 8) | (b << 16));
}

// ---- The windows and the states they show -------------------------------------------------

struct Window {
    const char* name;
    std::function<std::unique_ptr<viewer::WalkFrame>()> make;
};

const std::vector<Window>& windows()
{
    static const std::vector<Window> all = {
        {"DepthFirst", [] { return std::make_unique<viewer::DepthFirstWindow>(); }},
        {"BreadthFirst", [] { return std::make_unique<viewer::BreadthFirstWindow>(); }},
        {"Dijkstra", [] { return std::make_unique<viewer::DijkstraWindow>(); }},
        {"FloydWarshall", [] { return std::make_unique<viewer::FloydWindow>(); }},
        {"Prim", [] { return std::make_unique<viewer::PrimWindow>(); }},
        {"Kruskal", [] { return std::make_unique<viewer::KruskalWindow>(); }},
        {"BellmanFord", [] { return std::make_unique<viewer::BellmanFordWindow>(); }},
        {"TopologicalOrder", [] { return std::make_unique<viewer::TopologicalOrderWindow>(); }},
    };
    return all;
}

// How a state looks in a palette, as the colour that tells it.
toolkit::Color shown(const Palette& palette, const LegendItem& item)
{
    switch (item.kind) {
    case Kind::Vertex:
        return palette.vertex(item.state).fill;
    case Kind::Edge:
        return palette.edge(item.state).line;
    case Kind::Cell:
        break;
    }
    return palette.cell(item.state).background;
}

// Every two states of a kind that a window's legend names, with the vision under which they
// come closest, that come closer than the minimum.
std::vector<std::string> tooClose(const Palette& palette, const std::vector<LegendItem>& legend)
{
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < legend.size(); ++i)
        for (std::size_t j = i + 1; j < legend.size(); ++j) {
            if (legend[i].kind != legend[j].kind)
                continue;
            for (const Vision v : visions) {
                const double d = distance(shown(palette, legend[i]), shown(palette, legend[j]), v);
                if (d < minimumDistance)
                    faults.push_back(legend[i].text.toStdString() + " / " + legend[j].text.toStdString() + ": " +
                                     std::to_string(d) + " (" + name(v) + ")");
            }
        }
    return faults;
}

} // namespace

// The measures themselves against published values: CIEDE2000 against Sharma, Wu and Dalal's
// test data, the contrast ratio against WCAG's extremes and its best-known grey, and the
// simulations leave greys as they are (a colour-blind person sees greys as everyone does).
TEST(ColourMeasures, AgreeWithPublishedValues)
{
    struct Pair {
        Lab p, q;
        double expected;
    };
    const Pair sharma[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                           {{50, 0, 0}, {50, -1, 2}, 2.3669},
                           {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
                           {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}};
    for (const Pair& pair : sharma) {
        EXPECT_NEAR(ciede2000(pair.p, pair.q), pair.expected, 1e-4);
        EXPECT_NEAR(ciede2000(pair.q, pair.p), pair.expected, 1e-4);
    }
    EXPECT_NEAR(contrast(toolkit::clBlack, toolkit::clWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrast(rgb(0x77, 0x77, 0x77), toolkit::clWhite), 4.48, 0.01);
    for (const unsigned grey : {0u, 0x40u, 0x80u, 0xC0u, 0xFFu})
        for (const Vision v : visions)
            EXPECT_LT(distance(rgb(grey, grey, grey), rgb(grey, grey, grey), v), 1e-9);
    for (const Vision v : visions) {
        const Rgb grey = simulate(linearRgb(rgb(0x80, 0x80, 0x80)), v);
        EXPECT_NEAR(grey[0], grey[1], 1e-5) << name(v);
        EXPECT_NEAR(grey[1], grey[2], 1e-5) << name(v);
    }
    // Red and green, far apart to everyone else, come close under protanopia and deuteranopia,
    // and stay apart under tritanopia.
    const toolkit::Color red = rgb(0xCC, 0x44, 0x00);
    const toolkit::Color green = rgb(0x66, 0x88, 0x00);
    EXPECT_GT(distance(red, green, Vision::Normal), 20);
    EXPECT_LT(distance(red, green, Vision::Deuteranopia), distance(red, green, Vision::Normal) / 2);
    EXPECT_LT(distance(red, green, Vision::Protanopia), distance(red, green, Vision::Normal) / 2);
    EXPECT_GT(distance(red, green, Vision::Tritanopia), 15);
}

// The standard palette shows every state in the colour it is kept as, with plain rings, lines
// and fonts: the windows look as they always did.
TEST(Palettes, TheStandardOneShowsEveryStateAsKept)
{
    const Palette& standard = Palette::standard();
    EXPECT_FALSE(standard.friendly());
    for (const Window& w : windows()) {
        const auto frame = w.make();
        ASSERT_TRUE(frame->legend) << w.name;
        for (const LegendItem& item : frame->legend->items()) {
            EXPECT_EQ(shown(standard, item), item.state) << w.name;
            EXPECT_EQ(standard.vertex(item.state).ring, drawing::Ring::Plain);
            EXPECT_TRUE(standard.edge(item.state).style.plain());
            EXPECT_EQ(standard.cell(item.state), viewer::CellLook{item.state});
            EXPECT_TRUE(standard.of(item.state).plain());
        }
    }
}

// The faults seen in class, found by the measures in the standard palette: Floyd-Warshall's green
// and salmon cells and Dijkstra's yellow and green vertices alike under deuteranopia, the red
// examined edge too dark on the graph's background.
TEST(Palettes, TheMeasuresFindTheStandardPalettesFaults)
{
    using namespace viewer::cellStates;
    EXPECT_LT(distance(added, changed, Vision::Deuteranopia), minimumDistance);
    EXPECT_GT(distance(added, changed, Vision::Normal), minimumDistance);
    EXPECT_LT(distance(walk::colors::chosen, walk::colors::finished, Vision::Protanopia), minimumDistance);
    EXPECT_LT(contrast(walk::colors::edgeExamined, Palette::graphBackground), markContrast);
    const auto floyd = std::make_unique<viewer::FloydWindow>();
    EXPECT_FALSE(tooClose(Palette::standard(), floyd->legend->items()).empty());
    EXPECT_TRUE(tooClose(Palette::colourBlindFriendly(), floyd->legend->items()).empty());
}

// In the friendly palette every two states of a kind that a window shows at the same time (those
// its legend names) stay apart in every vision.
TEST(Palettes, TheFriendlyOneKeepsEveryWindowsStatesApart)
{
    for (const Window& w : windows()) {
        const auto frame = w.make();
        for (const std::string& fault : tooClose(Palette::colourBlindFriendly(), frame->legend->items()))
            ADD_FAILURE() << w.name << ": " << fault;
    }
}

// Every state of the friendly palette meets WCAG 2.1: a marker's number on its fill and a cell's
// number on its background 4.5:1; the marker's fill against its outline, the outline and every
// edge against the graph's background 3:1; the weights on the background 4.5:1.
TEST(Palettes, TheFriendlyOneMeetsWcagContrast)
{
    const Palette& palette = Palette::colourBlindFriendly();
    EXPECT_GE(contrast(Palette::markerOutline, Palette::graphBackground), markContrast);
    EXPECT_GE(contrast(Palette::weightText, Palette::graphBackground), textContrast);
    for (const Window& w : windows()) {
        const auto frame = w.make();
        for (const LegendItem& item : frame->legend->items()) {
            const toolkit::Color c = shown(palette, item);
            const std::string what = std::string(w.name) + ": " + item.text.toStdString();
            switch (item.kind) {
            case Kind::Vertex:
                EXPECT_GE(contrast(c, Palette::markerText), textContrast) << what;
                EXPECT_GE(contrast(c, Palette::markerOutline), markContrast) << what;
                break;
            case Kind::Edge:
                EXPECT_GE(contrast(c, Palette::graphBackground), markContrast) << what;
                break;
            case Kind::Cell:
                EXPECT_GE(contrast(c, Palette::cellText), textContrast) << what;
                break;
            }
        }
    }
}

// In the friendly palette colour is never the only cue: every state but the plain ones (a vertex
// not reached, an edge not examined, a cell of no note) has a ring, a line or a font of its own
// kind; and the edges' lines are told by their colour in drawing, as the panels draw them.
TEST(Palettes, TheFriendlyOneNeverUsesColourAlone)
{
    const Palette& palette = Palette::colourBlindFriendly();
    for (const Window& w : windows()) {
        const auto frame = w.make();
        for (const LegendItem& item : frame->legend->items()) {
            const std::string what = std::string(w.name) + ": " + item.text.toStdString();
            switch (item.kind) {
            case Kind::Vertex:
                if (item.state != walk::colors::white) {
                    EXPECT_NE(palette.vertex(item.state).ring, drawing::Ring::Plain) << what;
                }
                break;
            case Kind::Edge: {
                const viewer::EdgeLook look = palette.edge(item.state);
                if (item.state != walk::colors::edgeIdle) {
                    EXPECT_FALSE(look.style.plain()) << what;
                }
                EXPECT_EQ(palette.of(look.line), look.style) << what;
                break;
            }
            case Kind::Cell: {
                const viewer::CellLook look = palette.cell(item.state);
                if (item.state != viewer::cellStates::plain) {
                    EXPECT_TRUE(look.bold || look.italic || look.underline || look.strikeOut) << what;
                }
                break;
            }
            }
        }
    }
}
