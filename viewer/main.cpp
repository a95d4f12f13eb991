// bejaro: the walkthrough viewer.
#include "toolkit/app.h"
#include "viewer/commandline.h"
#include "viewer/mained.h"

#include "toolkit/files.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    toolkit::ignoreFileSizeSignal();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A command that needs no window runs before any application object: no display is needed.
    if (const auto result = viewer::runCommandLine(arguments)) {
        std::fwrite(result->output.constData(), 1, std::size_t(result->output.size()), stdout);
        const QByteArray error = result->error.toUtf8();
        std::fwrite(error.constData(), 1, std::size_t(error.size()), stderr);
        return result->status;
    }

    QApplication app(argc, argv);
    toolkit::setupApplication(app);
    return viewer::run(app);
}
