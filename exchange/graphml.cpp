// GraphML through Qt's XML stream classes. Keys are found by their attr.name, so graphs written
// by other tools read as well as our own.
#include "exchange/builder.h"
#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>

namespace exchange {

namespace {

const QString ns = QStringLiteral("http://graphml.graphdrawing.org/xmlns");

struct Key {
    QString forWhat;  // node, edge, graph, all ...
    QString name;     // attr.name
    QString fallback; // <default>
};

struct RawEdge {
    QString source, target;
    std::map<QString, QString> data; // by key id
    qint64 line;
};

QString xmlProblem(QXmlStreamReader::Error error)
{
    switch (error) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return texts::xmlPrematureEnd;
    case QXmlStreamReader::UnexpectedElementError:
        return texts::xmlUnexpected;
    default:
        return texts::xmlNotWellFormed;
    }
}

// The text inside the current element; the reader ends on its end tag.
QString elementText(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// A <data> element into the values by key id.
void readData(QXmlStreamReader& xml, std::map<QString, QString>& data)
{
    const QString key = xml.attributes().value(QLatin1String("key")).toString();
    data[key] = elementText(xml);
}

} // namespace

graph::Graph fromGraphml(const QByteArray& text, const QString& fileName, QSize area, std::vector<VertexName>* names)
{
    QXmlStreamReader xml(text);
    std::map<QString, Key> keys;
    bool seenRoot = false;
    bool seenGraph = false;
    bool directed = true;
    int depth = 0;                                                     // of <graph> elements
    std::vector<std::pair<QString, std::map<QString, QString>>> nodes; // id, data by key id
    std::vector<qint64> nodeLines;
    std::vector<RawEdge> edges;
    auto fail = [&](const QString& message) -> void { throw toolkit::Error(message); };
    auto line = [&] { return QString::number(xml.lineNumber()); };

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("graph"))
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView tag = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        if (!seenRoot) {
            if (tag != QLatin1String("graphml"))
                fail(texts::notGraphml.arg(fileName));
            seenRoot = true;
        } else if (tag == QLatin1String("key")) {
            Key key{attrs.value(QLatin1String("for")).toString(),
                    attrs.value(QLatin1String("attr.name")).toString(),
                    {}};
            const QString id = attrs.value(QLatin1String("id")).toString();
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("default"))
                    key.fallback = elementText(xml);
                else
                    xml.skipCurrentElement();
            }
            keys[id] = key;
        } else if (tag == QLatin1String("graph")) {
            if (depth > 0)
                fail(texts::graphmlNested.arg(fileName, line()));
            if (seenGraph)
                fail(texts::graphmlManyGraphs.arg(fileName));
            seenGraph = true;
            ++depth;
            const QString edgedefault = attrs.value(QLatin1String("edgedefault")).toString();
            if (edgedefault == QLatin1String("undirected"))
                directed = false;
            else if (!edgedefault.isEmpty() && edgedefault != QLatin1String("directed"))
                fail(texts::graphmlEdgeDefault.arg(fileName, edgedefault));
        } else if (tag == QLatin1String("node") && depth > 0) {
            const QString id = attrs.value(QLatin1String("id")).toString();
            if (id.isEmpty())
                fail(texts::graphmlNodeId.arg(fileName, line()));
            nodes.push_back({id, {}});
            nodeLines.push_back(xml.lineNumber());
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("data"))
                    readData(xml, nodes.back().second);
                else if (xml.name() == QLatin1String("graph"))
                    fail(texts::graphmlNested.arg(fileName, line()));
                else
                    xml.skipCurrentElement();
            }
        } else if (tag == QLatin1String("edge") && depth > 0) {
            RawEdge edge{attrs.value(QLatin1String("source")).toString(),
                         attrs.value(QLatin1String("target")).toString(),
                         {},
                         xml.lineNumber()};
            if (attrs.hasAttribute(QLatin1String("directed"))) {
                const bool edgeDirected = attrs.value(QLatin1String("directed")) == QLatin1String("true");
                if (edgeDirected != directed)
                    fail(texts::graphmlMixed.arg(fileName, line()));
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("data"))
                    readData(xml, edge.data);
                else if (xml.name() == QLatin1String("graph"))
                    fail(texts::graphmlNested.arg(fileName, line()));
                else
                    xml.skipCurrentElement();
            }
            edges.push_back(std::move(edge));
        } else if (tag == QLatin1String("hyperedge")) {
            fail(texts::graphmlHyperedge.arg(fileName, line()));
        }
    }
    if (xml.hasError())
        fail(texts::xmlSyntax.arg(fileName, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                                  xmlProblem(xml.error())));
    if (!seenRoot)
        fail(texts::notGraphml.arg(fileName));
    if (!seenGraph)
        fail(texts::graphmlNoGraph.arg(fileName));

    // The keys by the name they stand for.
    auto keyFor = [&](const QString& what, const QString& name) -> const std::pair<const QString, Key>* {
        for (const auto& entry : keys)
            if (entry.second.name == name &&
                (entry.second.forWhat == what || entry.second.forWhat == QLatin1String("all")))
                return &entry;
        return nullptr;
    };
    const auto* weightKey = keyFor(QStringLiteral("edge"), QStringLiteral("weight"));
    const auto* xKey = keyFor(QStringLiteral("node"), QStringLiteral("x"));
    const auto* yKey = keyFor(QStringLiteral("node"), QStringLiteral("y"));
    auto value = [](const std::map<QString, QString>& data, const std::pair<const QString, Key>* key) -> QString {
        if (!key)
            return {};
        const auto found = data.find(key->first);
        return found != data.end() ? found->second : key->second.fallback;
    };

    detail::GraphBuilder graph(fileName, directed);
    std::map<QString, int> seen;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& [id, data] = nodes[i];
        if (seen.count(id))
            fail(texts::graphmlNodeTwice.arg(fileName, QString::number(nodeLines[i]), id));
        const int v = graph.vertex(id);
        seen[id] = v;
        const QString x = value(data, xKey).trimmed();
        const QString y = value(data, yKey).trimmed();
        if (x.isEmpty() && y.isEmpty())
            continue;
        bool okX = false;
        bool okY = false;
        const double px = x.toDouble(&okX);
        const double py = y.toDouble(&okY);
        if (!okX || !okY)
            fail(texts::badPosition.arg(fileName, id, x + QLatin1Char(',') + y));
        graph.setPosition(v, QPointF(px, py));
    }
    for (const RawEdge& e : edges) {
        for (const QString& end : {e.source, e.target})
            if (!seen.count(end))
                fail(texts::graphmlUnknownNode.arg(fileName, QString::number(e.line), end));
        const int tail = seen[e.source];
        const int head = seen[e.target];
        std::int32_t w = 1;
        if (weightKey) {
            const QString text = value(e.data, weightKey);
            if (!text.trimmed().isEmpty())
                w = detail::parseWeight(text, graph, tail, head);
        }
        graph.addEdge(tail, head, w);
    }
    return graph.finish(weightKey != nullptr, area, names);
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
