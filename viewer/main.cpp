// bejaro: the walkthrough viewer.
#include "toolkit/app.h"
#include "viewer/mained.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    toolkit::setupApplication(app);
    return viewer::run(app);
}
