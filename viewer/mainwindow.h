#pragma once
// The viewer's main window "Gráfok": the catalogue grid and the buttons that open the
// walkthroughs on the selected graph: the two traversals, the three shortest-path algorithms, the
// two minimum spanning trees and the topological order.
#include "graph/catalogue.h"
#include "views/cataloguegrid.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <memory>

class QApplication;
namespace startup {
class LanguageChooser;
}

namespace viewer {

class DepthFirstWindow;
class BreadthFirstWindow;
class DijkstraWindow;
class FloydWindow;
class BellmanFordWindow;
class PrimWindow;
class KruskalWindow;
class TopologicalOrderWindow;
class WalkFrame;

class ViewerMainWindow : public QWidget {
public:
    explicit ViewerMainWindow(QWidget* parent = nullptr);
    ~ViewerMainWindow() override;

    // The catalogue's entries; the grid shows them.
    graph::Catalogue catalogue;
    views::CatalogueGrid* catalogueGrid;
    QLabel* algorithmsLabel;
    QPushButton* depthFirstButton;
    QPushButton* breadthFirstButton;
    QPushButton* floydButton;
    QPushButton* dijkstraButton;
    QPushButton* bellmanFordButton;
    QPushButton* primButton;
    QPushButton* kruskalButton;
    QPushButton* topologicalOrderButton;
    QPushButton* exitButton;
    startup::LanguageChooser* languageChooser;

    // The walkthrough windows the buttons open, each made when it is first asked for (the button
    // asks after the selected row is found good) and kept, hidden, for later openings.
    DepthFirstWindow* depthFirstWindow();
    BreadthFirstWindow* breadthFirstWindow();
    FloydWindow* floydWindow();
    DijkstraWindow* dijkstraWindow();
    BellmanFordWindow* bellmanFordWindow();
    PrimWindow* primWindow();
    KruskalWindow* kruskalWindow();
    TopologicalOrderWindow* topologicalOrderWindow();
    // The walkthrough windows made so far, in the order they were made.
    QList<WalkFrame*> madeWindows() const;

    void readCatalogue();
    void openDepthFirst();
    void openBreadthFirst();
    void openFloyd();
    void openDijkstra();
    void openBellmanFord();
    void openPrim();
    void openKruskal();
    void openTopologicalOrder();
    void exitClicked();

protected:
    // The window opens inside the available area of its screen.
    void showEvent(QShowEvent* event) override;

private:
    // File name of the selected entry; throws toolkit::Error when there is none to open, or when
    // it does not name a graph file of the working folder.
    QString selectedFile() const;
    // Opens the walkthrough window on the selected entry's file, modally; the window is made
    // only when there is a file to open.
    template <class Window>
    void open(Window* (ViewerMainWindow::*window)());
    template <class Window>
    Window* made(Window*& slot);

    DepthFirstWindow* depthFirstWindow_ = nullptr;
    BreadthFirstWindow* breadthFirstWindow_ = nullptr;
    FloydWindow* floydWindow_ = nullptr;
    DijkstraWindow* dijkstraWindow_ = nullptr;
    BellmanFordWindow* bellmanFordWindow_ = nullptr;
    PrimWindow* primWindow_ = nullptr;
    KruskalWindow* kruskalWindow_ = nullptr;
    TopologicalOrderWindow* topologicalOrderWindow_ = nullptr;
};

// Creates the main window, hidden, which reads the catalogue as it is created; the walkthrough
// windows come when they are first opened.
std::unique_ptr<ViewerMainWindow> createViewer();
// Creates the windows, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace viewer
