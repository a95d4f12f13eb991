#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "toolkit/uitext.h"
#include "viewer/worksheetpdf.h"
#include "walk/trace.h"

#include <utility>

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString questionsOption = QStringLiteral("--questions");
const QString worksheetOption = QStringLiteral("--worksheet");
// The walks by their names, as the help and the usage list them.
const std::pair<QLatin1String, toolkit::UiText> walks[] = {
    {QLatin1String("dfs"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "mélységi bejárás")}},
    {QLatin1String("bfs"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "szélességi bejárás")}},
    {QLatin1String("dijkstra"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "Dijkstra-algoritmus")}},
    {QLatin1String("bellman-ford"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "Bellman–Ford-algoritmus")}},
    {QLatin1String("floyd"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "Floyd–Warshall-algoritmus")}},
    {QLatin1String("floyd-all"),
     toolkit::UiText{"viewer::commandLine",
                     QT_TRANSLATE_NOOP("viewer::commandLine", "Floyd–Warshall-algoritmus minden összehasonlítással")}},
    {QLatin1String("prim"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "Prim-algoritmus")}},
    {QLatin1String("kruskal"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "Kruskal-algoritmus")}},
    {QLatin1String("topo"),
     toolkit::UiText{"viewer::commandLine", QT_TRANSLATE_NOOP("viewer::commandLine", "topologikus rendezés")}},
};
// One line a walk, its name in a column of its own, indented by `indent` blanks.
QString walkList(int indent)
{
    QString list;
    for (const auto& [name, what] : walks)
        list += QString(indent, QLatin1Char(' ')) + QString(name).leftJustified(14) + what + QLatin1Char('\n');
    return list;
}
// How the commands are called, when they are called wrongly.
QString usage()
{
    //: %1: the list of walks, one a line. Keep the command, the option names and the walk names.
    return QCoreApplication::translate(
               "viewer::commandLine", "Használat: bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                      "      vagy bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                      "      vagy bejaro --worksheet BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT KIMENET.pdf\n"
                                      "ahol a BEJÁRÁS lehet:\n%1"
                                      "A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem használja, de\n"
                                      "egész számot vár. A --trace a lépéseket és az eredményt, a --questions a futás\n"
                                      "kérdéseit és helyes válaszait írja a szabványos kimenetre, a --worksheet a\n"
                                      "feladatlapot és megoldókulcsát a PDF-fájlba.")
        .arg(walkList(4));
}
constexpr int badInput = 2;
// The algorithm does not run on the graph (a directed graph for the spanning trees, an undirected
// one for the topological order) or found no result (a negative cycle, a cycle for the
// topological order).
constexpr int noResult = 3;

} // namespace

startup::Program program()
{
    return startup::Program{
        QStringLiteral("bejaro"),
        QCoreApplication::translate("viewer::commandLine", "Gráfbejáró"),
        QStringLiteral("hu.example.grafbejaro"),
        QCoreApplication::translate("viewer::commandLine",
                                    "lépésenként mutatja be a mélységi és a szélességi bejárást, a Dijkstra-, a\n"
                                    "Bellman–Ford- és a Floyd–Warshall-algoritmust, a Prim- és a Kruskal-algoritmust\n"
                                    "és a topologikus rendezést a munkamappa katalógusának gráfjain."),
        {traceOption, questionsOption, worksheetOption},
        {QCoreApplication::translate("viewer::commandLine", "bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT"),
         QCoreApplication::translate("viewer::commandLine", "bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT"),
         QCoreApplication::translate("viewer::commandLine",
                                     "bejaro --worksheet BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT KIMENET.pdf")},
        QCoreApplication::translate(
            "viewer::commandLine",
            "  --trace    ablak nélkül a szabványos kimenetre írja egy teljes futás lépéseit és\n"
            "             eredményét; a BEJÁRÁS lehet:\n"
            "%1"
            "             A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem\n"
            "             használja, de egész számot vár.\n"
            "  --questions\n"
            "             ugyanígy a futás kérdéseit írja ki, soronként a lépés számát, a kérdés\n"
            "             fajtáját, a kérdést, a helyes választ és a magyarázatot (egy feladatlap\n"
            "             megoldókulcsa)\n"
            "  --worksheet\n"
            "             A4-es PDF-feladatlapot ír a futásról: az első oldalon a gráf képe,\n"
            "             mátrixa, az algoritmus és az üres táblázatok, utána a kitöltött\n"
            "             táblázatok és a kérdések a válaszokkal (megoldókulcs)")
            .arg(walkList(15))};
}

namespace {

// What goes to standard error: the walk's warning before the run, then the message, each on a
// line of its own.
QString withWarning(const QString& warning, const QString& message)
{
    const QString text = warning.isEmpty() ? QString() : warning + QLatin1Char('\n');
    return message.isEmpty() ? text : text + message + QLatin1Char('\n');
}

// `--worksheet WALK FILE START OUT.pdf`: the PDF written, or nothing. Pages are drawn with the
// program's fonts, which the application of the offscreen platform gives without a display.
startup::Answer worksheetCommand(const QStringList& arguments)
{
    QString warning;
    try {
        // What the write would replace is refused first: no run is made in vain.
        checkWorksheetFile(arguments[4]);
        const walk::Worksheet sheet = walk::worksheetOfFile(arguments[1], arguments[2], arguments[3], &warning);
        writeWorksheet(sheet, arguments[4]);
        return {0, {}, withWarning(warning, {})};
    } catch (const walk::Refused& e) {
        return {noResult, {}, withWarning(warning, e.message())};
    } catch (const toolkit::Error& e) {
        return {badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace

startup::Answer runCommand(const QStringList& arguments)
{
    if (!arguments.isEmpty() && arguments.front() == worksheetOption)
        return arguments.size() == 5 ? worksheetCommand(arguments)
                                     : startup::Answer{badInput, {}, usage() + QLatin1Char('\n')};
    if (arguments.size() != 4 || (arguments.front() != traceOption && arguments.front() != questionsOption))
        return {badInput, {}, usage() + QLatin1Char('\n')};
    // What the walk warns of goes before the steps, on standard error (Dijkstra's algorithm on a
    // negative edge); the run is made all the same.
    const bool questions = arguments.front() == questionsOption;
    QString warning;
    try {
        const QByteArray out = questions ? walk::answerKeyOfFile(arguments[1], arguments[2], arguments[3], &warning)
                                         : walk::traceOfFile(arguments[1], arguments[2], arguments[3], &warning);
        return {0, out, withWarning(warning, {})};
    } catch (const walk::Refused& e) {
        return {noResult, e.steps, withWarning(warning, e.message())};
    } catch (const toolkit::Error& e) {
        return {badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
