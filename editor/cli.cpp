#include "editor/cli.h"

#include "editor/exchangeui.h"
#include "editor/texts.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "graph/graph.h"
#include "startup/language.h"
#include "toolkit/error.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace editor {

namespace t = texts::cli;

startup::Program program()
{
    return startup::Program{
        QStringLiteral("szerkeszto"),
        QCoreApplication::translate("editor::commandLine", "Gráfszerkesztő"),
        QStringLiteral("hu.example.grafszerkeszto"),
        QCoreApplication::translate("editor::commandLine",
                                    "gráfok létrehozása, rajzolása és szerkesztése a munkamappa katalógusában\n"
                                    "(„grafok.txt”), gráfok importálása és exportálása."),
        {QStringLiteral("--import"), QStringLiteral("--export"), QStringLiteral("--force")},
        {QCoreApplication::translate("editor::commandLine",
                                     "szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]"),
         QCoreApplication::translate("editor::commandLine",
                                     "szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]")},
        QCoreApplication::translate(
            "editor::commandLine",
            "  --import   ablak nélkül gráffájlba olvas be egy DOT- vagy GraphML-fájlt\n"
            "             (katalógusbejegyzést nem vesz fel)\n"
            "  --export   ablak nélkül DOT-, GraphML-, PNG- vagy SVG-fájlba írja ki a gráffájlt\n"
            "  --force    a meglévő kimeneti fájlt is felülírja")};
}

int runCommand(const QStringList& arguments, QString& message, QString* output)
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
        if (import && target.fileName() == graph::catalogue::fileName && !target.isDir())
            throw toolkit::Error(texts::newGraph::catalogueFile.arg(out));
        if (exportGraph && !exchange::formatOf(out) && !drawing::pictureFormatOf(out))
            throw toolkit::Error(texts::exchange::unknownExtension.arg(out));
        if ((target.exists() || target.isSymLink()) && !force)
            throw toolkit::Error(t::exists.arg(out));
        // Not even --force writes through a link to a catalogue or out of the output's folder.
        graph::checkOutputFile(out);
        if (import) {
            const exchange::Import imported = exchange::importFile(in);
            imported.graph.save(out);
            if (output)
                *output = exchange::vertexNamesMessage(imported.names, in);
        } else {
            graph::Graph graph;
            graph.load(in);
            writeGraphAs(graph, out, QFileInfo(in).completeBaseName());
        }
    } catch (const toolkit::Error& e) {
        message = e.message();
        return exitBadInput;
    }
    return 0;
}

startup::Answer runCommandLine(const QStringList& arguments)
{
    // No window is shown: the offscreen platform gives the fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries our message alone, not the platform's notes about its setting.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
    int argc = 1;
    char name[] = "szerkeszto";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    startup::installRequestedLanguage();
    QString message;
    QString output;
    const int status = runCommand(arguments, message, &output);
    return {status, output.isEmpty() ? QByteArray() : (output + QLatin1Char('\n')).toUtf8(),
            message.isEmpty() ? QString() : message + QLatin1Char('\n')};
}

} // namespace editor
