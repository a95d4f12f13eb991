/*
 * Collects a graph read from a file. vertex() numbers names from 1 in the order they first appear.
 * setPosition and addEdge record positions and edges, throwing toolkit::Error with the file's name
 * on bad input. finish() builds the graph::Graph: it renumbers the vertices when their names are
 * exactly 1..n, then takes positions as given, fitted into the area, or laid out. parseWeight
 * reads one weight's text and uses the builder only for the file and vertex names.
 */
#include "exchange/builder.h"

#include "exchange/exchange.h"
#include "exchange/layout.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace exchange::detail {

GraphBuilder::GraphBuilder(QString fileName, bool directed) : fileName_(std::move(fileName)), directed_(directed) {}

int GraphBuilder::vertex(const QString& name)
{
    // A name seen before returns its number before any limit is checked, so repeated names never
    // throw.
    const auto found = index_.find(name);
    if (found != index_.end())
        return found->second;
    if (name.size() > limits::maxNameChars)
        throw toolkit::Error(texts::nameTooLong.arg(fileName_, toolkit::cutForMessage(name),
                                                    QString::number(name.size()),
                                                    QString::number(limits::maxNameChars)));
    // Checked before adding: once capacity names are held, the next new name throws.
    if (int(names_.size()) >= graph::Graph::capacity)
        throw toolkit::Error(texts::tooManyVertices.arg(fileName_, QString::number(graph::Graph::capacity)));
    names_.push_back(name);
    positions_.emplace_back();
    // Numbers start at 1, so the first name is 1 and positions_[v - 1] is its still-empty slot.
    const int v = int(names_.size());
    index_.emplace(name, v);
    return v;
}

void GraphBuilder::setPosition(int v, QPointF position, const QString& text)
{
    // NaN, infinity or a coordinate larger in size than maxCoordinate throws; a second call for
    // the same vertex overwrites the first.
    for (const double c : {position.x(), position.y()})
        if (!std::isfinite(c) || std::abs(c) > maxCoordinate)
            throw toolkit::Error(texts::farPosition.arg(fileName_, toolkit::cutForMessage(name(v)),
                                                        toolkit::cutForMessage(text),
                                                        QString::number(maxCoordinate, 'f', 0)));
    positions_[std::size_t(v - 1)] = position;
}

void GraphBuilder::addEdge(int tail, int head, std::int32_t weight)
{
    // Undirected ends are sorted, so 3–1 after 1–3 is the same key and is refused; directed 3→1
    // and 1→3 are different keys.
    const std::pair<int, int> key =
        directed_ ? std::pair(tail, head) : std::pair(std::min(tail, head), std::max(tail, head));
    if (!pairs_.insert(key).second)
        throw toolkit::Error(
            (directed_ ? texts::parallelDirected : texts::parallelUndirected)
                .arg(fileName_, toolkit::cutForMessage(name(tail)), toolkit::cutForMessage(name(head))));
    edges_.push_back({tail, head, weight});
}

namespace {

bool fitsInt(double v)
{
    return std::isfinite(v) && v >= double(std::numeric_limits<std::int32_t>::min()) &&
           v <= double(std::numeric_limits<std::int32_t>::max());
}

} // namespace

graph::Graph GraphBuilder::finish(bool weighted, QSize area, std::vector<VertexName>* names) const
{
    graph::Graph g;
    const int n = vertexCount();
    g.count = n;
    g.directed = directed_;
    g.weighted = weighted;
    // number[v]: the vertex number of the v-th name. Names that are exactly the numbers 1..n
    // keep their numbers (Graphviz writes a node where it is first needed, not in order);
    // other names are numbered in the order the file names them first.
    std::vector<int> number(std::size_t(n) + 1);
    std::vector<bool> used(std::size_t(n) + 1, false);
    bool byName = true;
    for (int v = 1; v <= n && byName; ++v) {
        bool ok = false;
        const int k = name(v).toInt(&ok);
        // Every name must read back as its own number. "01" gives 1 but differs from "1", and a
        // second "2" is caught by used; either one ends the loop. Names "2", "1", "3" become
        // vertices 2, 1, 3.
        byName = ok && k >= 1 && k <= n && !used[std::size_t(k)] && name(v) == QString::number(k);
        if (byName) {
            used[std::size_t(k)] = true;
            number[std::size_t(v)] = k;
        }
    }
    // If any name failed, every vertex keeps its order of first appearance, overwriting numbers
    // set before the failure.
    for (int v = 1; v <= n; ++v)
        if (!byName)
            number[std::size_t(v)] = v;
    if (names) {
        // Numbered in the order of the names, so already by number.
        names->clear();
        for (int v = 1; v <= n; ++v)
            if (name(v) != QString::number(number[std::size_t(v)]))
                names->push_back({name(v), number[std::size_t(v)]});
    }
    for (const Edge& e : edges_) {
        // An unweighted graph stores 1 for every edge; undirected edges fill both cells.
        const std::int32_t value = weighted ? e.weight : 1;
        const std::size_t tail = std::size_t(number[std::size_t(e.tail)]);
        const std::size_t head = std::size_t(number[std::size_t(e.head)]);
        g.matrix[tail][head] = value;
        if (!directed_)
            g.matrix[head][tail] = value;
    }
    // Moved to their new numbers, so index k - 1 holds vertex k's position.
    std::vector<std::optional<QPointF>> positions(static_cast<std::size_t>(n));
    for (int v = 1; v <= n; ++v)
        positions[std::size_t(number[std::size_t(v)] - 1)] = positions_[std::size_t(v - 1)];
    bool complete = true;
    bool withinReach = true;
    std::vector<QPointF> given;
    for (const auto& p : positions) {
        // One vertex without a position leaves all the given positions unused: the graph is laid
        // out from its edges.
        if (!p) {
            complete = false;
            break;
        }
        const double x = std::round(p->x());
        const double y = std::round(p->y());
        // Rounded coordinates must be non-negative int32 values. x = -0.4 rounds to -0 and passes;
        // x = -0.6 rounds to -1 and sends all positions through fitIntoArea.
        withinReach = withinReach && fitsInt(x) && fitsInt(y) && x >= 0 && y >= 0;
        given.push_back(*p);
    }
    std::vector<graph::Coord> coords;
    if (complete && withinReach) {
        for (const QPointF& p : given)
            coords.push_back({std::int32_t(std::round(p.x())), std::int32_t(std::round(p.y()))});
    } else if (complete) {
        coords = fitIntoArea(given, area);
    } else {
        // layOut gets zero-based ends in the new numbering.
        std::vector<std::pair<int, int>> pairs;
        for (const Edge& e : edges_)
            pairs.emplace_back(number[std::size_t(e.tail)] - 1, number[std::size_t(e.head)] - 1);
        coords = fitIntoArea(layOut(n, pairs, fileName_), area);
    }
    for (int v = 1; v <= n; ++v)
        g.coords[std::size_t(v)] = coords[std::size_t(v - 1)];
    return g;
}

std::int32_t parseWeight(QStringView text, const GraphBuilder& graph, int tail, int head)
{
    const QString trimmed = text.trimmed().toString();
    const QByteArray bytes = trimmed.toLatin1();
    std::int32_t value = 0;
    bool ok = !trimmed.isEmpty() && bytes.size() == trimmed.size();
    if (ok) {
        const char* first = bytes.constData();
        const char* last = first + bytes.size();
        // std::from_chars takes no leading '+'. One is skipped, except before '-', so "+-5" fails;
        // a lone "+" is kept, so it fails too.
        if (*first == '+' && last - first > 1 && first[1] != '-')
            ++first;
        const auto result = std::from_chars(first, last, value);
        // The whole text must be consumed and fit in 32 bits: "12x", "1.5" and "3000000000" all
        // fail.
        ok = result.ec == std::errc() && result.ptr == last;
    }
    const QString from = toolkit::cutForMessage(graph.name(tail));
    const QString to = toolkit::cutForMessage(graph.name(head));
    if (!ok)
        throw toolkit::Error(texts::badWeight.arg(graph.fileName(), from, to, toolkit::cutForMessage(text.toString())));
    // A weight of 0, also when written "-0", is refused.
    if (value == 0)
        throw toolkit::Error(texts::zeroWeight.arg(graph.fileName(), from, to));
    return value;
}

} // namespace exchange::detail
