/*
 * Reads, writes and counts the edges of a Tgraf. loadBytes and toBytes share one text layout:
 * count, directed flag and weighted flag each on a CRLF line, then one line per matrix row, then
 * all x y pairs on a last line without a line end.
 */
#include "graph/ugraf.h"

#include "toolkit/error.h"
#include "toolkit/files.h"

#include <QByteArray>

namespace {

// Appends one number and a CRLF, the form of the first three lines.
void writeLine(QByteArray& out, std::int32_t value)
{
    out += QByteArray::number(value);
    out += "\r\n";
}

} // namespace

void Tgraf::load(const QString& fileName)
{
    loadBytes(toolkit::readFileBytes(fileName), fileName);
}

void Tgraf::loadBytes(const QByteArray& bytes, const QString& fileName)
{
    toolkit::ByteReader in(bytes, fileName);
    const std::int32_t n = in.readInt();
    // The count is checked before it bounds the loops, so indexing stays within capacity.
    if (n < 0 || n > capacity)
        throw toolkit::Error(QStringLiteral("A(z) „%1” gráffájl %2 szögpontot ír; egy gráfnak 0 és %3 "
                                            "közötti számú szögpontja lehet.")
                                 .arg(fileName)
                                 .arg(n)
                                 .arg(capacity));
    count = n;
    in.skipLine();
    // Any value but 1 reads as false, here and for weighted.
    directed = in.readInt() == 1;
    in.skipLine();
    weighted = in.readInt() == 1;
    in.skipLine();
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b)
            matrix[a][b] = in.readInt();
        in.skipLine();
    }
    for (int i = 1; i <= n; ++i) {
        coords[i].x = in.readInt();
        coords[i].y = in.readInt();
    }
}

QByteArray Tgraf::toBytes() const
{
    QByteArray out;
    writeLine(out, count);
    writeLine(out, directed ? 1 : 0);
    writeLine(out, weighted ? 1 : 0);
    for (int a = 1; a <= count; ++a) {
        for (int b = 1; b <= count; ++b) {
            out += QByteArray::number(matrix[a][b]);
            out += ' ';
        }
        out += "\r\n";
    }
    for (int i = 1; i <= count; ++i) {
        out += QByteArray::number(coords[i].x);
        out += ' ';
        out += QByteArray::number(coords[i].y);
        out += ' ';
    }
    return out;
}

void Tgraf::save(const QString& fileName) const
{
    toolkit::writeFileAtomic(fileName, toBytes());
}

int Tgraf::edgeCount() const
{
    int edges = 0;
    for (int a = 1; a <= count; ++a)
        for (int b = 1; b <= count; ++b)
            if (matrix[a][b] != 0)
                ++edges;
    // An undirected edge lies in both matrix[a][b] and matrix[b][a], so halving counts it once.
    return directed ? edges : edges / 2;
}
