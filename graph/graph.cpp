/*
 * Reads, writes, counts and edits a Graph held as a 1-based adjacency matrix with vertex
 * positions. Files go through loadBytes and toBytes, which share one text layout: the vertex
 * count, the directed flag and the weighted flag each on its own line, then one line per matrix
 * row, then every vertex's x and y on a last line. The edits check their vertex numbers before
 * they write. deleteVertex and insertVertex undo each other through a VertexSlice, and edgePair
 * and restore do the same for one edge edit.
 */
#include "graph/graph.h"

#include "toolkit/checked.h"
#include "toolkit/error.h"
#include "toolkit/files.h"

#include <QByteArray>
#include <QCoreApplication>

namespace graph {

namespace {

// Appends the number and a CRLF line end, the form of the file's first three lines.
void writeLine(QByteArray& out, std::int32_t value)
{
    out += QByteArray::number(value);
    out += "\r\n";
}

} // namespace

void Graph::load(const QString& fileName)
{
    loadBytes(toolkit::readFileBytes(fileName, maxFileBytes), fileName);
}

void Graph::loadBytes(const QByteArray& bytes, const QString& fileName)
{
    toolkit::ByteReader in(bytes, fileName);
    // The stated count is checked before it becomes a loop bound, so the loops below never index
    // past capacity.
    const std::int32_t n = in.readInt();
    if (n < 0 || n > capacity)
        throw toolkit::Error(
            //: %1: the graph file, %2: the vertex count it states, %3: the most vertices a graph can have.
            QCoreApplication::translate(
                "graph::graph",
                "A(z) „%1” gráffájl %2 szögpontot ír; egy gráfnak 0 és %3 közötti számú szögpontja lehet.")
                .arg(fileName)
                .arg(n)
                .arg(capacity));
    count = n;
    in.skipLine();
    // Any value other than 1 reads as false, here and for the weighted flag.
    directed = in.readInt() == 1;
    in.skipLine();
    weighted = in.readInt() == 1;
    in.skipLine();
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b)
            matrix[a][b] = in.readInt();
        in.skipLine();
    }
    // toBytes writes all the pairs on the last line, so no skipLine is needed between them.
    for (int i = 1; i <= n; ++i) {
        coords[i].x = in.readInt();
        coords[i].y = in.readInt();
    }
}

QByteArray Graph::toBytes() const
{
    QByteArray out;
    writeLine(out, count);
    writeLine(out, directed ? 1 : 0);
    writeLine(out, weighted ? 1 : 0);
    // Each entry is followed by a space, the last of a row too, before the row's CRLF; the
    // coordinate line has no line end at all.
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

void Graph::save(const QString& fileName) const
{
    toolkit::writeFileAtomic(fileName, toBytes());
}

int Graph::edgeCount() const
{
    int edges = 0;
    for (int a = 1; a <= count; ++a)
        for (int b = 1; b <= count; ++b)
            if (matrix[a][b] != 0)
                ++edges;
    // An undirected edge is stored in both matrix[a][b] and matrix[b][a]: one edge between 1 and 2
    // gives 2 entries and a count of 1.
    return directed ? edges : edges / 2;
}

namespace {

// Refuses v outside 1..high through toolkit::indexError. Callers pass count, or count + 1 where a
// vertex may go right after the last one.
void checkVertex(int v, int high)
{
    if (v < 1 || v > high)
        toolkit::indexError(v, 1, high);
}

} // namespace

int Graph::addVertex(Coord at)
{
    if (count >= capacity)
        throw toolkit::Error(
            QCoreApplication::translate("graph::graph", "Egy gráfnak legfeljebb %1 szögpontja lehet.").arg(capacity));
    const int n = ++count;
    // The new row and column are cleared because deleteVertex leaves old values beyond the block,
    // and those would otherwise show up as edges of the new vertex.
    for (int k = 1; k <= n; ++k) {
        matrix[n][k] = 0;
        matrix[k][n] = 0;
    }
    coords[n] = at;
    return n;
}

Graph::VertexSlice Graph::deleteVertex(int p)
{
    checkVertex(p, count);
    VertexSlice slice;
    slice.vertex = p;
    for (int k = 1; k <= count; ++k) {
        slice.row[k] = matrix[p][k];
        slice.column[k] = matrix[k][p];
    }
    slice.coord = coords[p];

    // Example: count 4 and p 2 give n 3. Columns 3 and 4 move to 2 and 3 across rows 1..4, then
    // the rows move likewise, and coords[4] keeps its old value.
    const int n = --count;
    // The columns after p move one to the left, then the rows after p one up, each within the
    // old block.
    for (int i = 1; i <= n + 1; ++i)
        for (int j = p; j <= n; ++j)
            matrix[i][j] = matrix[i][j + 1];
    for (int i = 1; i <= n + 1; ++i)
        for (int j = p; j <= n; ++j)
            matrix[j][i] = matrix[j + 1][i];
    for (int j = p; j <= n; ++j)
        coords[j] = coords[j + 1];
    return slice;
}

void Graph::insertVertex(const VertexSlice& slice)
{
    if (count >= capacity)
        throw toolkit::Error(
            QCoreApplication::translate("graph::graph", "Egy gráfnak legfeljebb %1 szögpontja lehet.").arg(capacity));
    const int p = slice.vertex;
    checkVertex(p, count + 1);
    const int n = ++count;
    // Every entry moves from its old place to the new one, the last first, so that nothing is
    // read after it was overwritten.
    for (int a = n; a >= 1; --a) {
        if (a == p)
            continue;
        // Example: count 3 and p 2 give n 4. Row 4 takes old row 3, row 3 takes old row 2 and row
        // 1 stays, with columns mapped the same way; row and column 2 then come from the slice.
        const int from = a > p ? a - 1 : a;
        for (int b = n; b >= 1; --b)
            if (b != p)
                matrix[a][b] = matrix[from][b > p ? b - 1 : b];
    }
    // This writes the crossing matrix[p][p] twice, but row[p] and column[p] hold the same old
    // entry, so the order does not matter.
    for (int k = 1; k <= n; ++k) {
        matrix[p][k] = slice.row[k];
        matrix[k][p] = slice.column[k];
    }
    for (int j = n; j > p; --j)
        coords[j] = coords[j - 1];
    coords[p] = slice.coord;
}

void Graph::moveVertex(int v, Coord at)
{
    checkVertex(v, count);
    coords[v] = at;
}

void Graph::setEdge(int a, int b, std::int32_t w)
{
    checkVertex(a, count);
    checkVertex(b, count);
    matrix[a][b] = w;
    // When a is b, this writes the same entry twice.
    if (!directed)
        matrix[b][a] = w;
}

bool Graph::deleteEdge(int a, int b)
{
    checkVertex(a, count);
    checkVertex(b, count);
    const bool had = matrix[a][b] != 0;
    // Both directions are cleared whatever directed says; only matrix[a][b] decides the result.
    matrix[a][b] = 0;
    matrix[b][a] = 0;
    return had;
}

Graph::EdgePair Graph::edgePair(int a, int b) const
{
    checkVertex(a, count);
    checkVertex(b, count);
    return {a, b, matrix[a][b], matrix[b][a]};
}

void Graph::restore(const EdgePair& pair)
{
    checkVertex(pair.a, count);
    checkVertex(pair.b, count);
    // When a equals b, both fields name one entry, and ab, written last, decides it.
    matrix[pair.b][pair.a] = pair.ba;
    matrix[pair.a][pair.b] = pair.ab;
}

} // namespace graph
