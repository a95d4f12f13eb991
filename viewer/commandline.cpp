#include "viewer/commandline.h"

#include "toolkit/error.h"
#include "walk/trace.h"

namespace viewer {

namespace {

const QString traceOption = QStringLiteral("--trace");
const QString usage = QStringLiteral("Használat: bejaro --trace dfs|bfs GRÁFFÁJL KEZDŐSZÖGPONT\n"
                                     "  dfs: mélységi bejárás, bfs: szélességi bejárás; a lépések a szabványos "
                                     "kimenetre kerülnek.");
constexpr int badInput = 2;

} // namespace

std::optional<CommandResult> runCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.front() != traceOption)
        return std::nullopt;
    if (arguments.size() != 4)
        return CommandResult{badInput, {}, usage + QLatin1Char('\n')};
    try {
        return CommandResult{0, walk::traceOfFile(arguments[1], arguments[2], arguments[3]), {}};
    } catch (const toolkit::Error& e) {
        return CommandResult{badInput, {}, e.message() + QLatin1Char('\n')};
    }
}

} // namespace viewer
