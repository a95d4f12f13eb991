#include "viewer/palette.h"

#include "startup/settings.h"
#include "walk/walk.h"

#include <QSettings>

namespace viewer {

namespace {

namespace keys {
const QString friendly = QStringLiteral("bejaro/szintevesztobarat");
} // namespace keys

// A colour from its red, green and blue parts, as the system keeps it (0x00BBGGRR).
constexpr toolkit::Color rgb(unsigned red, unsigned green, unsigned blue)
{
    return toolkit::Color(red | (green << 8) | (blue << 16));
}

namespace states = walk::colors;
using drawing::Ring;

constexpr widgets::LineStyle thin{};
constexpr widgets::LineStyle thick{3, 0, 0};
constexpr widgets::LineStyle thickDashed{3, 7, 4};
constexpr widgets::LineStyle thickDotted{3, 2, 3};
constexpr widgets::LineStyle thinDashed{1, 7, 4};
constexpr widgets::LineStyle thinDotted{1, 2, 3};

// The colour-blind-friendly looks, from the Okabe–Ito colours (yellow, sky blue, blue) and
// colours chosen beside them for their distance in simulations of colour blindness. The fills and
// cell backgrounds are light enough for black numbers (4.5:1), the edges dark enough against the
// graph's background (3:1); within a window every two states stay apart under protanopia,
// deuteranopia and tritanopia (tests/viewer/palette_test.cpp measures it), and also differ by
// ring, line or font where their colours come closest.
const std::vector<Palette::VertexEntry>& friendlyVertices()
{
    static const std::vector<Palette::VertexEntry> entries = {
        {states::white, {toolkit::clWhite, Ring::Plain}},
        {states::visited, {rgb(0xF0, 0xE4, 0x42), Ring::Thick}},      // yellow: u, k, visited
        {states::current, {rgb(0x55, 0xCC, 0xFF), Ring::Dashed}},     // sky blue: finished, in the tree
        {states::waiting, {rgb(0x55, 0x77, 0xDD), Ring::Dotted}},     // blue: reached, waiting
        {states::pathVertex, {rgb(0xBB, 0x66, 0x66), Ring::Thick}},   // dusky red: on the path shown
        {states::wrongVertex, {rgb(0x99, 0xAA, 0xAA), Ring::Dotted}}, // grey: a wrong distance
        {states::cycleVertex, {rgb(0xFF, 0x11, 0x00), Ring::Dashed}}, // red: on a cycle
    };
    return entries;
}

const std::vector<Palette::EdgeEntry>& friendlyEdges()
{
    static const std::vector<Palette::EdgeEntry> entries = {
        {states::edgeIdle, {toolkit::clBlack, thin}},
        {states::edgePath, {rgb(0x00, 0x72, 0xB2), thick}},           // blue: tree, path of calls
        {states::edgeExamined, {rgb(0x99, 0x66, 0x11), thickDashed}}, // brown: examined
        {states::pathEdge, {rgb(0x77, 0x11, 0x00), thick}},           // dark red: the path shown
        {states::candidateEdge, {rgb(0x00, 0x00, 0xCC), thinDashed}}, // blue: gives a key
        {states::discardedEdge, {rgb(0x55, 0x55, 0x55), thinDotted}}, // grey: rejected, removed
        {states::cycleEdge, {rgb(0x44, 0x00, 0x55), thickDotted}},    // plum: on a cycle
    };
    return entries;
}

const std::vector<Palette::CellEntry>& friendlyCells()
{
    static const std::vector<Palette::CellEntry> entries = {
        {cellStates::plain, {toolkit::clWhite}},
        {cellStates::chosen, {rgb(0xF0, 0xE4, 0x42), true}},                        // yellow, bold
        {cellStates::kLine, {rgb(0xF0, 0xE4, 0x42), true}},                         // yellow, bold
        {cellStates::changed, {rgb(0xDD, 0x88, 0x99), false, false, true}},         // pink, underlined
        {cellStates::added, {rgb(0xBB, 0xFF, 0xBB), false, true}},                  // light green, italic
        {cellStates::accepted, {rgb(0x00, 0xAA, 0xFF), false, true}},               // blue, italic
        {cellStates::rejected, {rgb(0xAA, 0xAA, 0xAA), false, false, false, true}}, // grey, struck out
    };
    return entries;
}

template <class Entry>
const Entry* find(const std::vector<Entry>& entries, toolkit::Color state)
{
    for (const Entry& e : entries)
        if (e.state == state)
            return &e;
    return nullptr;
}

} // namespace

Palette::Palette(bool friendly, std::vector<VertexEntry> vertices, std::vector<EdgeEntry> edges,
                 std::vector<CellEntry> cells)
    : friendly_(friendly), vertices_(std::move(vertices)), edges_(std::move(edges)), cells_(std::move(cells))
{
}

const Palette& Palette::standard()
{
    static const Palette palette(false, {}, {}, {});
    return palette;
}

const Palette& Palette::colourBlindFriendly()
{
    static const Palette palette(true, friendlyVertices(), friendlyEdges(), friendlyCells());
    return palette;
}

VertexLook Palette::vertex(toolkit::Color state) const
{
    const VertexEntry* e = find(vertices_, state);
    return e ? e->look : VertexLook{state, Ring::Plain};
}

EdgeLook Palette::edge(toolkit::Color state) const
{
    const EdgeEntry* e = find(edges_, state);
    return e ? e->look : EdgeLook{state, thin};
}

CellLook Palette::cell(toolkit::Color state) const
{
    const CellEntry* e = find(cells_, state);
    return e ? e->look : CellLook{state};
}

widgets::LineStyle Palette::of(toolkit::Color line) const
{
    for (const EdgeEntry& e : edges_)
        if (e.look.line == line)
            return e.look.style;
    return thin;
}

PaletteChoice::PaletteChoice()
{
    friendly_ = startup::openSettings()->value(keys::friendly, false).toBool();
}

PaletteChoice& PaletteChoice::instance()
{
    static PaletteChoice choice;
    return choice;
}

void PaletteChoice::setFriendly(bool friendly)
{
    if (friendly == friendly_)
        return;
    friendly_ = friendly;
    startup::openSettings()->setValue(keys::friendly, friendly);
    emit changed();
}

} // namespace viewer
