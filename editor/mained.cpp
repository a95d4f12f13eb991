#include "editor/mained.h"

#include "toolkit/app.h"
#include "toolkit/error.h"

#include <QApplication>

namespace editor {

namespace texts {
const QString caption = QStringLiteral("Gráfok");
const QString newGraph = QStringLiteral("Új");
const QString modify = QStringLiteral("Módosít");
const QString remove = QStringLiteral("Töröl");
const QString exit = QStringLiteral("Kilép");
} // namespace texts

Tmained::Tmained(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(texts::caption);
    grafok = new CatalogueGrid(this);
    grafok->setGeometry(16, 16, 489, 561);
    auto button = [this](const QString& caption, int top, bool bold) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(512, top, 57, 22);
        b->setFont(toolkit::uiFont(11, bold));
        return b;
    };
    ujbutt = button(texts::newGraph, 16, true);
    modbutt = button(texts::modify, 44, true);
    delbutt = button(texts::remove, 72, true);
    exitbutt = button(texts::exit, 120, false);
    connect(ujbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { ujbuttClick(); }));
    connect(modbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { modbuttClick(); }));
    connect(delbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { delbuttClick(); }));
    connect(exitbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { exitbuttClick(); }));
    connect(grafok, &QTableWidget::cellDoubleClicked, this,
            toolkit::guarded([this](int, int) { grafokDblClick(); }));
    resize(578, 613);
    move(398, 391);
    FormCreate();
}

void Tmained::FormCreate()
{
    toolkit::guard([this] { loadlist(*grafok); });
    grafok->selectGridRow(1);
}

void Tmained::ujbuttClick() {}
void Tmained::modbuttClick() {}
void Tmained::grafokDblClick()
{
    modbuttClick();
}
void Tmained::delbuttClick() {}

void Tmained::exitbuttClick()
{
    savelist();
    close();
}

void Tmained::savelist()
{
    ::savelist(*grafok);
}

int run(QApplication& app)
{
    Tmained mained;
    mained.show();
    return app.exec();
}

} // namespace editor
