/*
 * Builds the topological-order walkthrough on top of WalkFrame. It adds three number grids
 * (in-degrees, queue, order) and a u, v label to the frame's own panel places, plus a legend.
 * prepareDisplays shapes the grids to the graph's vertex count and forgets what they last showed.
 * After that, each showOwn call compares the new scene with the previous one and with the
 * remembered sequences, and rewrites only cells that differ unless whole is set. The remembered
 * values vShown_, queueShown_ and orderShown_ must match what is on screen, so they are reset
 * together with the grids' shape.
 */
#include "viewer/topologicalorderwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/shortest.h"
#include "walk/topologicalorder.h"

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::topologicalorderWindow",
                                  QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Topologikus rendezés")};
constexpr toolkit::UiText graph{"viewer::topologicalorderWindow",
                                QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::topologicalorderWindow",
                                 QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::topologicalorderWindow",
                                    QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Az algoritmus")};
constexpr toolkit::UiText inDegrees{"viewer::topologicalorderWindow",
                                    QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "A „Befok” tömb")};
constexpr toolkit::UiText queue{"viewer::topologicalorderWindow",
                                QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "A sor (a 0 befokú szögpontok)")};
constexpr toolkit::UiText controls{"viewer::topologicalorderWindow",
                                   QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::topologicalorderWindow",
                                      QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Magyarázat")};
constexpr toolkit::UiText uv{"viewer::topologicalorderWindow",
                             QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "u, v")};
constexpr toolkit::UiText order{"viewer::topologicalorderWindow",
                                QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "A sorrend")};
constexpr toolkit::UiText inDegree{"viewer::topologicalorderWindow",
                                   QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Befok")};
constexpr toolkit::UiText queueRow{"viewer::topologicalorderWindow",
                                   QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Sor")};
constexpr toolkit::UiText orderRow{"viewer::topologicalorderWindow",
                                   QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "Sorrend")};
constexpr toolkit::UiText uvText{"viewer::topologicalorderWindow",
                                 QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "   u: %1   v: %2")};
constexpr toolkit::UiText widestUv{"viewer::topologicalorderWindow",
                                   QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "   u: 100   v: 100")};
constexpr toolkit::UiText legendCell1{"viewer::topologicalorderWindow",
                                      QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "a v szögpont befoka")};
constexpr toolkit::UiText legendCell2{"viewer::topologicalorderWindow",
                                      QT_TRANSLATE_NOOP("viewer::topologicalorderWindow", "a sor eleje")};
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing at the left, the
// in-degrees, the queue, u and v and the order beside it; the controls along the bottom.
FrameLayout windowLayout()
{
    // The window opens at 120, 40 with a 1016 × 710 client area. Only the u, v panel has its
    // variant flag set, so only that panel is not raised when pressed and may be sized below the
    // usual minimum.
    return {texts::caption,
            120,
            40,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 297, texts::algorithm, false},
             {367, 272, 641, 94, texts::inDegrees, false},
             {367, 373, 641, 94, texts::queue, false},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false},
             {808, 474, 200, 95, texts::uv, true},
             {367, 474, 434, 95, texts::order, false}},
            walk::TopologicalOrder().explanation().join(QString()),
            false,
            true};
}

// Writes a row of positions 1..n: the vertices in order, the rest empty; only what differs from
// `shown` unless whole.
void showSequence(NumberGrid& grid, const std::vector<int>& now, std::vector<int>& shown, bool whole)
{
    // Vertices are numbered from 1, so 0 marks a position with no vertex and is written as
    // walk::unset.
    const int n = grid.columns();
    // Only positions inside the longer of the two sequences can have changed, and the grid's
    // column count caps them. Example: 5 columns, shown {3, 1}, now {1}: count is 2, position 0
    // gets 1 and position 1 is emptied.
    const int count = std::min(n, int(std::max(now.size(), shown.size())));
    for (int k = 0; k < (whole ? n : count); ++k) {
        const int vertex = k < int(now.size()) ? now[std::size_t(k)] : 0;
        // A position past the end of either sequence counts as 0, so a sequence that shrank
        // empties its tail.
        const int before = k < int(shown.size()) ? shown[std::size_t(k)] : 0;
        if (whole || vertex != before)
            grid.setNumber(0, k, vertex > 0 ? vertex : walk::unset);
    }
    // The next call diffs against exactly what was just written.
    shown = now;
}

} // namespace

// The grids exist only in this derived class, so they are shaped here by a direct prepareDisplays
// call. A virtual call made while WalkFrame was being constructed would not reach this override.
TopologicalOrderWindow::TopologicalOrderWindow(QWidget* parent)
    : WalkFrame(parent, windowLayout(), std::make_unique<walk::TopologicalOrder>())
{
    inDegrees = new NumberGrid;
    panel(VisitedPlace)->setContent(inDegrees);
    queue = new NumberGrid;
    panel(OwnPlace)->setContent(queue);
    // The label is sized for the widest text, u and v of 100, so later values fit without
    // resizing.
    uv = makeValueLabel(*panel(SecondOwnPlace), texts::uvText.arg(0).arg(0), texts::widestUv);
    order = new NumberGrid;
    panel(ThirdOwnPlace)->setContent(order);
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::changed, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell2}});
}

// prepare() calls this before its whole render, so the grids take the new vertex count and the
// diff state restarts empty.
void TopologicalOrderWindow::prepareDisplays()
{
    // Every grid gets one column per vertex under the same vertex headers, so column v - 1 belongs
    // to vertex v in all three grids.
    const QStringList columns = vertexHeaders(vertexCount());
    inDegrees->setShape({texts::inDegree}, columns);
    queue->setShape({texts::queueRow}, columns);
    order->setShape({texts::orderRow}, columns);
    vShown_ = 0;
    queueShown_.clear();
    orderShown_.clear();
}

// The in-degree row is diffed against the previous scene, and a negative in-degree is shown as an
// empty cell.
void TopologicalOrderWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::TopologicalOrder;
    // The loop is bounded by the smaller of the scene's vertex count and the grid's width, so a
    // scene larger than the grid never writes past it.
    const int n = std::min(scene.vertexCount(), inDegrees->columns());
    for (int v = 1; v <= n; ++v) {
        const int d = TopologicalOrder::inDegree(scene, v);
        if (whole || d != TopologicalOrder::inDegree(before, v))
            inDegrees->setNumber(0, v - 1, d < 0 ? walk::unset : d);
    }
    // The in-degree of v while the loop examines it.
    const int line = scene.line();
    const int v =
        line >= TopologicalOrder::LineIfEdge && line <= TopologicalOrder::LineIfZero ? TopologicalOrder::v(scene) : 0;
    // Example: vShown_ 3 and v 5 turn column 3 white and colour column 5. When v falls to 0, only
    // the old column is cleared.
    if (whole || v != vShown_) {
        for (int column : {vShown_, v})
            if (column >= 1 && column <= n)
                inDegrees->setBackground(0, column - 1, column == v ? vColumn : toolkit::clWhite);
        // The highlighted cell is scrolled into view.
        if (v >= 1 && v <= n)
            inDegrees->showCell(0, v - 1);
        vShown_ = v;
    }

    // Only the first cell of the queue carries a colour, and it goes white once the queue is
    // empty.
    const std::vector<int> waiting = TopologicalOrder::queue(scene);
    if (whole || waiting != queueShown_) {
        showSequence(*queue, waiting, queueShown_, whole);
        if (queue->columns() > 0) {
            queue->setBackground(0, 0, waiting.empty() ? toolkit::clWhite : firstInQueue);
            queue->showCell(0, 0);
        }
    }
    // The order grid scrolls to its newest entry, the last vertex placed.
    const std::vector<int> placed = TopologicalOrder::order(scene);
    if (whole || placed != orderShown_) {
        showSequence(*order, placed, orderShown_, whole);
        if (!placed.empty() && int(placed.size()) <= order->columns())
            order->showCell(0, int(placed.size()) - 1);
    }
    inDegrees->flush();
    queue->flush();
    order->flush();
    // The label is rewritten only when u or v differs from the previous scene.
    if (whole || TopologicalOrder::u(scene) != TopologicalOrder::u(before) ||
        TopologicalOrder::v(scene) != TopologicalOrder::v(before))
        uv->setText(texts::uvText.arg(TopologicalOrder::u(scene)).arg(TopologicalOrder::v(scene)));
}

} // namespace viewer
