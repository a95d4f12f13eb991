#include "viewer/mained.h"

#include "toolkit/error.h"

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
} // namespace texts

Tmained::Tmained(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(texts::caption);
    grafok = new CatalogueGrid(this);
    grafok->setGeometry(16, 16, 489, 561);
    Label1 = new QLabel(texts::algorithms, this);
    Label1->setGeometry(512, 16, 80, 13);
    auto button = [this](const QString& caption, int top, bool enabled) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(512, top, 129, 22);
        b->setEnabled(enabled);
        return b;
    };
    Button1 = button(texts::depthFirst, 40, true);
    Button2 = button(texts::breadthFirst, 64, true);
    Button3 = button(texts::depth, 88, false);
    Button4 = button(texts::floyd, 112, false);
    Button5 = button(texts::dijkstra, 136, false);
    exitbutt = button(texts::exit, 552, true);
    setTabOrder(grafok, exitbutt);
    setTabOrder(exitbutt, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button2Click(); }));
    connect(exitbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { exitbuttClick(); }));
    resize(651, 613);
    move(155, 195);
    FormCreate();
}

void Tmained::FormCreate()
{
    toolkit::guard([this] { loadlist(*grafok); });
    grafok->selectGridRow(1);
}

void Tmained::Button1Click() {}

void Tmained::Button2Click() {}

void Tmained::exitbuttClick()
{
    close();
}

int run(QApplication& app)
{
    Tmained mained;
    mained.show();
    return app.exec();
}

} // namespace viewer
