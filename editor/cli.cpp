#include "editor/cli.h"

#include "editor/exchangeui.h"
#include "editor/texts.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "graph/ugraf.h"
#include "toolkit/error.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace editor {

namespace t = texts::cli;

bool wantsCommandLine(const QStringList& arguments)
{
    for (const QString& a : arguments)
        if (a.startsWith(QLatin1String("--")))
            return true;
    return false;
}

int runCommand(const QStringList& arguments, QString& message)
{
    bool import = false;
    bool exportGraph = false;
    bool force = false;
    QStringList files;
    for (const QString& a : arguments) {
        if (a == QLatin1String("--import"))
            import = true;
        else if (a == QLatin1String("--export"))
            exportGraph = true;
        else if (a == QLatin1String("--force"))
            force = true;
        else if (a.startsWith(QLatin1String("--"))) {
            message = t::unknownOption.arg(a) + QLatin1Char('\n') + t::usage;
            return exitBadInput;
        } else
            files << a;
    }
    if (import == exportGraph) {
        message = t::oneCommand + QLatin1Char('\n') + t::usage;
        return exitBadInput;
    }
    if (files.size() != 2) {
        message = t::twoFiles + QLatin1Char('\n') + t::usage;
        return exitBadInput;
    }
    const QString& in = files[0];
    const QString& out = files[1];
    try {
        // What a write would replace is refused first: nothing is read in vain.
        const QFileInfo target(out);
        if (import && target.fileName() == catalogue::fileName && !target.isDir())
            throw toolkit::Error(texts::ujgrf::catalogueFile.arg(out));
        if (exportGraph && !exchange::formatOf(out) && !drawing::pictureFormatOf(out))
            throw toolkit::Error(texts::exchange::unknownExtension.arg(out));
        if ((target.exists() || target.isSymLink()) && !force)
            throw toolkit::Error(t::exists.arg(out));
        if (import) {
            exchange::importFile(in).save(out);
        } else {
            Tgraf graf;
            graf.load(in);
            writeGraphAs(graf, out, QFileInfo(in).completeBaseName());
        }
    } catch (const toolkit::Error& e) {
        message = e.message();
        return exitBadInput;
    }
    return 0;
}

int runCommandLine(int argc, char** argv)
{
    // No window is shown: the offscreen platform gives the fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries our message alone, not the platform's notes about its setting.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString message;
    const int status = runCommand(arguments, message);
    if (!message.isEmpty()) {
        const QByteArray text = message.toUtf8() + '\n';
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    }
    return status;
}

} // namespace editor
