// szerkeszto: the graph editor.
#include "editor/cli.h"
#include "editor/mained.h"
#include "toolkit/app.h"
#include "toolkit/files.h"

#include <QApplication>

int main(int argc, char** argv)
{
    toolkit::ignoreFileSizeSignal();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (editor::wantsCommandLine(arguments))
        return editor::runCommandLine(argc, argv);
    QApplication app(argc, argv);
    toolkit::setupApplication(app);
    return editor::run(app);
}
