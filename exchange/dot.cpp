// Graphviz DOT through cgraph: its own parser reads the file, and the file is written by
// agwrite from a graph built with cgraph.
#include "exchange/builder.h"
#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"

#include <graphviz/cgraph.h>

#include <QRegularExpression>
#include <memory>
#include <string>

namespace exchange {

namespace {

char* cstr(const char* text)
{
    return const_cast<char*>(text); // cgraph takes names as char* but does not change them
}

struct GraphDeleter {
    void operator()(Agraph_t* g) const { agclose(g); }
};
using GraphPtr = std::unique_ptr<Agraph_t, GraphDeleter>;

// While it lives, cgraph's messages are collected here instead of going to standard error.
class GraphvizMessages {
public:
    GraphvizMessages()
    {
        text().clear();
        agreseterrors();
        previous_ = agseterrf(&GraphvizMessages::collect);
    }
    ~GraphvizMessages()
    {
        agseterrf(previous_);
        agreseterrors();
    }
    GraphvizMessages(const GraphvizMessages&) = delete;
    GraphvizMessages& operator=(const GraphvizMessages&) = delete;

    static std::string& text()
    {
        static std::string collected;
        return collected;
    }

private:
    static int collect(char* message)
    {
        text() += message;
        return 0;
    }
    agusererrf previous_ = nullptr;
};

// cgraph's parser says "syntax error in line N near 'text'".
[[noreturn]] void throwSyntaxError(const QString& fileName, const std::string& messages)
{
    static const QRegularExpression pattern(QStringLiteral("syntax error in line (\\d+)(?: near '(.*)')?"));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(messages));
    if (!match.hasMatch())
        throw toolkit::Error(texts::dotNoGraph.arg(fileName));
    const QString near = match.captured(2);
    if (near.isEmpty())
        throw toolkit::Error(texts::dotSyntax.arg(fileName, match.captured(1)));
    throw toolkit::Error(texts::dotSyntaxNear.arg(fileName, match.captured(1), near));
}

// An attribute's value, or an empty text when the attribute is not declared or not set.
QString attribute(void* object, Agsym_t* symbol)
{
    if (!symbol)
        return {};
    return QString::fromUtf8(agxget(object, symbol));
}

// "x,y", "x,y!" or "x,y,z" in points, y growing upward.
bool parsePosition(const QString& text, QPointF& at)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('!')))
        t.chop(1);
    const QStringList parts = t.split(QLatin1Char(','));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    bool okX = false;
    bool okY = false;
    const double x = parts[0].trimmed().toDouble(&okX);
    const double y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY)
        return false;
    at = QPointF(x, -y);
    return true;
}

int putText(void* channel, const char* text)
{
    static_cast<std::string*>(channel)->append(text);
    return 0;
}

int flushNothing(void*)
{
    return 0;
}

} // namespace

graph::Graph fromDot(const QByteArray& text, const QString& fileName, QSize area, std::vector<VertexName>* names)
{
    GraphPtr g;
    {
        GraphvizMessages messages;
        g.reset(agmemread(text.constData()));
        if (!g)
            throwSyntaxError(fileName, GraphvizMessages::text());
    }
    detail::GraphBuilder graph(fileName, agisdirected(g.get()) != 0);
    Agsym_t* pos = agattr(g.get(), AGNODE, cstr("pos"), nullptr);
    Agsym_t* weight = agattr(g.get(), AGEDGE, cstr("weight"), nullptr);
    Agsym_t* label = agattr(g.get(), AGEDGE, cstr("label"), nullptr);
    const bool weighted = weight || label;
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
        const int v = graph.vertex(QString::fromUtf8(agnameof(n)));
        const QString where = attribute(n, pos);
        if (where.isEmpty())
            continue;
        QPointF at;
        if (!parsePosition(where, at))
            throw toolkit::Error(texts::badPosition.arg(fileName, graph.name(v), where));
        graph.setPosition(v, at);
    }
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
        for (Agedge_t* e = agfstout(g.get(), n); e; e = agnxtout(g.get(), e)) {
            const int tail = graph.vertex(QString::fromUtf8(agnameof(agtail(e))));
            const int head = graph.vertex(QString::fromUtf8(agnameof(aghead(e))));
            std::int32_t w = 1;
            if (weighted) {
                const QString byWeight = attribute(e, weight);
                const QString byLabel = attribute(e, label);
                std::optional<std::int32_t> fromWeight;
                std::optional<std::int32_t> fromLabel;
                if (!byWeight.isEmpty())
                    fromWeight = detail::parseWeight(byWeight, graph, tail, head);
                if (!byLabel.isEmpty())
                    fromLabel = detail::parseWeight(byLabel, graph, tail, head);
                if (fromWeight && fromLabel && *fromWeight != *fromLabel)
                    throw toolkit::Error(
                        texts::weightLabelDiffer.arg(fileName, graph.name(tail), graph.name(head), byWeight, byLabel));
                w = fromWeight ? *fromWeight : fromLabel ? *fromLabel : 1;
            }
            graph.addEdge(tail, head, w);
        }
    }
    return graph.finish(weighted, area, names);
}

QByteArray toDot(const graph::Graph& graph, const QString& graphName, const QString& what)
{
    detail::checkExportable(graph, what);
    Agiodisc_t io{AgIoDisc.afread, putText, flushNothing};
    Agdisc_t disc{&AgMemDisc, &AgIdDisc, &io};
    const QByteArray name = graphName.toUtf8();
    GraphPtr g(agopen(cstr(name.constData()), graph.directed ? Agdirected : Agundirected, &disc));
    if (!g)
        throw toolkit::Error(texts::graphvizFailed.arg(what));
    // Nodes show their names (Graphviz's default), whatever an earlier layout declared.
    agattr(g.get(), AGNODE, cstr("label"), cstr(""));
    Agsym_t* pos = agattr(g.get(), AGNODE, cstr("pos"), cstr(""));
    Agsym_t* weight = nullptr;
    Agsym_t* label = nullptr;
    if (graph.weighted) {
        // Declared even when no edge has a weight, so that the graph reads back as weighted.
        weight = agattr(g.get(), AGEDGE, cstr("weight"), cstr("1"));
        label = agattr(g.get(), AGEDGE, cstr("label"), cstr(""));
    }
    if (!pos || (graph.weighted && (!weight || !label)))
        throw toolkit::Error(texts::graphvizFailed.arg(what));
    const int n = graph.count;
    std::vector<Agnode_t*> nodes(std::size_t(n) + 1, nullptr);
    for (int v = 1; v <= n; ++v) {
        const QByteArray id = QByteArray::number(v);
        nodes[std::size_t(v)] = agnode(g.get(), cstr(id.constData()), 1);
        if (!nodes[std::size_t(v)])
            throw toolkit::Error(texts::graphvizFailed.arg(what));
        // Graphviz's y grows upward: the centre (x, y) is the point (x, -y).
        const graph::Coord& c = graph.coords[std::size_t(v)];
        const QByteArray at = QByteArray::number(c.x) + ',' + QByteArray::number(-std::int64_t(c.y));
        agxset(nodes[std::size_t(v)], pos, cstr(at.constData()));
    }
    for (int a = 1; a <= n; ++a)
        for (int b = graph.directed ? 1 : a; b <= n; ++b) {
            const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
            if (w == 0)
                continue;
            Agedge_t* e = agedge(g.get(), nodes[std::size_t(a)], nodes[std::size_t(b)], nullptr, 1);
            if (!e)
                throw toolkit::Error(texts::graphvizFailed.arg(what));
            if (graph.weighted) {
                const QByteArray value = QByteArray::number(w);
                agxset(e, weight, cstr(value.constData()));
                agxset(e, label, cstr(value.constData()));
            }
        }
    std::string out;
    if (agwrite(g.get(), &out) != 0)
        throw toolkit::Error(texts::graphvizFailed.arg(what));
    return QByteArray::fromStdString(out);
}

} // namespace exchange
