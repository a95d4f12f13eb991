/*
 * Sets up and refreshes the Dijkstra walkthrough window on top of WalkFrame, which gets the layout
 * below and owns a fresh walk::Dijkstra. Three displays are added: a NumberGrid of distances and
 * predecessors, a large label of u and v, and a second NumberGrid holding the round in which each
 * vertex was chosen. prepareDisplays shapes both grids with one column per vertex and clears the
 * remembered u and v. On each step showOwn writes only the cells, highlights and label text that
 * differ from the previous scene, or all of them on a whole redraw.
 */
#include "viewer/dijkstrawindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/dijkstra.h"
#include "walk/shortest.h"
#include "widgets/app.h"

#include <QFontMetrics>

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::dijkstraWindow",
                                  QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Dijkstra-algoritmus")};
constexpr toolkit::UiText graph{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::dijkstraWindow",
                                 QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::dijkstraWindow",
                                    QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Az algoritmus")};
constexpr toolkit::UiText finished{"viewer::dijkstraWindow",
                                   QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "A „Kész” tömb")};
constexpr toolkit::UiText arrays{"viewer::dijkstraWindow",
                                 QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "A „Távolság” és az „Előző” tömb")};
constexpr toolkit::UiText controls{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::dijkstraWindow",
                                      QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Magyarázat")};
constexpr toolkit::UiText uv{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "u, v")};
constexpr toolkit::UiText rounds{"viewer::dijkstraWindow",
                                 QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Körönként kiválasztott szögpont")};
constexpr toolkit::UiText distance{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Távolság")};
constexpr toolkit::UiText previous{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "Előző")};
constexpr toolkit::UiText round{"viewer::dijkstraWindow", QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "u")};
constexpr toolkit::UiText uvText{"viewer::dijkstraWindow",
                                 QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "   u: %1   v: %2")};
constexpr toolkit::UiText
    memo{"viewer::dijkstraWindow",
         QT_TRANSLATE_NOOP("viewer::dijkstraWindow",
                           "Ha csak ∞ távolságú szögpont maradt, a Legközelebbi 0-t ad: ezek nem érhetők el. "
                           "Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. "
                           "A végén egy szögpontra kattintva megjelenik a hozzá vezető legrövidebb út. ")};
constexpr toolkit::UiText widestUv{"viewer::dijkstraWindow",
                                   QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "   u: 100   v: 100")};
constexpr toolkit::UiText legendCell1{"viewer::dijkstraWindow",
                                      QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "az u szögpont oszlopa")};
constexpr toolkit::UiText legendCell2{"viewer::dijkstraWindow",
                                      QT_TRANSLATE_NOOP("viewer::dijkstraWindow", "a v szögpont oszlopa")};
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing at the left, the arrays,
// the finished set, u and v and the rounds beside it; the controls along the bottom.
FrameLayout windowLayout()
{
    return {texts::caption,
            120,
            40,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 289, texts::algorithm, false},
             {367, 384, 641, 88, texts::finished, false},
             {367, 272, 641, 105, texts::arrays, false},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false},
             {808, 479, 200, 88, texts::uv, true},
             {367, 479, 434, 88, texts::rounds, false}},
            texts::memo,
            true,
            true};
}

} // namespace

DijkstraWindow::DijkstraWindow(QWidget* parent) : WalkFrame(parent, windowLayout(), std::make_unique<walk::Dijkstra>())
{
    arrays = new NumberGrid;
    panel(OwnPlace)->setContent(arrays);

    // The label starts with u and v both 0, before any scene is shown.
    uv = new QLabel(texts::uvText.arg(0).arg(0));
    uv->setFont(widgets::uiFont(20));
    uv->setAutoFillBackground(true);
    QPalette palette = uv->palette();
    palette.setColor(QPalette::Window, Qt::white);
    uv->setPalette(palette);
    uv->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel(SecondOwnPlace)->setContent(uv);
    // The caption fits up to the largest vertex numbers.
    const int wide = QFontMetrics(uv->font()).horizontalAdvance(texts::widestUv) + 2 + 10;
    // The panel is only ever widened: the width of "   u: 100   v: 100" in the label's font plus a
    // small margin replaces a narrower width, and the height stays.
    if (panel(SecondOwnPlace)->panelWidth() < wide)
        panel(SecondOwnPlace)->setPanelSize(wide, panel(SecondOwnPlace)->panelHeight());

    rounds = new NumberGrid;
    panel(ThirdOwnPlace)->setContent(rounds);
    // prepareDisplays shapes both grids, so it runs only after the rounds grid exists too.
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell2}});
}

void DijkstraWindow::prepareDisplays()
{
    const int n = vertexCount();
    QStringList columns;
    // The column headers are the plain vertex numbers 1 to n, and both grids share them.
    for (int v = 1; v <= n; ++v)
        columns << QString::number(v);
    arrays->setShape({texts::distance, texts::previous}, columns);
    rounds->setShape({texts::round}, columns);
    // 0 lies outside 1..n, so the first showOwn after a reshape whitens no old column.
    uShown_ = 0;
    vShown_ = 0;
}

void DijkstraWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::Dijkstra;
    // Clamped to the grid's columns, so a scene with more vertices than the prepared shape writes
    // no cell past the end.
    const int n = std::min(scene.vertexCount(), arrays->columns());
    for (int v = 1; v <= n; ++v) {
        const std::int64_t d = Dijkstra::distance(scene, v);
        if (whole || d != Dijkstra::distance(before, v))
            arrays->setNumber(0, v - 1, d);
        const int p = Dijkstra::previous(scene, v);
        if (whole || p != Dijkstra::previous(before, v))
            arrays->setNumber(1, v - 1, p < 0 ? walk::unset : p);
        // A vertex chosen in round 2 shows 2 in the rounds grid; a value of 0 or less shows
        // walk::unset.
        const int c = Dijkstra::chosen(scene, v);
        if (whole || c != Dijkstra::chosen(before, v))
            rounds->setNumber(0, v - 1, c > 0 ? c : walk::unset);
    }
    // The column of u, and of v while the loop examines it.
    const int u = Dijkstra::u(scene);
    const int line = scene.line();
    // v counts only on the listing lines from LineIfEdge to LineEndIf; on any other line it is 0,
    // which paints nothing, so the v column lights up only while the step is on those lines.
    const int v = line >= Dijkstra::LineIfEdge && line <= Dijkstra::LineEndIf ? Dijkstra::v(scene) : 0;
    if (whole || u != uShown_ || v != vShown_) {
        auto paint = [&](int column) {
            if (column < 1 || column > n)
                return;
            // Here u's colour wins when u and v share a column, the reverse of the Bellman-Ford
            // window, and every other column goes back to white.
            const toolkit::Color colour = column == u ? uColumn : column == v ? vColumn : toolkit::clWhite;
            for (int row = 0; row < 2; ++row)
                arrays->setBackground(row, column - 1, colour);
        };
        for (int column : {uShown_, vShown_, u, v})
            paint(column);
        // The column of v, or else of u, stays in view.
        const int shown = v > 0 ? v : u;
        // The scroll target is v, or else u, and it is compared with the target chosen the same
        // way from the remembered values: with u 2, v 0 before and u 2, v 4 now, the target moves
        // from 2 to 4 and the grid scrolls.
        if (shown >= 1 && shown <= n && shown != (vShown_ > 0 ? vShown_ : uShown_))
            arrays->showCell(0, shown - 1);
        uShown_ = u;
        vShown_ = v;
    }
    // Each grid gets one flush after all of the step's writes.
    arrays->flush();
    rounds->flush();
    // The label takes v straight from the scene, not the line-limited v used for the highlight,
    // and compares with the previous scene rather than the remembered columns, so it can show a v
    // whose column is not highlighted.
    if (whole || u != Dijkstra::u(before) || Dijkstra::v(scene) != Dijkstra::v(before))
        uv->setText(texts::uvText.arg(u).arg(Dijkstra::v(scene)));
}

} // namespace viewer
