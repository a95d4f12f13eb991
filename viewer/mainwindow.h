#pragma once
// The viewer's main window "Gráfok": the catalogue grid and the buttons that open the
// walkthroughs on the selected graph: the two traversals, the three shortest-path algorithms, the
// two minimum spanning trees and the topological order.
#include "graph/catalogue.h"
#include "views/cataloguegrid.h"

#include <QLabel>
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

    // The walkthrough windows the buttons open; created after the main window.
    DepthFirstWindow* depthFirstWindow = nullptr;
    BreadthFirstWindow* breadthFirstWindow = nullptr;
    FloydWindow* floydWindow = nullptr;
    DijkstraWindow* dijkstraWindow = nullptr;
    BellmanFordWindow* bellmanFordWindow = nullptr;
    PrimWindow* primWindow = nullptr;
    KruskalWindow* kruskalWindow = nullptr;
    TopologicalOrderWindow* topologicalOrderWindow = nullptr;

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

private:
    // File name of the selected entry; throws toolkit::Error when there is none to open, or when
    // it does not name a graph file of the working folder.
    QString selectedFile() const;
    // Opens the walkthrough window on the selected entry's file, modally.
    void open(WalkFrame* window);
};

// Creates the windows in order, all hidden: the main window (which reads the catalogue as it is
// created), then the depth-first, the breadth-first, the Floyd-Warshall, the Dijkstra, the
// Bellman-Ford, the Prim, the Kruskal and the topological order walkthrough window, owned by it.
std::unique_ptr<ViewerMainWindow> createViewer();
// Creates the windows, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace viewer
