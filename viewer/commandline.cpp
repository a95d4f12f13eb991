#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "walk/trace.h"

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString usage = QStringLiteral("Használat: bejaro --trace dfs|bfs|dijkstra|floyd GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                     "  dfs: mélységi bejárás, bfs: szélességi bejárás, dijkstra: Dijkstra-algoritmus,\n"
                                     "  floyd: Floyd–Warshall-algoritmus (a kezdő szögpontot nem használja, de egész\n"
                                     "  számot vár); a lépések és az eredmény a szabványos kimenetre kerülnek.");
constexpr int badInput = 2;
// The algorithm does not run on the graph (a negative edge for Dijkstra) or found no result (a
// negative cycle for Floyd-Warshall).
constexpr int noResult = 3;

} // namespace

std::optional<CommandResult> runCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.front() != traceOption)
        return std::nullopt;
    if (arguments.size() != 4)
        return CommandResult{badInput, {}, usage + QLatin1Char('\n')};
    try {
        return CommandResult{0, walk::traceOfFile(arguments[1], arguments[2], arguments[3]), {}};
    } catch (const walk::Refused& e) {
        return CommandResult{noResult, e.steps, e.message() + QLatin1Char('\n')};
    } catch (const toolkit::Error& e) {
        return CommandResult{badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
