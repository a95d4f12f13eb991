#include "viewer/breadthfirstwindow.h"

#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/breadthfirst.h"
#include "widgets/app.h"

#include <QFontMetrics>

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Szélességi bejárás");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString seen = QStringLiteral("A \"Láttam\" tömb");
const QString queue = QStringLiteral("A várakozási sor");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString loop = QStringLiteral("i");
const QString widestLoop = QStringLiteral("   i: 100");
const QStringList memo = {
    QStringLiteral("A szélességi bejárás lényege az, hogy egy adott u csúcsból kiindulva bejárjuk a "),
    QStringLiteral("szomszédjait, majd a bejárt szomszédokat sorra vesszük, és bejárjuk minden szomszéd "),
    QStringLiteral("bejáratlan szomszédját, és így tovább. A Szélességi keresés megvalósításához szükség "),
    QStringLiteral("van egy várakozási sorra. Amiután ez lefutott, a statikusan lefoglalt várakozási sorban "),
    QStringLiteral("megmaradnak bejárási sorrendben a szögpontok.A Push és a Pop eljárások egy "),
    QStringLiteral("Szögpontnak a várakozási sorba való betevésére, illetve az abból való kivevésre "),
    QStringLiteral("szolgálnak. az a_sor_ures fuggvény visszaadja, hogy a várakozási sor üres-e."),
};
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
    queueGrid->setRowCountAll(3);
    queueGrid->setColCount(1);
    queueGrid->setDefaultColWidth(25);
    queueGrid->setDefaultRowHeight(20);
    queueGrid->setTabKeyNavigation(false);
    panel(OwnPlace)->setContent(queueGrid);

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
    if (panel(SecondOwnPlace)->panelWidth() < wide)
        panel(SecondOwnPlace)->setPanelSize(wide, panel(SecondOwnPlace)->panelHeight());
    addLegendPanel(*this, {});
}

void BreadthFirstWindow::prepareDisplays()
{
    const int n = vertexCount();
    queueGrid->setColCount(std::max(1, n));
    for (int p = 1; p <= n; ++p)
        queueGrid->setCell(p - 1, 0, QString::number(p));
    fitColumns(*queueGrid, 25, n);
}

void BreadthFirstWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::BreadthFirst;
    const int n = scene.vertexCount();
    for (int c = 0; c < n && c < queueGrid->colCount(); ++c)
        for (int row = 1; row <= 2; ++row) {
            const QString& cell = BreadthFirst::queueCell(scene, c, row);
            if (whole || cell != BreadthFirst::queueCell(before, c, row))
                queueGrid->setCell(c, row, cell);
        }
    if (whole || BreadthFirst::loopCaption(scene) != BreadthFirst::loopCaption(before))
        loopLabel->setText(BreadthFirst::loopCaption(scene));
}

} // namespace viewer
