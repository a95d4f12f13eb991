// Bad input is refused with a Hungarian message that says what and where, and nothing is
// written.
#include "exchange/exchange.h"

#include "common/support.h"
#include "toolkit/error.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

// Builds "graph { v1; v2; … vn; }", n isolated vertex statements with no edges; with n = 101 it is
// one vertex over the limit that the expected "több mint 100" fragment names.
QByteArray manyDotVertices(int n)
{
    QByteArray t = "graph {";
    for (int i = 1; i <= n; ++i)
        t += " v" + QByteArray::number(i) + ";";
    return t + " }";
}

// The GraphML counterpart of manyDotVertices: n self-closing node elements with ids v1 … vn in one
// directed graph, and no edges.
QByteArray manyGraphmlVertices(int n)
{
    QByteArray t = "<graphml><graph edgedefault=\"directed\">";
    for (int i = 1; i <= n; ++i)
        t += "<node id=\"v" + QByteArray::number(i) + "\"/>";
    return t + "</graph></graphml>";
}

// The message of the error that reading throws, or a note that nothing was thrown.
QString refusal(const std::function<void()>& read)
{
    // Only toolkit::Error is caught, so any other exception escapes and fails the test on its own;
    // a read that returns normally yields the sentinel, which contains none of the expected
    // fragments, so every check below fails and prints it.
    try {
        read();
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

TEST(BadInput, DotIsRefusedWithAMessage)
{
    // Each case lists fragments that must each occur somewhere in the message; their order and the
    // rest of the text are not checked.
    const struct {
        const char* name;
        QByteArray text;
        QStringList parts; // all in the message
    } cases[] = {
        {"syntax error", "digraph {\n a -> b\n c -> -> d }\n", {"„x.dot”", "szintaktikai hiba", "3. sorban", "„->”"}},
        {"syntax error again, counted anew", "graph {\n\n\n\n a -- }", {"5. sorban"}},
        {"cut short", "graph { a -- b", {"szintaktikai hiba", "1. sorban"}},
        {"no graph at all", "", {"nem tartalmaz DOT-gráfot"}},
        {"101 vertices", manyDotVertices(101), {"több mint 100 szögpontja"}},
        {"fraction weight", "graph { a -- b [weight=2.5] }", {"„a” → „b”", "„2.5”", "nem egész szám"}},
        {"too big weight", "digraph { a -> b [label=2147483648] }", {"„2147483648”", "nem egész szám"}},
        {"text label", "digraph { a -> b [label=\"road\"] }", {"„road”"}},
        {"zero weight", "digraph { a -> b [weight=0] }", {"súlya 0"}},
        {"weight and label differ",
         "digraph { a -> b [weight=3, label=4] }",
         {"„a” → „b”", "weight („3”)", "label („4”)"}},
        {"both ways in an undirected graph", "graph { a -- b; b -- a }", {"„b” és „a”", "több él"}},
        {"repeated directed edge", "digraph { a -> b; c; a -> b }", {"„a” → „b”", "többször"}},
        {"bad position", "graph { a [pos=\"left\"] }", {"„a”", "„left”", "pozíció"}},
    };
    // SCOPED_TRACE labels every failure inside the loop with the case name, since all cases share
    // the same expectations.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name is passed in so the message can quote it; the first case checks for
        // „x.dot” in it.
        const QString message = refusal([&] { exchange::fromDot(c.text, QStringLiteral("x.dot")); });
        // Fragments are checked one by one, so a failure prints the whole message and the one
        // fragment it lacks.
        for (const QString& part : c.parts)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
    }
    // After all those errors a good graph still reads.
    EXPECT_EQ(exchange::fromDot("digraph { a -> b }", QStringLiteral("x.dot")).count, 2);
}

TEST(BadInput, GraphmlIsRefusedWithAMessage)
{
    const struct {
        const char* name;
        QByteArray text;
        QStringList parts;
    } cases[] = {
        {"tags do not match",
         "<graphml>\n<graph edgedefault=\"directed\">\n<node id=\"a\">\n</graph>\n</graphml>",
         {"„x.graphml”", "4. sor", "nem szabályos XML"}},
        {"cut short", "<graphml>\n<graph>\n<node id=\"a\"/>", {"3. sor", "véget ér"}},
        {"not GraphML", "<svg/>", {"gyökéreleme nem <graphml>"}},
        {"no graph", "<graphml/>", {"nem tartalmaz gráfot"}},
        {"two graphs", "<graphml><graph/><graph/></graphml>", {"több gráfot"}},
        {"nested graph",
         "<graphml><graph>\n<node id=\"a\"><graph/></node></graph></graphml>",
         {"2. sorában", "egymásba ágyazott"}},
        {"hyperedge", "<graphml><graph><node id=\"a\"/>\n<hyperedge/></graph></graphml>", {"2. sorában", "hiperél"}},
        {"node without id", "<graphml><graph><node/></graph></graphml>", {"azonosítója"}},
        {"node twice", "<graphml><graph><node id=\"a\"/>\n<node id=\"a\"/></graph></graphml>", {"„a”", "másodszor"}},
        {"unknown end",
         "<graphml><graph><node id=\"a\"/>\n<edge source=\"a\" target=\"b\"/></graph></graphml>",
         {"2. sorában", "„b”"}},
        {"mixed directions",
         "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/>\n<edge source=\"a\" target=\"a\" "
         "directed=\"true\"/></graph></graphml>",
         {"vegyes"}},
        {"strange edgedefault", "<graphml><graph edgedefault=\"both\"/></graphml>", {"„both”"}},
        {"101 vertices", manyGraphmlVertices(101), {"több mint 100 szögpontja"}},
        {"bad weight",
         "<graphml><key id=\"k\" for=\"edge\" attr.name=\"weight\"/><graph edgedefault=\"directed\"><node "
         "id=\"a\"/><node id=\"b\"/>"
         "<edge source=\"a\" target=\"b\"><data key=\"k\">1.5</data></edge></graph></graphml>",
         {"„a” → „b”", "„1.5”"}},
        {"parallel edges",
         "<graphml><graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>"
         "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"a\"/></graph></graphml>",
         {"„b” és „a”"}},
        {"bad position",
         "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><key id=\"y\" for=\"node\" attr.name=\"y\"/><graph>"
         "<node id=\"a\"><data key=\"x\">1</data><data key=\"y\">far</data></node></graph></graphml>",
         {"„a”", "pozíció"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same reader is used for every case, so each refusal must come from the text alone.
        const QString message = refusal([&] { exchange::fromGraphml(c.text, QStringLiteral("x.graphml")); });
        for (const QString& part : c.parts)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
    }
}

// Graphs are built by hand here because neither reader would produce them; export must refuse them
// for both formats.
TEST(BadInput, GraphsThatAFileCannotHoldAreNotExported)
{
    WorkDir dir;
    graph::Graph asymmetric;
    asymmetric.count = 2;
    // A graph that is not marked directed must hold each edge in both cells; here cell 2,1 stays
    // 0, so the message quotes both values as "(1 és 0)".
    asymmetric.matrix[1][2] = 1; // undirected, but only one direction holds the edge
    graph::Graph unweighted;
    unweighted.count = 2;
    unweighted.directed = true;
    // A directed graph that is not marked weighted may hold only 1 in an edge cell, so the value 5
    // is expected in the message set against that 1.
    unweighted.matrix[2][1] = 5;
    const struct {
        const char* name;
        graph::Graph graph;
        QStringList parts;
    } cases[] = {
        {"asymmetric undirected", asymmetric, {"„Próba”", "1–2", "(1 és 0)"}},
        {"unweighted value", unweighted, {"„Próba”", "2 → 1", "5 (1 helyett)"}},
    };
    // Every case is exported once to each file name, giving four refusals in all.
    for (const auto& c : cases)
        for (const char* file : {"ki.dot", "ki.graphml"}) {
            SCOPED_TRACE(std::string(c.name) + " to " + file);
            const QString name = QString::fromLatin1(file);
            // The graph's title "Próba" is passed separately from the file name and must be quoted
            // in the message.
            const QString message = refusal([&] { exchange::exportFile(c.graph, name, QStringLiteral("Próba")); });
            for (const QString& part : c.parts)
                EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
            // A refused export must leave no file behind, not even an empty or partial one.
            EXPECT_FALSE(QFileInfo::exists(name));
        }
}

TEST(BadInput, FilesOfUnknownKindOrMissingAreRefused)
{
    WorkDir dir;
    // The file holds valid DOT text, so its refusal can come only from the .txt extension.
    writeBytes(QStringLiteral("g.txt"), "digraph { a -> b }");
    graph::Graph g;
    // A one-vertex graph that export would otherwise accept, so the .png refusal comes only from
    // the file kind.
    g.count = 1;
    const struct {
        const char* name;
        std::function<void()> act;
        QStringList parts;
    } cases[] = {
        {"import of .txt",
         [] { exchange::importFile(QStringLiteral("g.txt")); },
         {"„g.txt”", "kiterjesztése ismeretlen"}},
        {"export to .png", [&] { exchange::exportFile(g, QStringLiteral("g.png"), QStringLiteral("G")); }, {"„g.png”"}},
        {"missing file", [] { exchange::importFile(QStringLiteral("nincs.dot")); }, {"„nincs.dot”", "nem létezik"}},
        {"bad text in a file",
         [] {
             writeBytes(QStringLiteral("rossz.dot"), "graph {\n a -- ");
             exchange::importFile(QStringLiteral("rossz.dot"));
         },
         {"„rossz.dot”", "2. sorban"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored std::function is passed straight to refusal, which runs it.
        const QString message = refusal(c.act);
        for (const QString& part : c.parts)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
    }
    // After the refused .png export no such file may exist.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("g.png")));
}
