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

void checkExportable(const Tgraf& graf, const QString& what)
{
    for (int a = 1; a <= graf.count; ++a)
        for (int b = 1; b <= graf.count; ++b) {
            const std::int32_t w = graf.matrix[std::size_t(a)][std::size_t(b)];
            if (!graf.directed && b > a && w != graf.matrix[std::size_t(b)][std::size_t(a)])
                throw toolkit::Error(
                    texts::asymmetric.arg(what, QString::number(a), QString::number(b), QString::number(w),
                                          QString::number(graf.matrix[std::size_t(b)][std::size_t(a)])));
            if (!graf.weighted && w != 0 && w != 1)
                throw toolkit::Error(
                    texts::unweightedValue.arg(what, QString::number(a), QString::number(b), QString::number(w)));
        }
}

} // namespace detail

Tgraf importFile(const QString& fileName, QSize area)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    const QByteArray text = toolkit::readFileBytes(fileName);
    return *format == Format::Dot ? fromDot(text, fileName, area) : fromGraphml(text, fileName, area);
}

void exportFile(const Tgraf& graf, const QString& fileName, const QString& what)
{
    const std::optional<Format> format = formatOf(fileName);
    if (!format)
        throw toolkit::Error(texts::unknownExtension.arg(fileName));
    const QByteArray text =
        *format == Format::Dot ? toDot(graf, QFileInfo(fileName).completeBaseName(), what) : toGraphml(graf, what);
    toolkit::writeFileAtomic(fileName, text);
}

} // namespace exchange
