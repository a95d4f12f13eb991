// Graphviz DOT: read by Graphviz's own parser (cgraph) after the text was counted against the
// import's limits; written as text of our own, every name quoted.
#include "exchange/builder.h"
#include "exchange/dotscan.h"
#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <graphviz/cgraph.h>

#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

// Graphviz's DOT scanner (flex, prefix "aag") keeps between two reads the text it had not used
// yet and the state it was in (inside an HTML string, say): the next read would go on from
// there. Its destroy function, which libcgraph exports, puts all of it back to the start.
extern "C" int aaglex_destroy(void);
// The name the scanner's messages give the input ("in line N of NAME"), and its line count back
// at 1. agread leaves the name unset, and a message would print a null pointer.
extern "C" void agsetfile(char* name);

namespace exchange {

namespace {

struct GraphDeleter {
    void operator()(Agraph_t* g) const { agclose(g); }
};
using GraphPtr = std::unique_ptr<Agraph_t, GraphDeleter>;

// While it lives, cgraph's messages (errors and warnings) are collected here instead of going to
// standard error.
class GraphvizMessages {
public:
    GraphvizMessages()
    {
        text().clear();
        agreseterrors();
        previousLevel_ = agseterr(AGWARN);
        previous_ = agseterrf(&GraphvizMessages::collect);
    }
    ~GraphvizMessages()
    {
        agseterrf(previous_);
        agseterr(previousLevel_);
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
        // Only the start of a message is kept: it may quote a long piece of the text.
        if (text().size() < 4096)
            text() += message;
        return 0;
    }
    agusererrf previous_ = nullptr;
    agerrlevel_t previousLevel_ = AGWARN;
};

// What Graphviz said, in Hungarian: its syntax error ("syntax error in line N near 'text'"), its
// warning about a number run into a name, or only the line.
[[noreturn]] void throwGraphvizProblem(const QString& fileName, const std::string& messages)
{
    const QString said = QString::fromUtf8(messages);
    static const QRegularExpression syntax(QStringLiteral("syntax error in line (\\d+)(?: near '(.*)')?"));
    static const QRegularExpression number(QStringLiteral("badly delimited number '(.*)' in line (\\d+)"));
    static const QRegularExpression anyLine(QStringLiteral("in line (\\d+)"));
    if (const QRegularExpressionMatch m = syntax.match(said); m.hasMatch()) {
        const QString near = m.captured(2);
        if (near.isEmpty())
            throw toolkit::Error(texts::dotSyntax.arg(fileName, m.captured(1)));
        throw toolkit::Error(texts::dotSyntaxNear.arg(fileName, m.captured(1), toolkit::cutForMessage(near)));
    }
    if (const QRegularExpressionMatch m = number.match(said); m.hasMatch())
        throw toolkit::Error(texts::dotBadNumber.arg(fileName, m.captured(2), toolkit::cutForMessage(m.captured(1))));
    if (const QRegularExpressionMatch m = anyLine.match(said); m.hasMatch())
        throw toolkit::Error(texts::dotGraphvizLine.arg(fileName, m.captured(1)));
    throw toolkit::Error(texts::dotGraphviz.arg(fileName));
}

// The text handed to Graphviz's reader as a channel of its own: its length is the text's, NUL
// bytes and all (agmemread would stop at the first NUL).
struct TextChannel {
    QByteArrayView text;
    qsizetype pos = 0;
};

int readChannel(void* channel, char* buffer, int size)
{
    auto* in = static_cast<TextChannel*>(channel);
    const qsizetype n = std::min<qsizetype>(size, in->text.size() - in->pos);
    if (n > 0)
        std::memcpy(buffer, in->text.data() + in->pos, std::size_t(n));
    in->pos += n;
    return int(n);
}

Agdisc_t* readDiscipline()
{
    static Agiodisc_t io{readChannel, AgIoDisc.putstr, AgIoDisc.flush};
    static Agdisc_t disc{&AgMemDisc, &AgIdDisc, &io};
    return &disc;
}

// The one graph of the text, read by a parser started afresh, or the refusal Graphviz gives.
GraphPtr parse(QByteArrayView text, const QString& fileName)
{
    GraphvizMessages messages;
    aaglex_destroy();
    agsetfile(const_cast<char*>("input")); // and counts the lines of every reading from the first
    TextChannel channel{text};
    GraphPtr g(agread(&channel, readDiscipline()));
    if (!GraphvizMessages::text().empty()) {
        aaglex_destroy();
        throwGraphvizProblem(fileName, GraphvizMessages::text());
    }
    if (!g)
        throw toolkit::Error(texts::dotNoGraph.arg(fileName));
    // The reader stopped at the graph's end: whatever comes after it must read as nothing.
    const GraphPtr more(agread(&channel, readDiscipline()));
    const bool clean = !more && GraphvizMessages::text().empty();
    aaglex_destroy();
    if (!clean)
        throw toolkit::Error(texts::dotMoreAfterGraph.arg(fileName));
    return g;
}

// The graph's `charset` as a decoder: UTF-8 unless it says Latin-1 or Big5, Graphviz's others.
QStringDecoder decoderFor(Agraph_t* g, const QString& fileName, QString& charsetName)
{
    const char* declared = agget(g, const_cast<char*>("charset"));
    const QByteArray name = QByteArray(declared ? declared : "").trimmed().toLower();
    if (name.isEmpty() || name == "utf-8" || name == "utf8") {
        charsetName = QStringLiteral("UTF-8");
    } else if (name == "latin1" || name == "latin-1" || name == "l1" || name == "iso-8859-1" || name == "iso_8859-1" ||
               name == "iso8859-1" || name == "iso-ir-100") {
        charsetName = QStringLiteral("ISO-8859-1");
    } else if (name == "big-5" || name == "big5") {
        charsetName = QStringLiteral("Big5");
    } else {
        throw toolkit::Error(texts::unknownCharset.arg(fileName, toolkit::cutForMessage(QString::fromUtf8(declared))));
    }
    QStringDecoder decoder(charsetName.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw toolkit::Error(texts::unknownCharset.arg(fileName, charsetName));
    return decoder;
}

// An attribute's value, or an empty text when the attribute is not declared or not set.
QString attribute(void* object, Agsym_t* symbol)
{
    if (!symbol)
        return {};
    return QString::fromUtf8(agxget(object, symbol));
}

// "x,y", "x,y!" or "x,y,z" in points, y growing upward; false when it is not two numbers.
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

// A name as a DOT string: in quotes, a quote or a backslash inside it behind a backslash.
QByteArray quoted(const QString& name)
{
    QByteArray out = "\"";
    for (const char c : name.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

graph::Graph fromDot(const QByteArray& bytes, const QString& fileName, QSize area, std::vector<VertexName>* names)
{
    if (bytes.size() > limits::maxFileBytes)
        throw toolkit::Error(texts::fileTooLarge.arg(fileName, QString::number(limits::maxFileBytes >> 20)));
    QByteArrayView text(bytes);
    // A byte order mark says UTF-8; Graphviz would take it for part of the first word.
    const bool byteOrderMark = text.startsWith("\xEF\xBB\xBF");
    if (byteOrderMark)
        text = text.sliced(3);
    detail::checkDotText(text, fileName);
    const GraphPtr g = parse(text, fileName);
    QString charset;
    QStringDecoder decoder = decoderFor(g.get(), fileName, charset);
    if (byteOrderMark && charset != QLatin1String("UTF-8"))
        throw toolkit::Error(texts::bomConflict.arg(fileName, charset));

    detail::GraphBuilder graph(fileName, agisdirected(g.get()) != 0);
    Agsym_t* pos = agattr(g.get(), AGNODE, const_cast<char*>("pos"), nullptr);
    Agsym_t* weight = agattr(g.get(), AGEDGE, const_cast<char*>("weight"), nullptr);
    Agsym_t* label = agattr(g.get(), AGEDGE, const_cast<char*>("label"), nullptr);
    const bool weighted = weight || label;
    // The vertex of every node, by its name read in the file's charset.
    std::map<Agnode_t*, int> vertexOf;
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
        const char* raw = agnameof(n);
        const QString name = decoder.decode(QByteArrayView(raw, qsizetype(std::strlen(raw))));
        if (decoder.hasError())
            throw toolkit::Error(texts::invalidName.arg(fileName, toolkit::cutForMessage(name), charset));
        const int v = graph.vertex(name);
        vertexOf[n] = v;
        const QString where = attribute(n, pos);
        if (where.isEmpty())
            continue;
        QPointF at;
        if (!parsePosition(where, at))
            throw toolkit::Error(
                texts::badPosition.arg(fileName, toolkit::cutForMessage(name), toolkit::cutForMessage(where)));
        graph.setPosition(v, at, where);
    }
    for (Agnode_t* n = agfstnode(g.get()); n; n = agnxtnode(g.get(), n)) {
        for (Agedge_t* e = agfstout(g.get(), n); e; e = agnxtout(g.get(), e)) {
            const int tail = vertexOf.at(agtail(e));
            const int head = vertexOf.at(aghead(e));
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
                    throw toolkit::Error(texts::weightLabelDiffer.arg(fileName,
                                                                      toolkit::cutForMessage(graph.name(tail)),
                                                                      toolkit::cutForMessage(graph.name(head)),
                                                                      toolkit::cutForMessage(byWeight),
                                                                      toolkit::cutForMessage(byLabel)));
                w = fromWeight ? *fromWeight : fromLabel ? *fromLabel : 1;
            }
            graph.addEdge(tail, head, w);
        }
    }
    return graph.finish(weighted, area, names);
}

// The layout of Graphviz's own writer (agwrite), with every name quoted: the vertices in order
// with their positions, then the edges, each undirected one once.
QByteArray toDot(const graph::Graph& graph, const QString& graphName, const QString& what)
{
    detail::checkExportable(graph, what);
    QByteArray out = (graph.directed ? "digraph " : "graph ") + quoted(graphName) + " {\n";
    // Declared even when no edge has a weight, so that the graph reads back as weighted.
    if (graph.weighted)
        out += "\tedge [weight=1];\n";
    const int n = graph.count;
    for (int v = 1; v <= n; ++v) {
        // Graphviz's y grows upward: the centre (x, y) is the point (x, -y).
        const graph::Coord& c = graph.coords[std::size_t(v)];
        out += '\t' + quoted(QString::number(v)) + "\t[pos=\"" + QByteArray::number(c.x) + ',' +
               QByteArray::number(-std::int64_t(c.y)) + "\"];\n";
    }
    const QByteArray arrow = graph.directed ? " -> " : " -- ";
    for (int a = 1; a <= n; ++a)
        for (int b = graph.directed ? 1 : a; b <= n; ++b) {
            const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
            if (w == 0)
                continue;
            out += '\t' + quoted(QString::number(a)) + arrow + quoted(QString::number(b));
            if (graph.weighted) {
                const QByteArray value = QByteArray::number(w);
                out += "\t[label=" + value + ",\n\t\tweight=" + value + ']';
            }
            out += ";\n";
        }
    return out + "}\n";
}

} // namespace exchange
