// The graph file reader on any bytes: it either refuses them with an Error or loads a graph that
// saves and loads back to the same graph.
#include "graph/graph.h"
#include "toolkit/error.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameGraph(const graph::Graph& a, const graph::Graph& b)
{
    if (a.count != b.count || a.directed != b.directed || a.weighted != b.weighted)
        return false;
    for (int i = 1; i <= a.count; ++i) {
        if (!(a.coords[i] == b.coords[i]))
            return false;
        for (int j = 1; j <= a.count; ++j)
            if (a.matrix[i][j] != b.matrix[i][j])
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    graph::Graph graph;
    try {
        graph.loadBytes(bytes, QStringLiteral("fuzz.txt"));
    } catch (const toolkit::Error& e) {
        if (e.message().isEmpty() || e.message().size() > 400)
            std::abort(); // every refusal says why, briefly
        return 0;
    }
    if (graph.count < 0 || graph.count > graph::Graph::capacity)
        std::abort();
    graph::Graph again;
    again.loadBytes(graph.toBytes(), QStringLiteral("again.txt")); // what was saved must load
    if (!sameGraph(graph, again) || again.toBytes() != graph.toBytes())
        std::abort();
    return 0;
}
