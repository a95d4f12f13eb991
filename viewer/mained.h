#pragma once
// The viewer's main window "Gráfok": the catalogue grid and the buttons that open the
// walkthroughs on the selected graph.
#include "graph/catalogue.h"
#include "graph/cataloguegrid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

class QApplication;

namespace viewer {

class TForm2;
class Tszel;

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

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void exitbuttClick();

private:
    // File name of the selected entry; throws toolkit::Error when there is none to open.
    QString selectedFile() const;
};

// Creates the windows in order, all hidden: the main window (which reads the catalogue as it is
// created), then the depth-first and then the breadth-first walkthrough window, owned by it.
std::unique_ptr<Tmained> createViewer();
// Creates the windows, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace viewer
