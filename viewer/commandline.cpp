#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "walk/trace.h"

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString usage =
    QStringLiteral("Használat: bejaro --trace dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT\n"
                   "  dfs: mélységi bejárás, bfs: szélességi bejárás, dijkstra: Dijkstra-algoritmus,\n"
                   "  floyd: Floyd–Warshall-algoritmus (a kezdő szögpontot nem használja, de egész\n"
                   "  számot vár); a lépések és az eredmény a szabványos kimenetre kerülnek.");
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
               {traceOption},
               {QStringLiteral("bejaro --trace dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT")},
               QStringLiteral("  --trace    ablak nélkül a szabványos kimenetre írja egy teljes futás lépéseit és\n"
                              "             eredményét (dfs: mélységi, bfs: szélességi bejárás, dijkstra: Dijkstra-,\n"
                              "             floyd: Floyd–Warshall-algoritmus; ez utóbbi a kezdő szögpontot nem\n"
                              "             használja, de egész számot vár)")};
    return bejaro;
}

startup::Answer runTrace(const QStringList& arguments)
{
    if (arguments.size() != 4 || arguments.front() != traceOption)
        return {badInput, {}, usage + QLatin1Char('\n')};
    try {
        return {0, walk::traceOfFile(arguments[1], arguments[2], arguments[3]), {}};
    } catch (const walk::Refused& e) {
        return {noResult, e.steps, e.message() + QLatin1Char('\n')};
    } catch (const toolkit::Error& e) {
        return {badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
