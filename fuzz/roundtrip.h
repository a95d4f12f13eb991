#pragma once
// What the importers' fuzz targets check on any bytes: a refusal says why, briefly; whatever is
// imported is a graph that exports and imports back to the same graph and the same text.
#include "exchange/exchange.h"
#include "toolkit/error.h"

#include <QByteArray>
#include <cstdlib>

namespace fuzzing {

inline graph::Graph readAs(exchange::Format format, const QByteArray& bytes)
{
    return format == exchange::Format::Dot ? exchange::fromDot(bytes, QStringLiteral("fuzz.dot"))
                                           : exchange::fromGraphml(bytes, QStringLiteral("fuzz.graphml"));
}

inline QByteArray writeAs(exchange::Format format, const graph::Graph& g)
{
    return format == exchange::Format::Dot ? exchange::toDot(g, QStringLiteral("fuzz"), QStringLiteral("fuzz"))
                                           : exchange::toGraphml(g, QStringLiteral("fuzz"));
}

// The import's outcome as text: the graph file's bytes, or the refusal's message.
inline QByteArray outcome(exchange::Format format, const QByteArray& bytes)
{
    try {
        return readAs(format, bytes).toBytes();
    } catch (const toolkit::Error& e) {
        return "refused: " + e.message().toUtf8();
    }
}

inline void checkImport(exchange::Format format, const QByteArray& bytes)
{
    graph::Graph g;
    try {
        g = readAs(format, bytes);
    } catch (const toolkit::Error& e) {
        if (e.message().isEmpty() || e.message().size() > 400)
            std::abort(); // every refusal says why, briefly
        return;
    }
    if (g.count < 0 || g.count > graph::Graph::capacity)
        std::abort();
    for (int v = 1; v <= g.count; ++v)
        if (g.coords[std::size_t(v)].x < 0 || g.coords[std::size_t(v)].y < 0)
            std::abort(); // an import puts every vertex where the editor can show it
    QByteArray text;
    graph::Graph back;
    try {
        text = writeAs(format, g); // whatever was imported can be exported
        back = readAs(format, text);
    } catch (const toolkit::Error&) {
        std::abort();
    }
    if (back.toBytes() != g.toBytes() || writeAs(format, back) != text)
        std::abort();
}

} // namespace fuzzing
