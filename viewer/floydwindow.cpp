/*
 * Builds the Floyd–Warshall walkthrough window and repaints it from each scene the walk produces.
 * The constructor puts two number grids (D and the predecessor matrix) and a k, i, j label with
 * the "every comparison" check box into their panels. prepareDisplays sizes both grids to the
 * vertex count and enables the check box only on small graphs. Toggling the box swaps in a new
 * FloydWarshall walk. showOwn writes the changed numbers, then highlight recolours the cells.
 * kShown_, iShown_ and jShown_ record what highlight last painted, so its next call can clear
 * exactly that.
 */
#include "viewer/floydwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/floydwarshall.h"
#include "walk/shortest.h"
#include "widgets/app.h"

#include "widgets/guard.h"

#include <QFontMetrics>
#include <QVBoxLayout>

namespace viewer {

namespace {

namespace texts {
// Each text pairs the context "viewer::floydWindow" with its source text, marked by
// QT_TRANSLATE_NOOP so translation tools collect it.
constexpr toolkit::UiText caption{"viewer::floydWindow",
                                  QT_TRANSLATE_NOOP("viewer::floydWindow", "Floyd–Warshall-algoritmus")};
constexpr toolkit::UiText graph{"viewer::floydWindow", QT_TRANSLATE_NOOP("viewer::floydWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::floydWindow",
                                 QT_TRANSLATE_NOOP("viewer::floydWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::floydWindow", QT_TRANSLATE_NOOP("viewer::floydWindow", "Az algoritmus")};
constexpr toolkit::UiText distances{"viewer::floydWindow",
                                    QT_TRANSLATE_NOOP("viewer::floydWindow", "A D mátrix (távolságok)")};
constexpr toolkit::UiText previous{"viewer::floydWindow",
                                   QT_TRANSLATE_NOOP("viewer::floydWindow", "Az „Előző” mátrix")};
constexpr toolkit::UiText controls{"viewer::floydWindow", QT_TRANSLATE_NOOP("viewer::floydWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::floydWindow", QT_TRANSLATE_NOOP("viewer::floydWindow", "Magyarázat")};
constexpr toolkit::UiText loops{"viewer::floydWindow", QT_TRANSLATE_NOOP("viewer::floydWindow", "k, i, j")};
// The three placeholders are filled in order with k, i and j through chained arg calls.
constexpr toolkit::UiText kijText{"viewer::floydWindow",
                                  QT_TRANSLATE_NOOP("viewer::floydWindow", "   k: %1   i: %2   j: %3")};
// Never shown: only measured in the constructor, so the k, i, j panel is wide enough for three
// three-digit numbers.
constexpr toolkit::UiText widestKij{"viewer::floydWindow",
                                    QT_TRANSLATE_NOOP("viewer::floydWindow", "   k: 100   i: 100   j: 100")};
constexpr toolkit::UiText everyComparison{"viewer::floydWindow",
                                          QT_TRANSLATE_NOOP("viewer::floydWindow", "Minden összehasonlítás")};
constexpr toolkit::UiText everyComparisonTip{
    "viewer::floydWindow",
    QT_TRANSLATE_NOOP("viewer::floydWindow", "Minden összehasonlításnál megáll (az if sornál), akkor is, ha az "
                                             "nem változtat semmin.")};
// %1 is filled with walk::FloydWarshall::maxEveryComparison when the box is disabled in
// prepareDisplays.
constexpr toolkit::UiText tooLargeTip{"viewer::floydWindow",
                                      QT_TRANSLATE_NOOP("viewer::floydWindow",
                                                        "Csak legfeljebb %1 szögpontú gráfon választható: ennél több "
                                                        "összehasonlításnál túl sok lenne a megállás.")};
constexpr toolkit::UiText
    memo{"viewer::floydWindow",
         QT_TRANSLATE_NOOP("viewer::floydWindow",
                           "Kezdetben D az élek hossza (az átlóban 0), Előző az élek kezdőpontja. "
                           "Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. "
                           "A végén két szögpontra kattintva megjelenik a köztük vezető legrövidebb út.")};
constexpr toolkit::UiText legendCell1{"viewer::floydWindow",
                                      QT_TRANSLATE_NOOP("viewer::floydWindow", "k sora és oszlopa")};
constexpr toolkit::UiText legendCell2{"viewer::floydWindow",
                                      QT_TRANSLATE_NOOP("viewer::floydWindow",
                                                        "D[i,k] és D[k,j], az összeadás két tagja")};
constexpr toolkit::UiText legendCell3{"viewer::floydWindow",
                                      QT_TRANSLATE_NOOP("viewer::floydWindow", "D[i,j], ha rövidebb út adódott")};
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing with k, i and j under
// it at the left, the two matrices beside them; the controls along the bottom.
FrameLayout windowLayout()
{
    // Caption, window position 140,50, client size 1016×710, then the panel places. Only the
    // eighth place, the k, i, j panel, is passed true.
    return {texts::caption,
            140,
            50,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 200, texts::algorithm, false},
             {367, 272, 317, 297, texts::distances, false},
             {691, 272, 317, 297, texts::previous, false},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false},
             {8, 479, 352, 90, texts::loops, true}},
            texts::memo,
            false,
            true};
}

// Column and row headers "1".."n"; for n = 3 gives "1","2","3", and n <= 0 gives an empty list.
QStringList numbers(int n)
{
    QStringList headers;
    for (int v = 1; v <= n; ++v)
        headers << QString::number(v);
    return headers;
}

} // namespace

// The grids and the check box must exist before prepareDisplays runs, since it shapes the grids
// and may change the box.
FloydWindow::FloydWindow(QWidget* parent) : WalkFrame(parent, windowLayout(), std::make_unique<walk::FloydWarshall>())
{
    distances = new NumberGrid;
    panel(VisitedPlace)->setContent(distances);
    previous = new NumberGrid;
    panel(OwnPlace)->setContent(previous);

    // Shows 0, 0, 0 until the first scene arrives.
    kij = new QLabel(texts::kijText.arg(0).arg(0).arg(0));
    kij->setFont(widgets::uiFont(20));
    kij->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    everyComparisonBox = new QCheckBox(texts::everyComparison);
    everyComparisonBox->setToolTip(texts::everyComparisonTip);
    connect(everyComparisonBox, &QCheckBox::toggled, this,
            widgets::guarded([this](bool on) { everyComparisonToggled(on); }));
    // k, i and j with the check box under them, on white.
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 8, 2);
    column->setSpacing(0);
    column->addWidget(kij, 1);
    column->addWidget(everyComparisonBox, 0, Qt::AlignRight);
    panel(SecondOwnPlace)->setContent(box);
    // The caption fits up to the largest vertex numbers.
    const int wide = QFontMetrics(kij->font()).horizontalAdvance(texts::widestKij) + 2 + 10;
    if (panel(SecondOwnPlace)->panelWidth() < wide)
        panel(SecondOwnPlace)->setPanelSize(wide, panel(SecondOwnPlace)->panelHeight());
    // Gives both grids their shape before the first scene is shown.
    prepareDisplays();
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::kLine, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::added, texts::legendCell2},
                           {LegendItem::Kind::Cell, cellStates::changed, texts::legendCell3}});
}

void FloydWindow::prepareDisplays()
{
    // Both grids are square, n×n, with the same headers on both axes.
    const QStringList headers = numbers(vertexCount());
    distances->setShape(headers, headers);
    previous->setShape(headers, headers);
    // Forgets the highlight of the previous graph, so highlight does not try to clear cells that
    // were painted for it.
    kShown_ = iShown_ = jShown_ = 0;
    // Every comparison only on a graph small enough for it.
    const bool small = vertexCount() <= walk::FloydWarshall::maxEveryComparison;
    // Unchecking before disabling emits toggled, which replaces a walk that pauses at every
    // comparison with one that does not.
    if (!small && everyComparisonBox->isChecked())
        everyComparisonBox->setChecked(false);
    everyComparisonBox->setEnabled(small);
    // A disabled box still shows its tooltip, which here gives the vertex limit.
    everyComparisonBox->setToolTip(small ? texts::everyComparisonTip
                                         : texts::tooLargeTip.arg(walk::FloydWarshall::maxEveryComparison));
}

void FloydWindow::everyComparisonToggled(bool on)
{
    // Only a real difference from the current walk's setting builds a new walk. A toggle that
    // matches the current walk keeps the run going.
    if (static_cast<const walk::FloydWarshall&>(walk()).everyComparison() != on)
        replaceWalk(std::make_unique<walk::FloydWarshall>(on));
}

// Paints both matrices identically. highlight(2,3,1): cell (3,1) gets updated; (3,2) and (2,1) get
// added; the rest of row 2 and column 2 get kLine; everything else gets white. With i = 0 only k's
// lines are marked, and with k = 0 nothing is marked.
void FloydWindow::highlight(int k, int i, int j)
{
    const int n = distances->rows();
    auto colour = [&](int row, int column) {
        if (i > 0 && row == i && column == j)
            return updated;
        if (k > 0 && i > 0 && ((row == i && column == k) || (row == k && column == j)))
            return added;
        if (k > 0 && (row == k || column == k))
            return kLine;
        return toolkit::clWhite;
    };
    // Indices outside 1..n are skipped, so 0 ("none") and out-of-range coordinates paint nothing.
    // The grids are 0-based, hence the -1.
    auto paint = [&](int row, int column) {
        if (row < 1 || row > n || column < 1 || column > n)
            return;
        const toolkit::Color c = colour(row, column);
        distances->setBackground(row - 1, column - 1, c);
        previous->setBackground(row - 1, column - 1, c);
    };
    // What was highlighted and what is to be: the rows and columns of both k, and both cells.
    for (int kk : {kShown_, k})
        if (kk > 0)
            for (int x = 1; x <= n; ++x) {
                paint(kk, x);
                paint(x, kk);
            }
    paint(iShown_, jShown_);
    paint(i, j);
    // Kept so the next call can clear exactly these cells.
    kShown_ = k;
    iShown_ = i;
    jShown_ = j;
}

void FloydWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::FloydWarshall;
    // Bounded by the grid's rows as well, so a scene with more vertices than the grid never writes
    // outside it.
    const int n = std::min(scene.vertexCount(), distances->rows());
    // Only the cells whose numbers differ from what is shown are written.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const std::int64_t d = FloydWarshall::distance(scene, i, j);
            // When whole is false, a number is written only if it differs from the previous scene.
            if (whole || d != FloydWarshall::distance(before, i, j))
                distances->setNumber(i - 1, j - 1, d);
            const int p = FloydWarshall::previous(scene, i, j);
            if (whole || p != FloydWarshall::previous(before, i, j))
                previous->setNumber(i - 1, j - 1, p < 0 ? walk::unset : p);
        }
    const int k = FloydWarshall::k(scene);
    const int i = FloydWarshall::i(scene);
    const int j = FloydWarshall::j(scene);
    // A whole repaint wipes every background and forgets the shown highlight, since highlight
    // clears only what it remembers.
    if (whole) {
        kShown_ = iShown_ = jShown_ = 0;
        for (int row = 1; row <= n; ++row)
            for (int column = 1; column <= n; ++column) {
                distances->setBackground(row - 1, column - 1, toolkit::clWhite);
                previous->setBackground(row - 1, column - 1, toolkit::clWhite);
            }
    }
    if (whole || k != kShown_ || i != iShown_ || j != jShown_) {
        highlight(k, i, j);
        // Flushing before showCell lets the grids scroll with their new contents in place.
        distances->flush();
        previous->flush();
        // The cell updated, or at a new k its diagonal cell, stays in view.
        const int row = i > 0 ? i : k;
        const int column = j > 0 ? j : k;
        if (row >= 1 && row <= n && column >= 1 && column <= n) {
            distances->showCell(row - 1, column - 1);
            previous->showCell(row - 1, column - 1);
        }
    }
    // Also covers number changes when the highlight stayed the same and the block above was
    // skipped.
    distances->flush();
    previous->flush();
    // The label is compared with the previous scene, not with kShown_, which highlight has just
    // overwritten.
    if (whole || k != FloydWarshall::k(before) || i != FloydWarshall::i(before) || j != FloydWarshall::j(before))
        kij->setText(texts::kijText.arg(k).arg(i).arg(j));
}

} // namespace viewer
