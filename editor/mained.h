#pragma once
// The editor's main window "Gráfok": the catalogue grid and the commands "Új", "Módosít",
// "Töröl" and "Kilép". Every change of the grid is written to the catalogue file at once.
#include "graph/catalogue.h"

#include <QPushButton>
#include <QWidget>

class QApplication;

namespace editor {

class Tmained : public QWidget {
public:
    explicit Tmained(QWidget* parent = nullptr);

    CatalogueGrid* grafok;
    QPushButton* ujbutt;
    QPushButton* modbutt;
    QPushButton* delbutt;
    QPushButton* exitbutt;

    void FormCreate();
    void ujbuttClick();
    void modbuttClick();
    void grafokDblClick();
    void delbuttClick();
    void exitbuttClick();
    void savelist();
};

// Creates the windows in order, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace editor
