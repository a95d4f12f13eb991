#include "viewer/depthfirstwindow.h"

#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/depthfirst.h"
#include "widgets/app.h"

#include <QListWidgetItem>

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Mélységi bejárás");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString seen = QStringLiteral("A \"Láttam\" tömb");
const QString stack = QStringLiteral("Verem");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString output = QStringLiteral("Kimenet:");
const QStringList memo = {
    QStringLiteral("A mélységi bejárás lényege az, hogy adott "),
    QStringLiteral("csúcsból kiindulva igyekszünk a legtávolabbi "),
    QStringLiteral("csúcshoz, a \"legmélyebbre\" elérni. A mélységi "),
    QStringLiteral("keresés az u csúcshoz tartozó összes élt "),
    QStringLiteral("megvizsgálja, és az elsö megtalált él mentén, mely "),
    QStringLiteral("egy fel nem derített v csúcshoz vezet, eljut a v "),
    QStringLiteral("csúcshoz, ahonnan újabb éleket és fel nem "),
    QStringLiteral("derített csúcsokat keres. Ha nem talál, akkor "),
    QStringLiteral("visszalép az elözö csúcsra és az utóbbi csúcs egy "),
    QStringLiteral("újabb, fel nem derített szomszédját keresi meg."),
};
} // namespace texts

// The panels where they always were; the controls' panel is a strip along the bottom, where
// its controls have room, and the listing as wide as its longest line.
FrameLayout windowLayout()
{
    return {texts::caption,
            174,
            145,
            760,
            640,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 369, 257, texts::matrix, false},
             {8, 384, 265, 148, texts::algorithm, false},
             {280, 440, 473, 92, texts::seen, false},
             {280, 272, 217, 161, texts::stack, false},
             {8, 540, 745, 92, texts::controls, false},
             {504, 272, 249, 161, texts::explanation, false},
             {8, 336, 265, 42, texts::output, true}},
            texts::memo};
}

} // namespace

DepthFirstWindow::DepthFirstWindow(QWidget* parent)
    : WalkFrame(parent, windowLayout(), std::make_unique<walk::DepthFirst>())
{
    stackList = new ListBox(13);
    panel(OwnPlace)->setContent(stackList);

    outputLabel = new QLabel(walk::DepthFirst::emptyOutput());
    outputLabel->setFont(widgets::uiFont(13));
    outputLabel->setAutoFillBackground(true);
    QPalette palette = outputLabel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    outputLabel->setPalette(palette);
    outputLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel(SecondOwnPlace)->setContent(outputLabel);
    addLegendPanel(*this, {});
}

void DepthFirstWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::DepthFirst;
    const int n = scene.vertexCount();
    // The stack's lines: only those that differ from what the list shows are written.
    bool stackChanged = false;
    for (int k = 0; k < n; ++k) {
        const QString& line = scene.text(k);
        if (line.isEmpty())
            break;
        if (k < stackList->count()) {
            if (whole || line != before.text(k)) {
                stackList->item(k)->setText(line);
                stackChanged = true;
            }
        } else {
            stackList->addItem(line);
            stackChanged = true;
        }
    }
    const int lines = int(DepthFirst::stackLines(scene).size());
    while (stackList->count() > lines) {
        delete stackList->takeItem(stackList->count() - 1);
        stackChanged = true;
    }
    // The innermost call stays in view however deep the recursion goes.
    if (stackChanged && lines > 0) {
        // The list lays its items out later; the scroll range must know them now.
        stackList->doItemsLayout();
        stackList->scrollToItem(stackList->item(lines - 1));
    }
    if (whole || DepthFirst::output(scene) != DepthFirst::output(before))
        outputLabel->setText(DepthFirst::output(scene));
}

} // namespace viewer
