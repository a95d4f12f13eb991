#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "walk/trace.h"

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString questionsOption = QStringLiteral("--questions");
const QString usage =
    QStringLiteral("Használat: bejaro --trace dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT\n"
                   "      vagy bejaro --questions dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT\n"
                   "  dfs: mélységi bejárás, bfs: szélességi bejárás, dijkstra: Dijkstra-algoritmus,\n"
                   "  floyd: Floyd–Warshall-algoritmus (a kezdő szögpontot nem használja, de egész\n"
                   "  számot vár); a --trace a lépéseket és az eredményt, a --questions a futás\n"
                   "  kérdéseit és helyes válaszait írja a szabványos kimenetre.");
constexpr int badInput = 2;
// The algorithm does not run on the graph (a negative edge for Dijkstra) or found no result (a
// negative cycle for Floyd-Warshall).
constexpr int noResult = 3;

} // namespace

const startup::Program& program()
{
    static const startup::Program
        bejaro{QStringLiteral("bejaro"),
               QStringLiteral("Gráfbejáró"),
               QStringLiteral("hu.example.grafbejaro"),
               QStringLiteral("lépésenként mutatja be a mélységi és a szélességi bejárást, a Dijkstra- és a\n"
                              "Floyd–Warshall-algoritmust a munkamappa katalógusának gráfjain."),
               {traceOption, questionsOption},
               {QStringLiteral("bejaro --trace dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT"),
                QStringLiteral("bejaro --questions dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT")},
               QStringLiteral("  --trace    ablak nélkül a szabványos kimenetre írja egy teljes futás lépéseit és\n"
                              "             eredményét (dfs: mélységi, bfs: szélességi bejárás, dijkstra: Dijkstra-,\n"
                              "             floyd: Floyd–Warshall-algoritmus; ez utóbbi a kezdő szögpontot nem\n"
                              "             használja, de egész számot vár)\n"
                              "  --questions\n"
                              "             ugyanígy a futás kérdéseit írja ki, soronként a lépés számát, a kérdés\n"
                              "             fajtáját, a kérdést, a helyes választ és a magyarázatot (egy feladatlap\n"
                              "             megoldókulcsa)")};
    return bejaro;
}

startup::Answer runCommand(const QStringList& arguments)
{
    if (arguments.size() != 4 || (arguments.front() != traceOption && arguments.front() != questionsOption))
        return {badInput, {}, usage + QLatin1Char('\n')};
    const bool questions = arguments.front() == questionsOption;
    try {
        return {0,
                questions ? walk::answerKeyOfFile(arguments[1], arguments[2], arguments[3])
                          : walk::traceOfFile(arguments[1], arguments[2], arguments[3]),
                {}};
    } catch (const walk::Refused& e) {
        return {noResult, e.steps, e.message() + QLatin1Char('\n')};
    } catch (const toolkit::Error& e) {
        return {badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
