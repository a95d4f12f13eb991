// szerkeszto: the graph editor.
#include "toolkit/app.h"
#include "editor/mained.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    toolkit::setupApplication(app);
    return editor::run(app);
}
