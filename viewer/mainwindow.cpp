#include "viewer/mainwindow.h"

#include "graph/filenames.h"
#include "toolkit/error.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "widgets/guard.h"
#include "widgets/message.h"

#include <QApplication>

namespace viewer {

namespace texts {
const QString caption = QStringLiteral("Gráfok");
const QString algorithms = QStringLiteral("Algoritmusok:");
const QString depthFirst = QStringLiteral("Mélységi Bejárás");
const QString breadthFirst = QStringLiteral("Szélességi Bejárás");
const QString depth = QStringLiteral("Depth Bejárás");
const QString floyd = QStringLiteral("Floyd-Warshall algoritmus");
const QString dijkstra = QStringLiteral("Dijkstra algoritmus");
const QString exit = QStringLiteral("Kilépés");
const QString noEntry = QStringLiteral("A gráfok listája üres: nincs megnyitható gráf.");
const QString noSelection = QStringLiteral("Nincs kiválasztott gráf: kérem válasszon ki egy sort a listából.");
const QString noFileName =
    QStringLiteral("A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.");
} // namespace texts

ViewerMainWindow::ViewerMainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(texts::caption);
    catalogueGrid = new views::CatalogueGrid(this);
    catalogueGrid->setGeometry(16, 16, 489, 561);
    catalogueGrid->setCatalogue(&catalogue);
    algorithmsLabel = new QLabel(texts::algorithms, this);
    algorithmsLabel->setGeometry(512, 16, 80, 13);
    auto button = [this](const QString& caption, int top, bool enabled) {
        auto* b = new QPushButton(caption, this);
        // 135 rather than 129 pixels wide: the substitute face is wider than the classic one and
        // "Floyd-Warshall algoritmus" would be cut off.
        b->setGeometry(512, top, 135, 22);
        b->setEnabled(enabled);
        return b;
    };
    depthFirstButton = button(texts::depthFirst, 40, true);
    breadthFirstButton = button(texts::breadthFirst, 64, true);
    placeholderButton = button(texts::depth, 88, false);
    floydButton = button(texts::floyd, 112, true);
    dijkstraButton = button(texts::dijkstra, 136, true);
    exitButton = button(texts::exit, 552, true);
    setTabOrder(catalogueGrid, exitButton);
    setTabOrder(exitButton, depthFirstButton);
    setTabOrder(depthFirstButton, breadthFirstButton);
    setTabOrder(breadthFirstButton, placeholderButton);
    setTabOrder(placeholderButton, floydButton);
    setTabOrder(floydButton, dijkstraButton);
    connect(depthFirstButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openDepthFirst(); }));
    connect(breadthFirstButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openBreadthFirst(); }));
    connect(floydButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openFloyd(); }));
    connect(dijkstraButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { openDijkstra(); }));
    connect(exitButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { exitClicked(); }));
    resize(651, 613);
    move(155, 195);
    readCatalogue();
}

ViewerMainWindow::~ViewerMainWindow()
{
    catalogueGrid->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

void ViewerMainWindow::readCatalogue()
{
    widgets::guard([this] {
        const QString message = catalogue.loadAtStart().message;
        if (!message.isEmpty())
            widgets::showMessage(message);
    });
    catalogueGrid->selectGridRow(1);
}

QString ViewerMainWindow::selectedFile() const
{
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

void ViewerMainWindow::open(WalkFrame* window)
{
    if (window)
        window->openOn(selectedFile());
}

void ViewerMainWindow::openDepthFirst()
{
    open(depthFirstWindow);
}

void ViewerMainWindow::openBreadthFirst()
{
    open(breadthFirstWindow);
}

void ViewerMainWindow::openFloyd()
{
    open(floydWindow);
}

void ViewerMainWindow::openDijkstra()
{
    open(dijkstraWindow);
}

void ViewerMainWindow::exitClicked()
{
    close();
}

std::unique_ptr<ViewerMainWindow> createViewer()
{
    auto mainWindow = std::make_unique<ViewerMainWindow>(); // reads the catalogue as it is created
    mainWindow->depthFirstWindow = new DepthFirstWindow(mainWindow.get());
    mainWindow->breadthFirstWindow = new BreadthFirstWindow(mainWindow.get());
    mainWindow->floydWindow = new FloydWindow(mainWindow.get());
    mainWindow->dijkstraWindow = new DijkstraWindow(mainWindow.get());
    return mainWindow;
}

int run(QApplication& app)
{
    const std::unique_ptr<ViewerMainWindow> mainWindow = createViewer();
    mainWindow->show();
    return app.exec();
}

} // namespace viewer
