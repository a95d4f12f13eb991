/*
 * Shows a walk::Prim run inside a WalkFrame, filling the frame's three own panels: a two-row
 * key/parent grid, a label for u and v, and a two-row grid of rounds. The constructor creates
 * these widgets and calls prepareDisplays, which shapes both grids with one column per vertex and
 * clears the remembered highlight. showOwn gets the current scene and the previous one. Unless
 * whole is set, it rewrites only the cells that differ between them. It then recolours the u and v
 * columns, scrolls to the newest round and to the column being looked at, and flushes both grids.
 */
#include "viewer/primwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/prim.h"
#include "walk/shortest.h"

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Prim-algoritmus")};
constexpr toolkit::UiText graph{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::primWindow",
                                 QT_TRANSLATE_NOOP("viewer::primWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Az algoritmus")};
constexpr toolkit::UiText inTree{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "A „Fában” tömb")};
constexpr toolkit::UiText arrays{"viewer::primWindow",
                                 QT_TRANSLATE_NOOP("viewer::primWindow", "A „Kulcs” és a „Szülő” tömb")};
constexpr toolkit::UiText controls{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Magyarázat")};
constexpr toolkit::UiText uv{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "u, v")};
constexpr toolkit::UiText rounds{"viewer::primWindow",
                                 QT_TRANSLATE_NOOP("viewer::primWindow", "Körönként kiválasztott szögpont és éle")};
constexpr toolkit::UiText key{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Kulcs")};
constexpr toolkit::UiText parent{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Szülő")};
constexpr toolkit::UiText roundVertex{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "u")};
constexpr toolkit::UiText roundParent{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "Szülő[u]")};
constexpr toolkit::UiText uvText{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "   u: %1   v: %2")};
constexpr toolkit::UiText widestUv{"viewer::primWindow", QT_TRANSLATE_NOOP("viewer::primWindow", "   u: 100   v: 100")};
constexpr toolkit::UiText legendCell1{"viewer::primWindow",
                                      QT_TRANSLATE_NOOP("viewer::primWindow", "az u szögpont oszlopa")};
constexpr toolkit::UiText legendCell2{"viewer::primWindow",
                                      QT_TRANSLATE_NOOP("viewer::primWindow", "a v szögpont oszlopa")};
} // namespace texts

// As the Dijkstra window (the rounds two rows high): the graph, the matrix and the explanation along the top; the listing at
// the left, the arrays, the tree set, u and v and the rounds beside it; the controls at the bottom.
FrameLayout windowLayout()
{
    // The constructor fills nine panel entries, each pairing a rectangle with a heading. The
    // explanation panel's text is the Prim listing's explanation strings joined with no separator.
    return {texts::caption,
            120,
            40,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 297, texts::algorithm, false},
             {367, 384, 641, 80, texts::inTree, false},
             {367, 272, 641, 105, texts::arrays, false},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false},
             {808, 471, 200, 98, texts::uv, true},
             {367, 471, 434, 98, texts::rounds, false}},
            walk::Prim().explanation().join(QString()),
            true,
            true};
}

} // namespace

PrimWindow::PrimWindow(QWidget* parent) : WalkFrame(parent, windowLayout(), std::make_unique<walk::Prim>())
{
    arrays = new NumberGrid;
    panel(OwnPlace)->setContent(arrays);
    // The label starts out showing u 0 and v 0; widestUv, with three-digit values, is passed as
    // the wide case.
    uv = makeValueLabel(*panel(SecondOwnPlace), texts::uvText.arg(0).arg(0), texts::widestUv);
    rounds = new NumberGrid;
    panel(ThirdOwnPlace)->setContent(rounds);
    // Called in the constructor body, so it runs PrimWindow's own override now that both grids
    // exist.
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell2}});
}

void PrimWindow::prepareDisplays()
{
    // Each grid gets one column per vertex, so a graph of n vertices has room for n rounds;
    // showOwn's round loop relies on this.
    const QStringList columns = vertexHeaders(vertexCount());
    arrays->setShape({texts::key, texts::parent}, columns);
    rounds->setShape({texts::roundVertex, texts::roundParent}, columns);
    // Zero means no column is highlighted; paint skips column 0.
    uShown_ = 0;
    vShown_ = 0;
}

void PrimWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::Prim;
    // n is clamped to the grid's width in case the scene has more vertices than the grid was
    // shaped for.
    const int n = std::min(scene.vertexCount(), arrays->columns());
    for (int v = 1; v <= n; ++v) {
        const std::int64_t k = Prim::key(scene, v);
        // Only changed cells are written unless whole is set. For example, if vertex 3's key drops
        // from 7 to 4, only cell (0, 2) is rewritten.
        if (whole || k != Prim::key(before, v))
            arrays->setNumber(0, v - 1, k);
        const int p = Prim::parent(scene, v);
        if (whole || p != Prim::parent(before, v))
            arrays->setNumber(1, v - 1, p < 0 ? walk::unset : p);
    }
    // The rounds: a round not made yet is empty; the start vertex has no parent.
    auto roundVertex = [](const walk::Scene& s, int r) { return r <= Prim::rounds(s) ? Prim::roundVertex(s, r) : 0; };
    auto roundParent = [](const walk::Scene& s, int r) { return r <= Prim::rounds(s) ? Prim::roundParent(s, r) : 0; };
    for (int r = 1; r <= n; ++r) {
        const int vertex = roundVertex(scene, r);
        if (whole || vertex != roundVertex(before, r))
            rounds->setNumber(0, r - 1, vertex > 0 ? vertex : walk::unset);
        const int p = roundParent(scene, r);
        if (whole || p != roundParent(before, r))
            rounds->setNumber(1, r - 1, p > 0 ? p : walk::unset);
    }
    const int made = Prim::rounds(scene);
    // Scroll to the newest round only when the round count changed this step and that round fits
    // in the grid.
    if (made >= 1 && made <= n && made != Prim::rounds(before))
        rounds->showCell(0, made - 1);

    const int u = Prim::u(scene);
    const int line = scene.line();
    // v counts only while the current line lies between LineIfEdge and LineEndIf; elsewhere it is
    // 0, so no v column is highlighted.
    const int v = line >= Prim::LineIfEdge && line <= Prim::LineEndIf ? Prim::v(scene) : 0;
    if (whole || u != uShown_ || v != vShown_) {
        // Columns outside 1..n, including 0, are skipped. If u and v name the same column, it gets
        // the u colour.
        auto paint = [&](int column) {
            if (column < 1 || column > n)
                return;
            const toolkit::Color colour = column == u ? uColumn : column == v ? vColumn : toolkit::clWhite;
            for (int row = 0; row < 2; ++row)
                arrays->setBackground(row, column - 1, colour);
        };
        // Repainting both the old and the new columns clears stale highlights. For example, going
        // from u 2, v 5 to u 2, v 6 turns column 5 white, keeps column 2 in the u colour and
        // paints column 6 in the v colour.
        for (int column : {uShown_, vShown_, u, v})
            paint(column);
        // The scroll target is v while an edge is examined and u otherwise; the grid scrolls only
        // when this target differs from the previous one.
        const int shown = v > 0 ? v : u;
        if (shown >= 1 && shown <= n && shown != (vShown_ > 0 ? vShown_ : uShown_))
            arrays->showCell(0, shown - 1);
        uShown_ = u;
        vShown_ = v;
    }
    // The grids are flushed once, after all of this step's cell and colour changes.
    arrays->flush();
    rounds->flush();
    // The label uses Prim::v(scene) directly rather than the line-limited v, so it shows v even
    // when its column is not highlighted.
    if (whole || u != Prim::u(before) || Prim::v(scene) != Prim::v(before))
        uv->setText(texts::uvText.arg(u).arg(Prim::v(scene)));
}

} // namespace viewer
