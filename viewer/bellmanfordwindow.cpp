/*
 * Sets up and refreshes the Bellman-Ford walkthrough window on top of WalkFrame, which gets the
 * layout below and owns a fresh walk::BellmanFord. The constructor puts a NumberGrid of distances
 * and predecessors into one panel and a label of round, u, v and change into another, then shapes
 * the grid through prepareDisplays. On each step showOwn compares the new scene with the one
 * before and writes only the cells, highlights and text that differ, or all of them when `whole`
 * is set. uShown_ and vShown_ remember the highlighted columns so the next step can whiten them,
 * and prepareDisplays resets both.
 */
#include "viewer/bellmanfordwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/bellmanford.h"
#include "walk/shortest.h"

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::bellmanfordWindow",
                                  QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Bellman–Ford-algoritmus")};
constexpr toolkit::UiText graph{"viewer::bellmanfordWindow", QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::bellmanfordWindow",
                                 QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::bellmanfordWindow",
                                    QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Az algoritmus")};
constexpr toolkit::UiText arrays{"viewer::bellmanfordWindow",
                                 QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "A „Távolság” és az „Előző” tömb")};
constexpr toolkit::UiText round{"viewer::bellmanfordWindow",
                                QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Kör, u, v")};
constexpr toolkit::UiText controls{"viewer::bellmanfordWindow",
                                   QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::bellmanfordWindow",
                                      QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Magyarázat")};
constexpr toolkit::UiText distance{"viewer::bellmanfordWindow",
                                   QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Távolság")};
constexpr toolkit::UiText previous{"viewer::bellmanfordWindow",
                                   QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "Előző")};
constexpr toolkit::UiText roundText{"viewer::bellmanfordWindow",
                                    QT_TRANSLATE_NOOP("viewer::bellmanfordWindow",
                                                      "   kör: %1   u: %2   v: %3   Változott: %4")};
constexpr toolkit::UiText yes{"viewer::bellmanfordWindow", QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "igen")};
constexpr toolkit::UiText no{"viewer::bellmanfordWindow", QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "nem")};
constexpr toolkit::UiText widestRound{"viewer::bellmanfordWindow",
                                      QT_TRANSLATE_NOOP("viewer::bellmanfordWindow",
                                                        "   kör: 100   u: 100   v: 100   Változott: igen")};
constexpr toolkit::UiText legendCell1{"viewer::bellmanfordWindow",
                                      QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "az u szögpont oszlopa")};
constexpr toolkit::UiText legendCell2{"viewer::bellmanfordWindow",
                                      QT_TRANSLATE_NOOP("viewer::bellmanfordWindow", "a v szögpont oszlopa")};
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing at the left, the arrays
// and the round beside it; the controls along the bottom.
FrameLayout windowLayout()
{
    // The explanation panel's text comes from a temporary walk::BellmanFord, its explanation lines
    // joined with nothing between them, so any breaks must already be in the lines.
    return {texts::caption,
            120,
            40,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 297, texts::algorithm, false},
             {367, 272, 641, 105, texts::arrays, false},
             {367, 384, 641, 80, texts::round, true},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false}},
            walk::BellmanFord().explanation().join(QString()),
            false,
            true};
}

// Fills the four placeholders in order: round, u, v, then the translated yes or no for whether the
// round changed anything; with round 2, u 3, v 5 and a change it reads "   kör: 2   u: 3   v: 5
// Változott: igen".
QString roundText(const walk::Scene& scene)
{
    using walk::BellmanFord;
    return texts::roundText.arg(BellmanFord::round(scene))
        .arg(BellmanFord::u(scene))
        .arg(BellmanFord::v(scene))
        .arg(BellmanFord::changed(scene) ? texts::yes : texts::no);
}

} // namespace

BellmanFordWindow::BellmanFordWindow(QWidget* parent)
    : WalkFrame(parent, windowLayout(), std::make_unique<walk::BellmanFord>())
{
    arrays = new NumberGrid;
    panel(VisitedPlace)->setContent(arrays);
    // The label is sized by texts::widestRound, so three-digit round and vertex numbers fit, and
    // it starts from the scene current at construction.
    roundLabel = makeValueLabel(*panel(OwnPlace), roundText(scene()), texts::widestRound);
    // The grid must exist before prepareDisplays gives it its rows and vertex columns.
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell2}});
}

void BellmanFordWindow::prepareDisplays()
{
    // Row 0 holds the distances and row 1 the predecessors, one column per vertex; resetting the
    // remembered u and v to 0, which no column has, keeps the next showOwn from touching columns
    // remembered from the previous shape.
    arrays->setShape({texts::distance, texts::previous}, vertexHeaders(vertexCount()));
    uShown_ = 0;
    vShown_ = 0;
}

void BellmanFordWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::BellmanFord;
    // Clamping to the grid's columns keeps a scene with more vertices than the prepared shape from
    // writing past the grid.
    const int n = std::min(scene.vertexCount(), arrays->columns());
    for (int v = 1; v <= n; ++v) {
        const std::int64_t d = BellmanFord::distance(scene, v);
        if (whole || d != BellmanFord::distance(before, v))
            arrays->setNumber(0, v - 1, d);
        const int p = BellmanFord::previous(scene, v);
        if (whole || p != BellmanFord::previous(before, v))
            arrays->setNumber(1, v - 1, p < 0 ? walk::unset : p);
    }
    const int u = BellmanFord::u(scene);
    const int v = BellmanFord::v(scene);
    if (whole || u != uShown_ || v != vShown_) {
        auto paint = [&](int column) {
            if (column < 1 || column > n)
                return;
            // v's colour wins when u and v share a column, and every other column goes back to
            // white; with u 2, v 4 before and u 2, v 5 now, columns 2, 4, 2, 5 are painted u,
            // white, u, v.
            const toolkit::Color colour = column == v ? vColumn : column == u ? uColumn : toolkit::clWhite;
            for (int row = 0; row < 2; ++row)
                arrays->setBackground(row, column - 1, colour);
        };
        for (int column : {uShown_, vShown_, u, v})
            paint(column);
        // The grid scrolls to v's column only when v moves to a column in range.
        if (v >= 1 && v <= n && v != vShown_)
            arrays->showCell(0, v - 1);
        uShown_ = u;
        vShown_ = v;
    }
    // One flush follows all of this step's number and background writes.
    arrays->flush();
    const QString text = roundText(scene);
    if (whole || text != roundLabel->text())
        roundLabel->setText(text);
}

} // namespace viewer
