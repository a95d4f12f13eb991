/*
 * The viewer's main window: the catalogue grid, a column of eight algorithm buttons, an exit
 * button and a language chooser. Each button calls open with a pointer to a getter. The getter
 * uses made, which creates the walkthrough window as a child on first use and returns the same one
 * afterwards. open validates the selection through selectedFile before the getter runs.
 * madeWindows collects the walkthrough windows made so far from the children.
 */
#include "viewer/mainwindow.h"

#include "startup/languagechooser.h"

#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/uitext.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "widgets/guard.h"
#include "widgets/message.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QShowEvent>
#include <algorithm>

namespace viewer {

namespace texts {
constexpr toolkit::UiText caption{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Gráfbejáró – Gráfok")};
constexpr toolkit::UiText algorithms{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Algoritmusok:")};
constexpr toolkit::UiText depthFirst{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Mélységi bejárás")};
constexpr toolkit::UiText breadthFirst{"viewer::mainWindow",
                                       QT_TRANSLATE_NOOP("viewer::mainWindow", "Szélességi bejárás")};
constexpr toolkit::UiText floyd{"viewer::mainWindow",
                                QT_TRANSLATE_NOOP("viewer::mainWindow", "Floyd–Warshall-algoritmus")};
constexpr toolkit::UiText dijkstra{"viewer::mainWindow",
                                   QT_TRANSLATE_NOOP("viewer::mainWindow", "Dijkstra-algoritmus")};
constexpr toolkit::UiText bellmanFord{"viewer::mainWindow",
                                      QT_TRANSLATE_NOOP("viewer::mainWindow", "Bellman–Ford-algoritmus")};
constexpr toolkit::UiText prim{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Prim-algoritmus")};
constexpr toolkit::UiText kruskal{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Kruskal-algoritmus")};
constexpr toolkit::UiText topologicalOrder{"viewer::mainWindow",
                                           QT_TRANSLATE_NOOP("viewer::mainWindow", "Topologikus rendezés")};
constexpr toolkit::UiText exit{"viewer::mainWindow", QT_TRANSLATE_NOOP("viewer::mainWindow", "Kilépés")};
constexpr toolkit::UiText noEntry{"viewer::mainWindow",
                                  QT_TRANSLATE_NOOP("viewer::mainWindow",
                                                    "A gráfok listája üres: nincs megnyitható gráf.")};
constexpr toolkit::UiText noSelection{"viewer::mainWindow",
                                      QT_TRANSLATE_NOOP("viewer::mainWindow",
                                                        "Nincs kiválasztott gráf: válasszon ki egy sort a listából.")};
constexpr toolkit::UiText
    noFileName{"viewer::mainWindow",
               QT_TRANSLATE_NOOP("viewer::mainWindow",
                                 "A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.")};
} // namespace texts

ViewerMainWindow::ViewerMainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(texts::caption);
    catalogueGrid = new views::CatalogueGrid(this);
    catalogueGrid->setGeometry(16, 16, 489, 561);
    catalogueGrid->setCatalogue(&catalogue);
    algorithmsLabel = new QLabel(texts::algorithms, this);
    algorithmsLabel->setGeometry(512, 16, 80, 13);
    // One column of buttons, 24 pixels apart, as wide as the widest caption needs (at least 135
    // pixels: the substitute face is wider than the classic one).
    const QStringList captions = {texts::depthFirst, texts::breadthFirst,     texts::floyd,
                                  texts::dijkstra,   texts::bellmanFord,      texts::prim,
                                  texts::kruskal,    texts::topologicalOrder, texts::exit};
    // The width is the wider of 135 and the widest caption plus 16. A caption measuring 150 pixels
    // gives 166.
    int buttonWidth = 135;
    for (const QString& caption : captions)
        buttonWidth = std::max(buttonWidth, fontMetrics().horizontalAdvance(caption) + 16);
    auto button = [this, buttonWidth](const QString& caption, int top) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(512, top, buttonWidth, 22);
        return b;
    };
    // The algorithm buttons are 24 pixels apart, from top 40 down to 208; exit sits apart at 552.
    depthFirstButton = button(texts::depthFirst, 40);
    breadthFirstButton = button(texts::breadthFirst, 64);
    floydButton = button(texts::floyd, 88);
    dijkstraButton = button(texts::dijkstra, 112);
    bellmanFordButton = button(texts::bellmanFord, 136);
    primButton = button(texts::prim, 160);
    kruskalButton = button(texts::kruskal, 184);
    topologicalOrderButton = button(texts::topologicalOrder, 208);
    exitButton = button(texts::exit, 552);
    setTabOrder(catalogueGrid, exitButton);
    // The loop links each widget to the next, so tab goes from the grid to exit, then down the
    // algorithm buttons and on to the language chooser.
    const QList<QWidget*> column = {exitButton,  depthFirstButton, breadthFirstButton,
                                    floydButton, dijkstraButton,   bellmanFordButton,
                                    primButton,  kruskalButton,    topologicalOrderButton};
    for (qsizetype i = 1; i < column.size(); ++i)
        setTabOrder(column[i - 1], column[i]);
    connect(depthFirstButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openDepthFirst(); }));
    connect(breadthFirstButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openBreadthFirst(); }));
    connect(floydButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openFloyd(); }));
    connect(dijkstraButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openDijkstra(); }));
    connect(bellmanFordButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openBellmanFord(); }));
    connect(primButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openPrim(); }));
    connect(kruskalButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openKruskal(); }));
    connect(topologicalOrderButton, &QPushButton::clicked, this,
            widgets::guarded([this](bool) { openTopologicalOrder(); }));
    connect(exitButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { exitClicked(); }));
    // The interface's language, below the algorithms.
    languageChooser = new startup::LanguageChooser(this);
    // Placed at top 524, which leaves 6 pixels above the exit button at 552.
    languageChooser->setGeometry(512, 524, buttonWidth, 22);
    setTabOrder(topologicalOrderButton, languageChooser);
    // The window ends 4 pixels right of the button column.
    resize(512 + buttonWidth + 4, 613);
    move(155, 195);
    // The catalogue is read while the window is built, before it is shown.
    readCatalogue();
}

ViewerMainWindow::~ViewerMainWindow()
{
    catalogueGrid->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

void ViewerMainWindow::showEvent(QShowEvent* event)
{
    // Only shows the program itself causes, and not those coming from the window system, refit the
    // window to the screen.
    if (!event->spontaneous())
        widgets::fitToScreen(*this);
    QWidget::showEvent(event);
}

void ViewerMainWindow::readCatalogue()
{
    widgets::guard([this] {
        // Loading goes through widgets::guard; only a non-empty message from the load is shown.
        const QString message = catalogue.loadAtStart().message;
        if (!message.isEmpty())
            widgets::showMessage(message);
    });
    // The first row is selected after loading, whatever the load reported.
    catalogueGrid->selectGridRow(1);
}

QString ViewerMainWindow::selectedFile() const
{
    // The checks run in order: an empty catalogue, no selected row (0 or less), an entry without a
    // file name, and then the file-name check, which may also throw.
    if (catalogue.count() <= 0)
        throw toolkit::Error(texts::noEntry);
    const int row = catalogueGrid->selectedEntry();
    if (row <= 0)
        throw toolkit::Error(texts::noSelection);
    const graph::CatalogueEntry& entry = catalogue.entry(row);
    if (entry.file.isEmpty())
        throw toolkit::Error(texts::noFileName);
    // Only a graph file of the working folder is opened.
    graph::checkGraphFileName(entry.name, entry.file);
    return entry.file;
}

template <class Window>
Window* ViewerMainWindow::made(Window*& slot)
{
    // Creates the window with this as parent on the first call and stores it in the slot. Later
    // calls return the same window.
    if (!slot)
        slot = new Window(this);
    return slot;
}

template <class Window>
void ViewerMainWindow::open(Window* (ViewerMainWindow::*window)())
{
    // The file is checked first, so an invalid selection throws before a walkthrough window is
    // created.
    const QString fileName = selectedFile();
    (this->*window)()->openOn(fileName);
}

DepthFirstWindow* ViewerMainWindow::depthFirstWindow()
{
    return made(depthFirstWindow_);
}

BreadthFirstWindow* ViewerMainWindow::breadthFirstWindow()
{
    return made(breadthFirstWindow_);
}

FloydWindow* ViewerMainWindow::floydWindow()
{
    return made(floydWindow_);
}

DijkstraWindow* ViewerMainWindow::dijkstraWindow()
{
    return made(dijkstraWindow_);
}

BellmanFordWindow* ViewerMainWindow::bellmanFordWindow()
{
    return made(bellmanFordWindow_);
}

PrimWindow* ViewerMainWindow::primWindow()
{
    return made(primWindow_);
}

KruskalWindow* ViewerMainWindow::kruskalWindow()
{
    return made(kruskalWindow_);
}

TopologicalOrderWindow* ViewerMainWindow::topologicalOrderWindow()
{
    return made(topologicalOrderWindow_);
}

QList<WalkFrame*> ViewerMainWindow::madeWindows() const
{
    QList<WalkFrame*> windows;
    // Only direct children that are WalkFrames are collected, in the order children() lists them.
    // Windows not yet made are therefore absent.
    for (QObject* child : children())
        if (auto* window = dynamic_cast<WalkFrame*>(child))
            windows << window;
    return windows;
}

void ViewerMainWindow::openDepthFirst()
{
    open(&ViewerMainWindow::depthFirstWindow);
}

void ViewerMainWindow::openBreadthFirst()
{
    open(&ViewerMainWindow::breadthFirstWindow);
}

void ViewerMainWindow::openFloyd()
{
    open(&ViewerMainWindow::floydWindow);
}

void ViewerMainWindow::openDijkstra()
{
    open(&ViewerMainWindow::dijkstraWindow);
}

void ViewerMainWindow::openBellmanFord()
{
    open(&ViewerMainWindow::bellmanFordWindow);
}

void ViewerMainWindow::openPrim()
{
    open(&ViewerMainWindow::primWindow);
}

void ViewerMainWindow::openKruskal()
{
    open(&ViewerMainWindow::kruskalWindow);
}

void ViewerMainWindow::openTopologicalOrder()
{
    open(&ViewerMainWindow::topologicalOrderWindow);
}

void ViewerMainWindow::exitClicked()
{
    close();
}

std::unique_ptr<ViewerMainWindow> createViewer()
{
    // Only the main window is made here; the walkthrough windows follow on first use.
    return std::make_unique<ViewerMainWindow>(); // reads the catalogue as it is created
}

int run(QApplication& app)
{
    const std::unique_ptr<ViewerMainWindow> mainWindow = createViewer();
    mainWindow->show();
    return app.exec();
}

} // namespace viewer
