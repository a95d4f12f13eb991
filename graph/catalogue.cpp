#include "graph/catalogue.h"

#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

#include <QAbstractItemView>

CatalogueGrid::CatalogueGrid(QWidget* parent) : toolkit::StringGrid(parent)
{
    setFixedCols(0);
    setFixedRows(1);
    setColCount(6);
    setRowCountAll(2);
    setDefaultColWidth(80);
    setDefaultRowHeight(17);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditable(false);
    setTabKeyNavigation(false); // Tab moves on to the next control, as in the other windows
}

int CatalogueGrid::selectedEntry() const
{
    const int row = topSelectedRow();
    return row >= 1 && row <= entryCount() ? row : 0;
}

void CatalogueGrid::addEntry(const QString& name, const QString& file, int vertices, int edges, bool directed,
                             bool weighted)
{
    const int row = rowCountAll();
    setRowCountAll(row + 1);
    setRowTexts(row, {name, file, QString::number(vertices), QString::number(edges),
                      directed ? catalogue::directedText : catalogue::undirectedText,
                      weighted ? catalogue::weightedText : catalogue::unweightedText});
}

void loadlist(CatalogueGrid& grafok, const QString& fileName)
{
    grafok.setRowTexts(0, catalogue::headerTexts);
    grafok.setRowCountAll(1);
    toolkit::ByteReader in(toolkit::readFileBytes(fileName), fileName);
    const std::int32_t n = in.readInt();
    if (n > catalogue::maxEntries)
        throw toolkit::Error(QStringLiteral("A(z) „%1” katalógus első sora %2 bejegyzést ír; legfeljebb %3 "
                                            "bejegyzés lehet benne.")
                                 .arg(fileName)
                                 .arg(n)
                                 .arg(catalogue::maxEntries));
    in.skipLine();
    for (std::int32_t k = 0; k < n; ++k) {
        const QString name = toolkit::fromCp1250(in.readLineText(catalogue::maxNameLength));
        in.skipLine();
        const QString file = toolkit::fromCp1250(in.readLineText(catalogue::maxNameLength));
        in.skipLine();
        const std::int32_t vertices = in.readInt();
        in.skipLine();
        const std::int32_t edges = in.readInt();
        in.skipLine();
        const std::int32_t directed = in.readInt();
        in.skipLine();
        const std::int32_t weighted = in.readInt();
        in.skipLine();
        grafok.addEntry(name, file, vertices, edges, directed == 1, weighted == 1);
    }
}

QByteArray catalogueBytes(const CatalogueGrid& grafok)
{
    QByteArray out;
    auto line = [&out](const QByteArray& text) {
        out += text;
        out += "\r\n";
    };
    line(QByteArray::number(grafok.entryCount()));
    for (int r = 1; r <= grafok.entryCount(); ++r) {
        for (int c = catalogue::NameCol; c <= catalogue::EdgeCountCol; ++c)
            line(toolkit::toCp1250(grafok.cell(c, r)));
        line(grafok.cell(catalogue::DirectedCol, r) == catalogue::directedText ? "1" : "0");
        line(grafok.cell(catalogue::WeightedCol, r) == catalogue::weightedText ? "1" : "0");
    }
    return out;
}

void savelist(const CatalogueGrid& grafok, const QString& fileName)
{
    toolkit::writeFileAtomic(fileName, catalogueBytes(grafok));
}
