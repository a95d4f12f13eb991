#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "walk/trace.h"

#include <utility>

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString questionsOption = QStringLiteral("--questions");
// The walks by their names, as the help and the usage list them.
const std::pair<QLatin1String, QString> walks[] = {
    {QLatin1String("dfs"), QStringLiteral("mélységi bejárás")},
    {QLatin1String("bfs"), QStringLiteral("szélességi bejárás")},
    {QLatin1String("dijkstra"), QStringLiteral("Dijkstra-algoritmus")},
    {QLatin1String("bellman-ford"), QStringLiteral("Bellman–Ford-algoritmus")},
    {QLatin1String("floyd"), QStringLiteral("Floyd–Warshall-algoritmus")},
    {QLatin1String("floyd-all"), QStringLiteral("Floyd–Warshall-algoritmus minden összehasonlítással")},
    {QLatin1String("prim"), QStringLiteral("Prim-algoritmus")},
    {QLatin1String("kruskal"), QStringLiteral("Kruskal-algoritmus")},
    {QLatin1String("topo"), QStringLiteral("topologikus rendezés")},
};
// One line a walk, its name in a column of its own, indented by `indent` blanks.
QString walkList(int indent)
{
    QString list;
    for (const auto& [name, what] : walks)
        list += QString(indent, QLatin1Char(' ')) + QString(name).leftJustified(14) + what + QLatin1Char('\n');
    return list;
}
const QString usage = QStringLiteral("Használat: bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                     "      vagy bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                     "ahol a BEJÁRÁS lehet:\n%1"
                                     "A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem használja, de\n"
                                     "egész számot vár. A --trace a lépéseket és az eredményt, a --questions a futás\n"
                                     "kérdéseit és helyes válaszait írja a szabványos kimenetre.")
                          .arg(walkList(4));
constexpr int badInput = 2;
// The algorithm does not run on the graph (a directed graph for the spanning trees, an undirected
// one for the topological order) or found no result (a negative cycle, a cycle for the
// topological order).
constexpr int noResult = 3;

} // namespace

const startup::Program& program()
{
    static const startup::Program
        bejaro{QStringLiteral("bejaro"),
               QStringLiteral("Gráfbejáró"),
               QStringLiteral("hu.example.grafbejaro"),
               QStringLiteral("lépésenként mutatja be a mélységi és a szélességi bejárást, a Dijkstra-, a\n"
                              "Bellman–Ford- és a Floyd–Warshall-algoritmust, a Prim- és a Kruskal-algoritmust\n"
                              "és a topologikus rendezést a munkamappa katalógusának gráfjain."),
               {traceOption, questionsOption},
               {QStringLiteral("bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT"),
                QStringLiteral("bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT")},
               QStringLiteral("  --trace    ablak nélkül a szabványos kimenetre írja egy teljes futás lépéseit és\n"
                              "             eredményét; a BEJÁRÁS lehet:\n"
                              "%1"
                              "             A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem\n"
                              "             használja, de egész számot vár.\n"
                              "  --questions\n"
                              "             ugyanígy a futás kérdéseit írja ki, soronként a lépés számát, a kérdés\n"
                              "             fajtáját, a kérdést, a helyes választ és a magyarázatot (egy feladatlap\n"
                              "             megoldókulcsa)")
                   .arg(walkList(15))};
    return bejaro;
}

startup::Answer runCommand(const QStringList& arguments)
{
    if (arguments.size() != 4 || (arguments.front() != traceOption && arguments.front() != questionsOption))
        return {badInput, {}, usage + QLatin1Char('\n')};
    // What the walk warns of goes before the steps, on standard error (Dijkstra's algorithm on a
    // negative edge); the run is made all the same.
    const bool questions = arguments.front() == questionsOption;
    QString warning;
    auto withWarning = [&](const QString& message) {
        QString text = warning.isEmpty() ? QString() : warning + QLatin1Char('\n');
        return message.isEmpty() ? text : text + message + QLatin1Char('\n');
    };
    try {
        const QByteArray out = questions ? walk::answerKeyOfFile(arguments[1], arguments[2], arguments[3], &warning)
                                         : walk::traceOfFile(arguments[1], arguments[2], arguments[3], &warning);
        return {0, out, withWarning({})};
    } catch (const walk::Refused& e) {
        return {noResult, e.steps, withWarning(e.message())};
    } catch (const toolkit::Error& e) {
        return {badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
