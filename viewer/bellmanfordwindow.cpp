#include "viewer/bellmanfordwindow.h"

#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/bellmanford.h"
#include "walk/shortest.h"

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Bellman–Ford-algoritmus");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString arrays = QStringLiteral("A \"Távolság\" és az \"Előző\" tömb");
const QString round = QStringLiteral("Kör, u, v");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString distance = QStringLiteral("Távolság");
const QString previous = QStringLiteral("Előző");
const QString roundText = QStringLiteral("   kör: %1   u: %2   v: %3   Változott: %4");
const QString yes = QStringLiteral("igen");
const QString no = QStringLiteral("nem");
const QString widestRound = QStringLiteral("   kör: 100   u: 100   v: 100   Változott: igen");
const QString legendCell1 = QStringLiteral("az u szögpont oszlopa");
const QString legendCell2 = QStringLiteral("a v szögpont oszlopa");
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing at the left, the arrays
// and the round beside it; the controls along the bottom.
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
             {367, 272, 641, 105, texts::arrays, false},
             {367, 384, 641, 80, texts::round, true},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false}},
            walk::BellmanFord().explanation(),
            false,
            true};
}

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
    roundLabel = makeValueLabel(*panel(OwnPlace), roundText(scene()), texts::widestRound);
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell2}});
}

void BellmanFordWindow::prepareDisplays()
{
    arrays->setShape({texts::distance, texts::previous}, vertexHeaders(vertexCount()));
    uShown_ = 0;
    vShown_ = 0;
}

void BellmanFordWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::BellmanFord;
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
            const toolkit::Color colour = column == v ? vColumn : column == u ? uColumn : toolkit::clWhite;
            for (int row = 0; row < 2; ++row)
                arrays->setBackground(row, column - 1, colour);
        };
        for (int column : {uShown_, vShown_, u, v})
            paint(column);
        if (v >= 1 && v <= n && v != vShown_)
            arrays->showCell(0, v - 1);
        uShown_ = u;
        vShown_ = v;
    }
    arrays->flush();
    const QString text = roundText(scene);
    if (whole || text != roundLabel->text())
        roundLabel->setText(text);
}

} // namespace viewer
