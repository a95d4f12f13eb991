/*
 * Sets up and refreshes the depth-first walkthrough window on top of WalkFrame, which gets the
 * layout below and owns a fresh walk::DepthFirst. The constructor puts a list of the stack lines
 * into one panel and a white-on-black output label into another. On each step showOwn brings the
 * list in step with the scene, editing, appending and deleting items so that only lines that
 * change are touched, and keeps the last stack line scrolled into view. The output label is
 * rewritten only when the output differs from the previous scene's, or on a whole redraw.
 */
#include "viewer/depthfirstwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/palette.h"
#include "walk/depthfirst.h"
#include "widgets/app.h"

#include <QListWidgetItem>

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::depthfirstWindow",
                                  QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Mélységi bejárás")};
constexpr toolkit::UiText graph{"viewer::depthfirstWindow", QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::depthfirstWindow",
                                 QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::depthfirstWindow",
                                    QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Az algoritmus")};
constexpr toolkit::UiText seen{"viewer::depthfirstWindow",
                               QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "A „Láttam” tömb")};
constexpr toolkit::UiText stack{"viewer::depthfirstWindow", QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Verem")};
constexpr toolkit::UiText controls{"viewer::depthfirstWindow",
                                   QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::depthfirstWindow",
                                      QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Magyarázat")};
constexpr toolkit::UiText output{"viewer::depthfirstWindow", QT_TRANSLATE_NOOP("viewer::depthfirstWindow", "Kimenet:")};
constexpr toolkit::UiText
    memo{"viewer::depthfirstWindow",
         QT_TRANSLATE_NOOP(
             "viewer::depthfirstWindow",
             "A mélységi bejárás lényege, hogy egy adott szögpontból kiindulva igyekszik a legtávolabbi szögponthoz, a "
             "„legmélyebbre” eljutni. A Bejár_Mélységben eljárás sorra megvizsgálja a Szögpont összes élét, és az első "
             "olyan él mentén, amely egy még nem látott i szögponthoz vezet, továbblép az i szögpontba, ahonnan újabb "
             "éleket és még nem látott szögpontokat keres. Ha nem talál, visszalép az előző szögpontba, és annak egy "
             "újabb, még nem látott szomszédját keresi meg.")};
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

    // The label starts from the walk's empty output, before any step is shown.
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
    // The vertex count bounds how many stack lines are read, and reading stops at the first empty
    // line.
    const int n = scene.vertexCount();
    // The stack's lines: only those that differ from what the list shows are written.
    bool stackChanged = false;
    for (int k = 0; k < n; ++k) {
        const QString& line = scene.text(k);
        if (line.isEmpty())
            break;
        // Items the list already has are edited in place, and only when the line differs from the
        // previous scene's or the redraw is whole; lines past the list's end are appended.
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
    // The list is cut down to the count stackLines gives; with 3 items and 2 lines, the third item
    // is taken out and freed.
    const int lines = int(DepthFirst::stackLines(scene).size());
    while (stackList->count() > lines) {
        // takeItem hands the item back without deleting it, so it is deleted here.
        delete stackList->takeItem(stackList->count() - 1);
        stackChanged = true;
    }
    // The innermost call stays in view however deep the recursion goes.
    if (stackChanged && lines > 0) {
        // The list lays its items out later; the scroll range must know them now.
        stackList->doItemsLayout();
        // The last stack line is scrolled to; with no lines nothing is scrolled.
        stackList->scrollToItem(stackList->item(lines - 1));
    }
    // The output is compared with the previous scene's before the label is rewritten.
    if (whole || DepthFirst::output(scene) != DepthFirst::output(before))
        outputLabel->setText(DepthFirst::output(scene));
}

} // namespace viewer
