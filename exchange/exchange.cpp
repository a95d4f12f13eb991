#include "exchange/exchange.h"

#include "exchange/builder.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/files.h"

#include <QFileInfo>

namespace exchange {

std::optional<Format> formatOf(const QString& fileName)
{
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
    for (int a = 1; a <= graph.count; ++a)
        for (int b = 1; b <= graph.count; ++b) {
            const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
            if (!graph.directed && b > a && w != graph.matrix[std::size_t(b)][std::size_t(a)])
                throw toolkit::Error(
                    texts::asymmetric.arg(what, QString::number(a), QString::number(b), QString::number(w),
                                          QString::number(graph.matrix[std::size_t(b)][std::size_t(a)])));
            if (!graph.weighted && w != 0 && w != 1)
                throw toolkit::Error(
                    texts::unweightedValue.arg(what, QString::number(a), QString::number(b), QString::number(w)));
        }
}

} // namespace detail

graph::Graph importFile(const QString& fileName, QSize area)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    const QByteArray text = toolkit::readFileBytes(fileName, limits::maxFileBytes);
    return *format == Format::Dot ? fromDot(text, fileName, area) : fromGraphml(text, fileName, area);
}

void exportFile(const graph::Graph& graph, const QString& fileName, const QString& what)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    const QByteArray text =
        *format == Format::Dot ? toDot(graph, QFileInfo(fileName).completeBaseName(), what) : toGraphml(graph, what);
    toolkit::writeFileAtomic(fileName, text);
}

} // namespace exchange
