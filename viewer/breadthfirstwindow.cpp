/*
 * Sets up and refreshes the breadth-first walkthrough window on top of WalkFrame, which gets the
 * layout below and owns a fresh walk::BreadthFirst. The constructor fills one panel with a string
 * grid for the queue and another with a large label for the loop variable, widening that panel
 * when the widest caption would not fit. prepareDisplays gives the grid one column per vertex,
 * numbered in the header row. On each step showOwn copies the queue's two rows and the caption
 * from the scene, writing only what differs from the scene before unless `whole` is set.
 */
#include "viewer/breadthfirstwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/breadthfirst.h"
#include "widgets/app.h"

#include <QFontMetrics>

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::breadthfirstWindow",
                                  QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "Szélességi bejárás")};
constexpr toolkit::UiText graph{"viewer::breadthfirstWindow",
                                QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::breadthfirstWindow",
                                 QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::breadthfirstWindow",
                                    QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "Az algoritmus")};
constexpr toolkit::UiText seen{"viewer::breadthfirstWindow",
                               QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "A „Láttam” tömb")};
constexpr toolkit::UiText queue{"viewer::breadthfirstWindow",
                                QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "A várakozási sor")};
constexpr toolkit::UiText controls{"viewer::breadthfirstWindow",
                                   QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::breadthfirstWindow",
                                      QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "Magyarázat")};
constexpr toolkit::UiText loop{"viewer::breadthfirstWindow", QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "i")};
constexpr toolkit::UiText widestLoop{"viewer::breadthfirstWindow",
                                     QT_TRANSLATE_NOOP("viewer::breadthfirstWindow", "   i: 100")};
constexpr toolkit::UiText memo{
    "viewer::breadthfirstWindow",
    QT_TRANSLATE_NOOP(
        "viewer::breadthfirstWindow",
        "A szélességi bejárás lényege, hogy egy adott szögpontból kiindulva először annak minden szomszédját járja be, "
        "majd sorra veszi a bejárt szomszédokat, és bejárja mindegyiknek a még be nem járt szomszédait, és így tovább. "
        "Ehhez egy várakozási sorra van szükség. Miután az eljárás lefutott, a statikusan lefoglalt várakozási sorban "
        "bejárási sorrendben megmaradnak a szögpontok. A Push eljárás egy szögpontot tesz be a várakozási sorba, a Pop "
        "pedig kiveszi belőle a következőt. Az a_sor_ures függvény megadja, hogy a várakozási sor üres-e.")};
} // namespace texts

// The panels where they always were, but: the listing is as wide as its longest line, so the
// panels right of it start 13 pixels further right (their right edges stay); the "i" panel is
// as wide as "   i: 100"; the controls' panel is a strip along the bottom.
FrameLayout windowLayout()
{
    return {texts::caption,
            263,
            123,
            766,
            716,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 369, 257, texts::matrix, false},
             {8, 272, 297, 201, texts::algorithm, false},
             {325, 400, 428, 92, texts::seen, false},
             {325, 496, 428, 113, texts::queue, true},
             {8, 616, 745, 92, texts::controls, false},
             {325, 272, 428, 121, texts::explanation, false},
             {136, 488, 65, 57, texts::loop, true}},
            texts::memo};
}

} // namespace

BreadthFirstWindow::BreadthFirstWindow(QWidget* parent)
    : WalkFrame(parent, windowLayout(), std::make_unique<walk::BreadthFirst>())
{
    queueGrid = new widgets::StringGrid;
    queueGrid->setFixedCols(0);
    queueGrid->setFixedRows(1);
    // One fixed header row and two rows under it, rows 1 and 2, which showOwn fills; the single
    // column becomes one per vertex in prepareDisplays.
    queueGrid->setRowCountAll(3);
    queueGrid->setColCount(1);
    queueGrid->setDefaultColWidth(25);
    queueGrid->setDefaultRowHeight(20);
    // Tab is not used to move between the grid's cells.
    queueGrid->setTabKeyNavigation(false);
    panel(OwnPlace)->setContent(queueGrid);

    // The label starts from the walk's empty caption, before any step is shown.
    loopLabel = new QLabel(walk::BreadthFirst::emptyLoopCaption());
    loopLabel->setFont(widgets::uiFont(20));
    loopLabel->setAutoFillBackground(true);
    QPalette palette = loopLabel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    loopLabel->setPalette(palette);
    loopLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel(SecondOwnPlace)->setContent(loopLabel);
    // The caption fits up to the largest vertex number.
    const int wide = QFontMetrics(loopLabel->font()).horizontalAdvance(texts::widestLoop) + 2 + 6;
    // The panel is only ever widened: the width of "   i: 100" in the label's font plus a small
    // fixed margin replaces a narrower width, and the height stays.
    if (panel(SecondOwnPlace)->panelWidth() < wide)
        panel(SecondOwnPlace)->setPanelSize(wide, panel(SecondOwnPlace)->panelHeight());
    // The legend gets no items of this window's own.
    addLegendPanel(*this, {});
}

void BreadthFirstWindow::prepareDisplays()
{
    const int n = vertexCount();
    // With no vertices the grid keeps one column rather than none.
    queueGrid->setColCount(std::max(1, n));
    // The header cells hold queue positions 1 to n; setCell takes the column first, then the row.
    for (int p = 1; p <= n; ++p)
        queueGrid->setCell(p - 1, 0, QString::number(p));
    // fitColumns gets the same 25 as the default column width set in the constructor.
    fitColumns(*queueGrid, 25, n);
}

void BreadthFirstWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::BreadthFirst;
    const int n = scene.vertexCount();
    // Both the scene's vertex count and the grid's column count bound the loop, so a scene larger
    // than the prepared grid writes no cell past the last column; rows 1 and 2 are the ones under
    // the header.
    for (int c = 0; c < n && c < queueGrid->colCount(); ++c)
        for (int row = 1; row <= 2; ++row) {
            const QString& cell = BreadthFirst::queueCell(scene, c, row);
            if (whole || cell != BreadthFirst::queueCell(before, c, row))
                queueGrid->setCell(c, row, cell);
        }
    // The caption is compared with the previous scene's, so an unchanged i leaves the label
    // untouched.
    if (whole || BreadthFirst::loopCaption(scene) != BreadthFirst::loopCaption(before))
        loopLabel->setText(BreadthFirst::loopCaption(scene));
}

} // namespace viewer
