#include "viewer/primwindow.h"

#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/prim.h"
#include "walk/shortest.h"

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Prim-algoritmus");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString inTree = QStringLiteral("A \"Fában\" tömb");
const QString arrays = QStringLiteral("A \"Kulcs\" és a \"Szülő\" tömb");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString uv = QStringLiteral("u, v");
const QString rounds = QStringLiteral("Körönként kiválasztott szögpont és éle");
const QString key = QStringLiteral("Kulcs");
const QString parent = QStringLiteral("Szülő");
const QString roundVertex = QStringLiteral("u");
const QString roundParent = QStringLiteral("Szülő[u]");
const QString uvText = QStringLiteral("   u: %1   v: %2");
const QString widestUv = QStringLiteral("   u: 100   v: 100");
const QString legendCell1 = QStringLiteral("az u szögpont oszlopa");
const QString legendCell2 = QStringLiteral("a v szögpont oszlopa");
} // namespace texts

// As the Dijkstra window (the rounds two rows high): the graph, the matrix and the explanation along the top; the listing at
// the left, the arrays, the tree set, u and v and the rounds beside it; the controls at the bottom.
FrameLayout windowLayout()
{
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
            walk::Prim().explanation(),
            true,
            true};
}

} // namespace

PrimWindow::PrimWindow(QWidget* parent) : WalkFrame(parent, windowLayout(), std::make_unique<walk::Prim>())
{
    arrays = new NumberGrid;
    panel(OwnPlace)->setContent(arrays);
    uv = makeValueLabel(*panel(SecondOwnPlace), texts::uvText.arg(0).arg(0), texts::widestUv);
    rounds = new NumberGrid;
    panel(ThirdOwnPlace)->setContent(rounds);
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell2}});
}

void PrimWindow::prepareDisplays()
{
    const QStringList columns = vertexHeaders(vertexCount());
    arrays->setShape({texts::key, texts::parent}, columns);
    rounds->setShape({texts::roundVertex, texts::roundParent}, columns);
    uShown_ = 0;
    vShown_ = 0;
}

void PrimWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::Prim;
    const int n = std::min(scene.vertexCount(), arrays->columns());
    for (int v = 1; v <= n; ++v) {
        const std::int64_t k = Prim::key(scene, v);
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
    if (made >= 1 && made <= n && made != Prim::rounds(before))
        rounds->showCell(0, made - 1);

    const int u = Prim::u(scene);
    const int line = scene.line();
    const int v = line >= Prim::LineIfEdge && line <= Prim::LineEndIf ? Prim::v(scene) : 0;
    if (whole || u != uShown_ || v != vShown_) {
        auto paint = [&](int column) {
            if (column < 1 || column > n)
                return;
            const toolkit::Color colour = column == u ? uColumn : column == v ? vColumn : toolkit::clWhite;
            for (int row = 0; row < 2; ++row)
                arrays->setBackground(row, column - 1, colour);
        };
        for (int column : {uShown_, vShown_, u, v})
            paint(column);
        const int shown = v > 0 ? v : u;
        if (shown >= 1 && shown <= n && shown != (vShown_ > 0 ? vShown_ : uShown_))
            arrays->showCell(0, shown - 1);
        uShown_ = u;
        vShown_ = v;
    }
    arrays->flush();
    rounds->flush();
    if (whole || u != Prim::u(before) || Prim::v(scene) != Prim::v(before))
        uv->setText(texts::uvText.arg(u).arg(Prim::v(scene)));
}

} // namespace viewer
