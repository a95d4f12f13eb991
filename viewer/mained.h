#pragma once
// The viewer's main window "Gráfok": the catalogue grid and the buttons that open the
// walkthroughs on the selected graph: the two traversals and the two shortest-path algorithms.
#include "graph/catalogue.h"
#include "views/cataloguegrid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

class QApplication;

namespace viewer {

class TForm2;
class Tszel;
class DijkstraWindow;
class FloydWindow;
class WalkFrame;

class Tmained : public QWidget {
public:
    explicit Tmained(QWidget* parent = nullptr);
    ~Tmained() override;

    // The catalogue's entries; the grid shows them.
    Catalogue catalogue;
    CatalogueGrid* grafok;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* exitbutt;

    // The walkthrough windows the buttons open; created after the main window.
    TForm2* Form2 = nullptr;
    Tszel* szel = nullptr;
    FloydWindow* floyd = nullptr;
    DijkstraWindow* dijkstra = nullptr;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void exitbuttClick();

private:
    // File name of the selected entry; throws toolkit::Error when there is none to open, or when
    // it does not name a graph file of the working folder.
    QString selectedFile() const;
    // Opens the walkthrough window on the selected entry's file, modally.
    void open(WalkFrame* window);
};

// Creates the windows in order, all hidden: the main window (which reads the catalogue as it is
// created), then the depth-first, the breadth-first, the Floyd-Warshall and the Dijkstra
// walkthrough window, owned by it.
std::unique_ptr<Tmained> createViewer();
// Creates the windows, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace viewer
