#pragma once
// The "Jelmagyarázat" panel of a walkthrough window: every state the window shows on a vertex, an
// edge or a table cell, drawn as the window draws it in the palette in use, with what it means;
// and the check box "Színtévesztő-barát színek" that chooses the palette for every window.
#include "toolkit/color.h"
#include "walk/walk.h"

#include <QCheckBox>
#include <QString>
#include <QWidget>
#include <vector>

namespace viewer {

class WalkFrame;

struct LegendItem {
    enum class Kind { Vertex, Edge, Cell };
    Kind kind;
    toolkit::Color state; // as the standard palette shows it
    QString text;
    bool operator==(const LegendItem&) const = default;
};

// The walk's vertex and edge states, then the window's cell states.
std::vector<LegendItem> legendItems(const std::vector<walk::LegendEntry>& walkLegend,
                                    const std::vector<LegendItem>& cells);

// A small picture of one state: a marker, a piece of edge on the graph's background, or a cell
// with a number, in the palette in use.
class LegendSwatch : public QWidget {
public:
    static constexpr int swatchWidth = 34;
    static constexpr int swatchHeight = 21;
    LegendSwatch(const LegendItem& item, QWidget* parent);
    const LegendItem& item() const { return item_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LegendItem item_;
};

class LegendPanel : public QWidget {
public:
    explicit LegendPanel(std::vector<LegendItem> items, QWidget* parent = nullptr);

    const std::vector<LegendItem>& items() const { return items_; }
    QCheckBox* friendlyBox; // "Színtévesztő-barát színek"

private:
    std::vector<LegendItem> items_;
};

// The width of the legend's column at the right of a window: the gap before it and the panel.
inline constexpr int legendColumnWidth = 216;
// Puts the legend panel of the window's states in a column of its own at the window's right,
// full height, the window made that much wider.
LegendPanel* addLegendPanel(WalkFrame& frame, std::vector<LegendItem> cells);

} // namespace viewer
