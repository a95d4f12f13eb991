/*
 * Picks a file's format from its extension, then sends a read file to the DOT or GraphML reader
 * and a graph to the matching writer. Imports are bounded by limits::maxFileBytes before any
 * parsing, and a refused graph or name problem surfaces as toolkit::Error. It also formats the
 * vertex-name message for the user, with control characters shown visibly, and checks that a graph
 * fits its format before export.
 */
#include "exchange/exchange.h"

#include "exchange/builder.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/files.h"

#include <QFileInfo>
#include <QStringList>

namespace exchange {

std::optional<Format> formatOf(const QString& fileName)
{
    // QFileInfo::suffix takes what follows the last dot, lowercased, so "Map.GV" is Dot and
    // "a.graphml.bak" has no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("dot") || suffix == QLatin1String("gv"))
        return Format::Dot;
    if (suffix == QLatin1String("graphml"))
        return Format::GraphML;
    return std::nullopt;
}

namespace detail {

void checkExportable(const graph::Graph& graph, const QString& what)
{
    // Vertices are numbered from 1, so the matrix is read at 1..count in both indices.
    for (int a = 1; a <= graph.count; ++a)
        for (int b = 1; b <= graph.count; ++b) {
            const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
            // Only b > a is checked, so each unordered pair is compared once: matrix[1][2]=3 and
            // matrix[2][1]=4 refuse with a=1, b=2, 3 and 4.
            if (!graph.directed && b > a && w != graph.matrix[std::size_t(b)][std::size_t(a)])
                throw toolkit::Error(
                    texts::asymmetric.arg(what, QString::number(a), QString::number(b), QString::number(w),
                                          QString::number(graph.matrix[std::size_t(b)][std::size_t(a)])));
            // A 0 means no edge, so an unweighted graph may hold only 0 and 1; a 2 anywhere is
            // refused.
            if (!graph.weighted && w != 0 && w != 1)
                throw toolkit::Error(
                    texts::unweightedValue.arg(what, QString::number(a), QString::number(b), QString::number(w)));
        }
}

} // namespace detail

Import importFile(const QString& fileName, QSize area)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    const QByteArray text = toolkit::readFileBytes(fileName, limits::maxFileBytes);
    Import result;
    // The reader fills result.names with the vertices whose names are not their numbers.
    result.graph = *format == Format::Dot ? fromDot(text, fileName, area, &result.names)
                                          : fromGraphml(text, fileName, area, &result.names);
    return result;
}

namespace {

// A name as a line shows it: control characters (a DOT name may hold a line break) as their
// visible pictures, so that every name stays on its own line.
QString visibleName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown) {
        // Codes 0x00..0x1F map to the Control Pictures block, e.g. a line feed 0x0A becomes
        // U+240A.
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return shown;
}

} // namespace

QString vertexNamesMessage(const std::vector<VertexName>& names, const QString& fileName, NameListing listing)
{
    if (names.empty())
        return {};
    QStringList entries;
    for (const VertexName& n : names) {
        QString entry = texts::vertexNameLine.arg(visibleName(n.name), QString::number(n.number));
        if (listing == NameListing::Paragraph) {
            // No break around the arrow.
            const qsizetype arrow = entry.lastIndexOf(QChar(0x2192));
            if (arrow > 0 && entry[arrow - 1] == QLatin1Char(' '))
                entry[arrow - 1] = QChar(0x00A0);
            if (arrow >= 0 && arrow + 1 < entry.size() && entry[arrow + 1] == QLatin1Char(' '))
                entry[arrow + 1] = QChar(0x00A0);
        }
        entries << entry;
    }
    return texts::vertexNames.arg(fileName, entries.join(listing == NameListing::Lines ? QStringLiteral("\n")
                                                                                       : texts::vertexNameSeparator));
}

void exportFile(const graph::Graph& graph, const QString& fileName, const QString& what)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    // completeBaseName keeps inner dots: "a.b.dot" names the graph "a.b".
    const QByteArray text =
        *format == Format::Dot ? toDot(graph, QFileInfo(fileName).completeBaseName(), what) : toGraphml(graph, what);
    toolkit::writeFileAtomic(fileName, text);
}

} // namespace exchange
