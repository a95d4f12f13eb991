#pragma once
// The colours the walkthrough windows show their states in. A scene, a window's tables and the
// recordings keep every state as its colour in the standard palette (walk::colors and the
// windows' cell colours); a palette says how each state looks on the screen: the fill and ring
// of a vertex marker, the colour and line of an edge, the background and font of a table cell.
//
// Two palettes: the standard one, which shows every state in the colour it is kept as, and the
// colour-blind-friendly one ("Színtévesztő-barát színek"), built on the Okabe–Ito colours, in
// which the states a window shows at the same time stay apart under protanopia, deuteranopia and
// tritanopia, meet WCAG 2.1 contrast, and also differ by more than colour: a marker's ring, an
// edge's width and dashes, a cell's font. The choice is the user's, remembered for every window.
#include "drawing/edges.h"
#include "drawing/vertexmarker.h"
#include "toolkit/color.h"
#include "widgets/canvas.h"

#include <QObject>
#include <QString>
#include <vector>

namespace viewer {

// The cell states of the windows' tables, as the standard palette shows them (0x00BBGGRR).
namespace cellStates {
inline constexpr toolkit::Color plain = toolkit::clWhite;
inline constexpr toolkit::Color chosen = 0x92FEEE;   // u, the vertex taken, the edge taken: yellow
inline constexpr toolkit::Color changed = 0xAAC8FF;  // v, D[i,j] updated: light salmon
inline constexpr toolkit::Color kLine = 0xC0FFFF;    // the row and column of k: light yellow
inline constexpr toolkit::Color added = 0xC8FF91;    // D[i,k] and D[k,j]: mint green
inline constexpr toolkit::Color accepted = 0xFFE0C0; // an edge put in the tree: light blue
inline constexpr toolkit::Color rejected = 0xD0D0D0; // an edge rejected: grey
} // namespace cellStates

struct VertexLook {
    toolkit::Color fill;
    drawing::Ring ring;
    bool operator==(const VertexLook&) const = default;
};
struct EdgeLook {
    toolkit::Color line;
    widgets::LineStyle style;
    bool operator==(const EdgeLook&) const = default;
};
struct CellLook {
    toolkit::Color background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const CellLook&) const = default;
};

class Palette final : public drawing::LineStyles {
public:
    // The standard palette: every state in the colour it is kept as, plain rings, lines and fonts.
    static const Palette& standard();
    // The colour-blind-friendly palette.
    static const Palette& colourBlindFriendly();

    bool friendly() const { return friendly_; }

    // How a state looks; a colour the palette does not know is shown as it is, plainly.
    VertexLook vertex(toolkit::Color state) const;
    EdgeLook edge(toolkit::Color state) const;
    CellLook cell(toolkit::Color state) const;
    // The line style of an edge drawn in a colour of this palette.
    widgets::LineStyle of(toolkit::Color line) const override;

    // What lies around the states: the graph panel's background, the markers' outline and
    // number, the edges' weights, the cells' numbers.
    static constexpr toolkit::Color graphBackground = 0xF4DAC1;
    static constexpr toolkit::Color markerOutline = toolkit::clBlack;
    static constexpr toolkit::Color markerText = toolkit::clBlack;
    static constexpr toolkit::Color weightText = 0x400080;
    static constexpr toolkit::Color cellText = toolkit::clBlack;

    struct VertexEntry {
        toolkit::Color state;
        VertexLook look;
    };
    struct EdgeEntry {
        toolkit::Color state;
        EdgeLook look;
    };
    struct CellEntry {
        toolkit::Color state;
        CellLook look;
    };

private:
    Palette(bool friendly, std::vector<VertexEntry> vertices, std::vector<EdgeEntry> edges,
            std::vector<CellEntry> cells);

    bool friendly_;
    std::vector<VertexEntry> vertices_;
    std::vector<EdgeEntry> edges_;
    std::vector<CellEntry> cells_;
};

// Which palette the windows use: the standard one unless the user chose the other. The choice is
// kept in the settings both programs share and holds for every window; a change is told to them
// all.
class PaletteChoice : public QObject {
    Q_OBJECT

public:
    static PaletteChoice& instance();

    const Palette& palette() const { return friendly_ ? Palette::colourBlindFriendly() : Palette::standard(); }
    bool friendly() const { return friendly_; }
    // Chooses and remembers; tells the windows when the choice changes.
    void setFriendly(bool friendly);

signals:
    void changed();

private:
    PaletteChoice();
    bool friendly_ = false;
};

// The palette the windows use now.
inline const Palette& currentPalette()
{
    return PaletteChoice::instance().palette();
}

} // namespace viewer
