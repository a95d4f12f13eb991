#pragma once
// The viewer's main window "Gráfok": the catalogue grid and the buttons that open the
// walkthroughs on the selected graph.
#include "graph/catalogue.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QApplication;

namespace viewer {

class Tmained : public QWidget {
public:
    explicit Tmained(QWidget* parent = nullptr);

    CatalogueGrid* grafok;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* exitbutt;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void exitbuttClick();
};

// Creates the windows in order, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace viewer
