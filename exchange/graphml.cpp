// GraphML through Qt's XML stream classes. Keys are found by their attr.name, so graphs written
// by other tools read as well as our own. The text is decoded in its own charset and counted
// against the import's limits before the XML reader takes it; the reader's tokens are then
// followed with a stack of our own, bounded in depth, never by the reader's recursive helpers.
#include "exchange/builder.h"
#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <optional>
#include <set>

namespace exchange {

namespace {

const QString ns = QStringLiteral("http://graphml.graphdrawing.org/xmlns");

QString xmlProblem(const QXmlStreamReader& xml)
{
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return texts::xmlPrematureEnd;
    case QXmlStreamReader::UnexpectedElementError:
        return texts::xmlUnexpected;
    default:
        // The reader's own words are English; the one limit it keeps itself is told in ours.
        if (xml.errorString().contains(QLatin1String("expansion limit")))
            return texts::xmlEntityTooLarge.arg(limits::maxEntityChars);
        return texts::xmlNotWellFormed;
    }
}

// The text in its charset: a byte order mark's, else the XML declaration's, else UTF-8. Bytes
// that are not valid in it are refused, so that two different names never read as the same.
QString decodeXml(const QByteArray& bytes, const QString& fileName)
{
    QByteArrayView text(bytes);
    QByteArray charset = "UTF-8";
    if (text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
    } else if (text.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)) ||
               text.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4))) {
        charset = text.startsWith("\xFF\xFE") ? "UTF-32LE" : "UTF-32BE";
        text = text.sliced(4);
    } else if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")) {
        charset = text.startsWith("\xFF\xFE") ? "UTF-16LE" : "UTF-16BE";
        text = text.sliced(2);
    } else if (text.startsWith("<?xml")) {
        static const QRegularExpression encoding(
            QStringLiteral("^<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        const QRegularExpressionMatch m =
            encoding.match(QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 200))));
        if (m.hasMatch())
            charset = m.captured(1).toLatin1();
    }
    QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw toolkit::Error(
            texts::unknownXmlEncoding.arg(fileName, toolkit::cutForMessage(QString::fromLatin1(charset))));
    QString decoded = decoder.decode(text);
    if (decoder.hasError())
        throw toolkit::Error(texts::invalidBytes.arg(fileName, QString::fromLatin1(charset)));
    return decoded;
}

// Counts what the XML reader would take in one piece before anything else is seen: the
// attributes of each element (it compares each with every earlier one) and the references to
// the file's own entities (each of which it expands anew). Comments, CDATA sections, processing
// instructions and the DTD are passed over; anything left open is for the reader to refuse.
void checkXmlText(const QString& text, const QString& fileName)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    int references = 0;
    auto skipTo = [&](QLatin1String end) {
        const qsizetype found = text.indexOf(end, i);
        const qsizetype stop = found < 0 ? n : found + end.size();
        line += int(QStringView(text).sliced(i, stop - i).count(QLatin1Char('\n')));
        i = stop;
    };
    // "&name;" where the name is not one of XML's own five nor a character's number: a reference
    // to an entity of the file's own. Whatever stands between '&' and ';' counts as a name, so
    // that no name the XML reader takes is missed.
    auto reference = [&] {
        qsizetype j = i + 1;
        while (j < n && text[j] != QLatin1Char(';') && text[j] != QLatin1Char('<') && text[j] != QLatin1Char('&') &&
               text[j] != QLatin1Char('"') && text[j] != QLatin1Char('\'') && text[j] != QLatin1Char('>') &&
               !text[j].isSpace())
            ++j;
        if (j >= n || text[j] != QLatin1Char(';') || j == i + 1 || text[i + 1] == QLatin1Char('#'))
            return;
        const QStringView name = QStringView(text).sliced(i + 1, j - i - 1);
        for (const char* own : {"amp", "lt", "gt", "quot", "apos"})
            if (name == QLatin1String(own))
                return;
        if (++references > limits::maxEntityReferences)
            throw toolkit::Error(texts::xmlTooManyEntities.arg(fileName, QString::number(limits::maxEntityReferences)));
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
        } else if (c == QLatin1Char('&')) {
            reference();
            ++i;
        } else if (c != QLatin1Char('<')) {
            ++i;
        } else if (QStringView(text).sliced(i).startsWith(QLatin1String("<!--"))) {
            i += 4;
            skipTo(QLatin1String("-->"));
        } else if (QStringView(text).sliced(i).startsWith(QLatin1String("<![CDATA["))) {
            skipTo(QLatin1String("]]>"));
        } else if (QStringView(text).sliced(i).startsWith(QLatin1String("<?"))) {
            skipTo(QLatin1String("?>"));
        } else if (QStringView(text).sliced(i).startsWith(QLatin1String("<!"))) {
            // The DTD, with its internal subset in brackets: quoted values and comments may hold
            // any bracket.
            int brackets = 0;
            ++i;
            while (i < n) {
                const QChar d = text[i];
                if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                    ++i;
                    while (i < n && text[i] != d)
                        line += text[i++] == QLatin1Char('\n') ? 1 : 0;
                    ++i;
                } else if (QStringView(text).sliced(i).startsWith(QLatin1String("<!--"))) {
                    i += 4;
                    skipTo(QLatin1String("-->"));
                } else {
                    brackets += d == QLatin1Char('[') ? 1 : d == QLatin1Char(']') ? -1 : 0;
                    line += d == QLatin1Char('\n') ? 1 : 0;
                    ++i;
                    if (d == QLatin1Char('>') && brackets <= 0)
                        break;
                }
            }
        } else {
            // A tag: every '=' outside the quotes of its values is one attribute.
            const int tagLine = line;
            int attributes = 0;
            QChar quote;
            for (++i; i < n && (!quote.isNull() || text[i] != QLatin1Char('>')); ++i) {
                const QChar d = text[i];
                if (d == QLatin1Char('\n'))
                    ++line;
                if (!quote.isNull()) {
                    if (d == quote)
                        quote = QChar();
                    else if (d == QLatin1Char('&'))
                        reference();
                } else if (d == QLatin1Char('"') || d == QLatin1Char('\'')) {
                    quote = d;
                } else if (d == QLatin1Char('=') && ++attributes > limits::maxAttributesPerElement) {
                    throw toolkit::Error(
                        texts::xmlTooManyAttributes.arg(fileName, QString::number(tagLine),
                                                        QString::number(limits::maxAttributesPerElement)));
                }
            }
        }
    }
}

struct Key {
    QString id;
    QString forWhat;  // node, edge, graph, all ...
    QString name;     // attr.name
    QString fallback; // <default>
};

// A node or an edge with the values of the keys that the import reads.
struct RawNode {
    QString id;
    qint64 line;
    std::optional<QString> x, y;
};
struct RawEdge {
    QString source, target;
    qint64 line;
    std::optional<QString> weight;
};

// What an element is to the import. Elements of other namespaces (other tools' data) are Other.
enum class Kind { Root, Key, Default, Graph, Node, Edge, Data, Other };

struct Frame {
    Kind kind;
    QString* text = nullptr; // where the text inside goes (a <default>, a <data> the import reads)
};

} // namespace

graph::Graph fromGraphml(const QByteArray& bytes, const QString& fileName, QSize area, std::vector<VertexName>* names)
{
    if (bytes.size() > limits::maxFileBytes)
        throw toolkit::Error(texts::fileTooLarge.arg(fileName, QString::number(limits::maxFileBytes >> 20)));
    QString text = decodeXml(bytes, fileName);
    checkXmlText(text, fileName);
    QXmlStreamReader xml(text);
    text = QString(); // the reader keeps the text in a form of its own
    xml.setEntityExpansionLimit(limits::maxEntityChars);
    auto fail = [&](const QString& message) -> void { throw toolkit::Error(message); };
    auto line = [&] { return QString::number(xml.lineNumber()); };

    std::map<QString, Key> keys;
    std::vector<Frame> stack;
    bool seenRoot = false;
    bool seenGraph = false;
    bool directed = true;
    int elements = 0;
    // The keys the import reads, by their ids: found when the graph starts.
    QString weightKey, xKey, yKey;
    bool weighted = false;
    QString currentKey; // the <key> being read
    std::vector<RawNode> nodes;
    std::set<QString> nodeIds;
    std::vector<RawEdge> edges;

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!stack.empty())
                stack.pop_back();
            continue;
        }
        if (token == QXmlStreamReader::Characters && !stack.empty() && stack.back().text) {
            QString& into = *stack.back().text;
            if (into.size() + xml.text().size() > limits::maxValueChars)
                fail(texts::graphmlValueTooLong.arg(fileName, line(),
                                                    toolkit::cutForMessage((into + xml.text().toString()).trimmed()),
                                                    QString::number(limits::maxValueChars)));
            into += xml.text();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++elements > limits::maxElements)
            fail(texts::xmlTooManyElements.arg(fileName, QString::number(limits::maxElements)));
        if (int(stack.size()) >= limits::maxNesting)
            fail(texts::tooDeep.arg(fileName, line(), QString::number(limits::maxNesting)));
        const Kind parent = stack.empty() ? Kind::Other : stack.back().kind;
        // The text of a <data> or <default> reaches it through the elements inside it too.
        QString* inherited = stack.empty() ? nullptr : stack.back().text;
        const QStringView uri = xml.namespaceUri();
        const bool ours = uri.isEmpty() || uri == ns;
        const QStringView tag = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        Frame frame{Kind::Other, inherited};
        if (!seenRoot) {
            if (tag != QLatin1String("graphml") || !ours)
                fail(texts::notGraphml.arg(fileName));
            seenRoot = true;
            frame.kind = Kind::Root;
        } else if (!ours) {
            // another tool's element: its text belongs to the <data> around it, if any
        } else if (tag == QLatin1String("hyperedge")) {
            fail(texts::graphmlHyperedge.arg(fileName, line()));
        } else if (tag == QLatin1String("graph")) {
            if (parent != Kind::Root)
                fail(texts::graphmlNested.arg(fileName, line()));
            if (seenGraph)
                fail(texts::graphmlManyGraphs.arg(fileName));
            seenGraph = true;
            frame.kind = Kind::Graph;
            const QString edgedefault = attrs.value(QLatin1String("edgedefault")).toString();
            if (edgedefault == QLatin1String("undirected"))
                directed = false;
            else if (!edgedefault.isEmpty() && edgedefault != QLatin1String("directed"))
                fail(texts::graphmlEdgeDefault.arg(fileName, toolkit::cutForMessage(edgedefault)));
            // The keys by the name they stand for; two keys for one name leave it unclear.
            auto keyFor = [&](const QString& what, const QString& name) {
                const Key* found = nullptr;
                for (const auto& [id, key] : keys)
                    if (key.name == name && (key.forWhat == what || key.forWhat == QLatin1String("all"))) {
                        if (found)
                            fail(texts::graphmlKeysConflict.arg(fileName, toolkit::cutForMessage(found->id),
                                                                toolkit::cutForMessage(id), name));
                        found = &key;
                    }
                return found;
            };
            const Key* weight = keyFor(QStringLiteral("edge"), QStringLiteral("weight"));
            const Key* x = keyFor(QStringLiteral("node"), QStringLiteral("x"));
            const Key* y = keyFor(QStringLiteral("node"), QStringLiteral("y"));
            weighted = weight != nullptr;
            weightKey = weight ? weight->id : QString();
            xKey = x ? x->id : QString();
            yKey = y ? y->id : QString();
        } else if (tag == QLatin1String("key") && parent == Kind::Root) {
            const QString id = attrs.value(QLatin1String("id")).toString();
            if (seenGraph)
                fail(texts::graphmlKeyAfterGraph.arg(fileName, line()));
            if (keys.count(id))
                fail(texts::graphmlKeyTwice.arg(fileName, line(), toolkit::cutForMessage(id)));
            // A key without "for" is for everything.
            const QString forWhat = attrs.hasAttribute(QLatin1String("for"))
                                        ? attrs.value(QLatin1String("for")).toString()
                                        : QStringLiteral("all");
            keys[id] = {id, forWhat, attrs.value(QLatin1String("attr.name")).toString(), {}};
            currentKey = id;
            frame.kind = Kind::Key;
        } else if (tag == QLatin1String("default") && parent == Kind::Key) {
            // Only the defaults of the keys the import reads are kept.
            Key& key = keys[currentKey];
            frame.kind = Kind::Default;
            frame.text = nullptr;
            if (key.name == QLatin1String("weight") || key.name == QLatin1String("x") ||
                key.name == QLatin1String("y")) {
                key.fallback.clear();
                frame.text = &key.fallback;
            }
        } else if (tag == QLatin1String("node") && parent == Kind::Graph) {
            const QString id = attrs.value(QLatin1String("id")).toString();
            if (id.isEmpty())
                fail(texts::graphmlNodeId.arg(fileName, line()));
            if (id.size() > limits::maxNameChars)
                fail(texts::nameTooLong.arg(fileName, toolkit::cutForMessage(id), QString::number(id.size()),
                                            QString::number(limits::maxNameChars)));
            if (!nodeIds.insert(id).second)
                fail(texts::graphmlNodeTwice.arg(fileName, line(), toolkit::cutForMessage(id)));
            if (int(nodes.size()) >= graph::Graph::capacity)
                fail(texts::tooManyVertices.arg(fileName, QString::number(graph::Graph::capacity)));
            nodes.push_back({id, xml.lineNumber(), {}, {}});
            frame.kind = Kind::Node;
        } else if (tag == QLatin1String("edge") && parent == Kind::Graph) {
            if (int(edges.size()) >= limits::maxEdges)
                fail(texts::graphmlTooManyEdges.arg(fileName, QString::number(limits::maxEdges)));
            RawEdge edge{attrs.value(QLatin1String("source")).toString(),
                         attrs.value(QLatin1String("target")).toString(),
                         xml.lineNumber(),
                         {}};
            for (const QString& end : {edge.source, edge.target})
                if (end.size() > limits::maxNameChars)
                    fail(texts::nameTooLong.arg(fileName, toolkit::cutForMessage(end), QString::number(end.size()),
                                                QString::number(limits::maxNameChars)));
            if (attrs.hasAttribute(QLatin1String("directed"))) {
                const QStringView value = attrs.value(QLatin1String("directed"));
                const bool isTrue = value == QLatin1String("true") || value == QLatin1String("1");
                const bool isFalse = value == QLatin1String("false") || value == QLatin1String("0");
                if (!isTrue && !isFalse)
                    fail(texts::graphmlEdgeDirected.arg(fileName, line(), toolkit::cutForMessage(value.toString())));
                if (isTrue != directed)
                    fail(texts::graphmlMixed.arg(fileName, line()));
            }
            edges.push_back(std::move(edge));
            frame.kind = Kind::Edge;
        } else if (tag == QLatin1String("data") && (parent == Kind::Node || parent == Kind::Edge)) {
            const QString key = attrs.value(QLatin1String("key")).toString();
            std::optional<QString>* value = nullptr;
            if (parent == Kind::Node && !xKey.isEmpty() && key == xKey)
                value = &nodes.back().x;
            else if (parent == Kind::Node && !yKey.isEmpty() && key == yKey)
                value = &nodes.back().y;
            else if (parent == Kind::Edge && !weightKey.isEmpty() && key == weightKey)
                value = &edges.back().weight;
            frame.kind = Kind::Data;
            frame.text = nullptr;
            if (value) {
                if (*value)
                    fail(texts::graphmlDataTwice.arg(fileName, line(), toolkit::cutForMessage(key)));
                value->emplace();
                frame.text = &**value;
            }
        }
        stack.push_back(frame);
    }
    if (xml.hasError())
        fail(texts::xmlSyntax.arg(fileName, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                                  xmlProblem(xml)));
    if (!seenRoot)
        fail(texts::notGraphml.arg(fileName));
    if (!seenGraph)
        fail(texts::graphmlNoGraph.arg(fileName));

    auto fallback = [&](const QString& keyId) {
        const auto found = keys.find(keyId);
        return found != keys.end() ? found->second.fallback : QString();
    };
    detail::GraphBuilder graph(fileName, directed);
    std::map<QString, int> vertexOf;
    for (const RawNode& node : nodes) {
        const int v = graph.vertex(node.id);
        vertexOf[node.id] = v;
        const QString x = (node.x ? *node.x : fallback(xKey)).trimmed();
        const QString y = (node.y ? *node.y : fallback(yKey)).trimmed();
        if (x.isEmpty() && y.isEmpty())
            continue;
        const QString written = x + QLatin1Char(',') + y;
        bool okX = false;
        bool okY = false;
        const double px = x.toDouble(&okX);
        const double py = y.toDouble(&okY);
        if (!okX || !okY)
            fail(texts::badPosition.arg(fileName, toolkit::cutForMessage(node.id), toolkit::cutForMessage(written)));
        graph.setPosition(v, QPointF(px, py), written);
    }
    for (const RawEdge& e : edges) {
        for (const QString& end : {e.source, e.target})
            if (!vertexOf.count(end))
                fail(texts::graphmlUnknownNode.arg(fileName, QString::number(e.line), toolkit::cutForMessage(end)));
        const int tail = vertexOf[e.source];
        const int head = vertexOf[e.target];
        std::int32_t w = 1;
        if (weighted) {
            const QString value = e.weight ? *e.weight : fallback(weightKey);
            if (!value.trimmed().isEmpty())
                w = detail::parseWeight(value, graph, tail, head);
        }
        graph.addEdge(tail, head, w);
    }
    return graph.finish(weighted, area, names);
}

QByteArray toGraphml(const graph::Graph& graph, const QString& what)
{
    detail::checkExportable(graph, what);
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("graphml"));
    auto key = [&](const char* id, const char* forWhat, const char* name) {
        xml.writeEmptyElement(ns, QStringLiteral("key"));
        xml.writeAttribute(QStringLiteral("id"), QLatin1String(id));
        xml.writeAttribute(QStringLiteral("for"), QLatin1String(forWhat));
        xml.writeAttribute(QStringLiteral("attr.name"), QLatin1String(name));
        xml.writeAttribute(QStringLiteral("attr.type"), QStringLiteral("int"));
    };
    // The weight key only for a weighted graph: its presence is what makes a graph weighted.
    if (graph.weighted)
        key("d0", "edge", "weight");
    key("d1", "node", "x");
    key("d2", "node", "y");
    xml.writeStartElement(ns, QStringLiteral("graph"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("G"));
    xml.writeAttribute(QStringLiteral("edgedefault"),
                       graph.directed ? QStringLiteral("directed") : QStringLiteral("undirected"));
    auto data = [&](const char* keyId, std::int64_t value) {
        xml.writeStartElement(ns, QStringLiteral("data"));
        xml.writeAttribute(QStringLiteral("key"), QLatin1String(keyId));
        xml.writeCharacters(QString::number(value));
        xml.writeEndElement();
    };
    const int n = graph.count;
    for (int v = 1; v <= n; ++v) {
        xml.writeStartElement(ns, QStringLiteral("node"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("n%1").arg(v));
        data("d1", graph.coords[std::size_t(v)].x);
        data("d2", graph.coords[std::size_t(v)].y);
        xml.writeEndElement();
    }
    for (int a = 1; a <= n; ++a)
        for (int b = graph.directed ? 1 : a; b <= n; ++b) {
            const std::int32_t w = graph.matrix[std::size_t(a)][std::size_t(b)];
            if (w == 0)
                continue;
            const bool withData = graph.weighted;
            if (withData)
                xml.writeStartElement(ns, QStringLiteral("edge"));
            else
                xml.writeEmptyElement(ns, QStringLiteral("edge"));
            xml.writeAttribute(QStringLiteral("source"), QStringLiteral("n%1").arg(a));
            xml.writeAttribute(QStringLiteral("target"), QStringLiteral("n%1").arg(b));
            if (withData) {
                data("d0", w);
                xml.writeEndElement();
            }
        }
    xml.writeEndElement(); // graph
    xml.writeEndElement(); // graphml
    xml.writeEndDocument();
    return out;
}

} // namespace exchange
