/*
 * Builds in memory the malformed or oversized DOT and GraphML inputs, each a HostileFile that
 * pairs a file name with its bytes and the fragments its refusal must contain. The small builders
 * in the hostile namespace (chain, repeated, numbered, graphmlWith) assemble the repetitive
 * payloads. Three lists use them: DOT files that break one rule each, GraphML files that break one
 * rule each, and files that stay within every bound in exchange::limits until their last bytes.
 * Each call rebuilds its whole list, and the big entries run to many megabytes.
 */
#pragma once
// Import files made to hurt: each beyond one of the importers' limits, or wrong in a way that a
// reader once took silently. The tests read each and expect its refusal; the benchmark
// bench_hostile_import times the same refusals; tests/editor runs the big ones through
// "szerkeszto --import" and bounds the memory it takes. The files are made here, not stored.
#include "exchange/exchange.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace testing_support {

struct HostileFile {
    // Points at a string literal, which has static storage, so the pointer stays valid however
    // long the vector is kept.
    const char* name;
    QString fileName; // the extension says the format
    QByteArray bytes;
    QStringList refusal; // every one of these is in the message
    bool big = false;    // large, or costly before the limits: worth a run of the program
};

namespace hostile {

// A DOT edge chain over `names` names, n0 -> n1 -> ...
inline QByteArray chain(int nodes, int names)
{
    QByteArray t;
    // Only the first node has no arrow before it, and names wrap once i reaches names: for nodes 5
    // and names 3 the text is "n0 -> n1 -> n2 -> n0 -> n1", so many nodes and edges reuse a few
    // names.
    for (int i = 0; i < nodes; ++i)
        t += (i ? " -> n" : "n") + QByteArray::number(i % names);
    return t;
}

// Concatenates times copies of pattern, each passed through fill together with its index as
// decimal text; fill may change its copy in place and returns the piece to append.
inline QByteArray repeated(const QByteArray& pattern, int times, auto&& fill)
{
    QByteArray t;
    for (int i = 0; i < times; ++i) {
        // A fresh copy each round, because numbered's fill replaces in place and would otherwise
        // leave no N for the next round.
        QByteArray p = pattern;
        t += fill(p, QByteArray::number(i));
    }
    return t;
}

inline QByteArray numbered(const char* pattern, int times)
{
    // QByteArray::replace changes every N, so "nN [kN=1];\n" becomes "n7 [k7=1];\n" in round 7,
    // and numbered(" nN", 3) gives " n0 n1 n2".
    return repeated(pattern, times, [](QByteArray& p, const QByteArray& n) { return p.replace("N", n); });
}

inline QByteArray graphmlWith(const QByteArray& keys, const QByteArray& body, const char* edgedefault = "directed")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" +
           keys + "\n<graph id=\"G\" edgedefault=\"" + edgedefault + "\">\n" + body + "\n</graph>\n</graphml>\n";
}

// Node keys x and y of type double, which the position entries fill with nan and inf.
inline const QByteArray xyKeys = "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                                 "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>";
// An int edge key w named weight, used by the oversized weight and the duplicate weight key
// entries.
inline const QByteArray weightKey = "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>";

} // namespace hostile

// In the strict chain, 97 names from chain plus x, y, p and q make 101 distinct vertices, one past
// the 100 the expected refusal names.
inline std::vector<HostileFile> hostileDotFiles()
{
    using namespace hostile;
    // 4 << 20 is 4194304 bytes, far past both the 16384-byte limit for quoted words and the 256
    // bytes for bare ones that the expected messages quote.
    const QByteArray longWord(4 << 20, 'x');
    // Exactly 100 distinct names, n0 to n99; one {names100} -> {names100} stands for 100 × 100 =
    // 10000 edges, so three such lines, or three joins of subgraph s, make 30000, past the 20000
    // the refusal names.
    const QByteArray names100 = numbered(" nN", 100);
    // The NUL entry gives its length, 33, because the char* constructor would stop at the NUL and
    // drop "digraph { c }". Other counts: 50000 "a -> b -> " pieces hold 100000 arrows; 600000
    // "a;" make 1.2 million tokens; 17 << 20 bytes exceeds 16 MB. Quoted tokens in the expected
    // fragments are cut to their first 20 characters and an ellipsis, so a 4 MB word and a
    // 1623-digit number show alike.
    return {
        {"two graphs",
         "ket.dot",
         "digraph { a -> b } digraph { c -> d; d -> e; e -> c }",
         {"1. sorában", "újabb gráf"}},
        {"text after the graph",
         "utana.dot",
         "digraph { a -> b }\n\n junk -> x",
         {"3. sorában", "„junk”", "vége után"}},
        {"a NUL byte, then more",
         "nul.dot",
         QByteArray("digraph { a -> b }\n\0digraph { c }", 33),
         {"2. sorában", "NUL"}},
        {"an open HTML string",
         "html.dot",
         "x" + QByteArray(1000, '<'),
         {"1. sorában", "„<<<<<<<<<<<<<<<<<<<<…”", "nem ér véget"}},
        {"two bytes", "ketbajt.dot", "d<", {"1. sorában", "„<”", "nem ér véget"}},
        {"an open quoted string", "idezet.dot", "digraph {\n a -> \"b", {"2. sorában", "„\"b”", "nem ér véget"}},
        {"3331 braces deep",
         "kapcsos.dot",
         "digraph { a -> b; " + QByteArray(3331, '{') + "c" + QByteArray(3331, '}') + " d -> e }",
         {"1. sorában", "64 szintnél mélyebb"}},
        {"3000 nodes over 97 names in a strict chain",
         "szigoru.dot",
         "strict digraph { x -> y; " + chain(3000, 97) + "; p -> q }",
         {"több mint 100 szögpontja"}},
        {"a chain of 100000 nodes",
         "lanc.dot",
         "digraph { " + repeated("a -> b -> ", 50000, [](QByteArray& p, const QByteArray&) { return p; }) + "a }",
         {"több mint 20000 élt"},
         true},
        {"three edges between subgraphs of 100 nodes",
         "reszgrafelek.dot",
         "digraph { " + QByteArray("{" + names100 + "} -> {" + names100 + "}\n").repeated(3) + "}",
         {"több mint 20000 élt"}},
        {"a named subgraph of 100 nodes, joined to itself three times",
         "nevesreszgraf.dot",
         "digraph { subgraph s {" + names100 + "}\n" + QByteArray("subgraph s -> subgraph s\n").repeated(3) + "}",
         {"több mint 20000 élt"}},
        {"a quoted word of 4 MB",
         "szo.dot",
         "digraph { \"" + longWord + "\" }",
         {"1. sorában", "túl hosszú", "„\"xxxxxxxxxxxxxxxxxxx…”", "legfeljebb 16384 bájt"},
         true},
        {"a word of 4 MB",
         "szo2.dot",
         "digraph { " + longWord + " }",
         {"1. sorában", "„xxxxxxxxxxxxxxxxxxxx…”", "idézőjelek nélkül legfeljebb 256 bájt"},
         true},
        // Graphviz quoted this number in a message of more than 1024 bytes, which crashed it.
        {"a number of 1623 digits run into a name",
         "szamnev.dot",
         "digraph { a -> b [weight=" + QByteArray(1623, '7') + "\xcc\xc8] }",
         {"1. sorában", "„77777777777777777777…”", "idézőjelek nélkül"}},
        {"a comment line of 4 MB", "megjegyzes.dot", "digraph { a // " + longWord + "\n}", {"túl hosszú"}, true},
        {"a weight of 1 MB",
         "suly.dot",
         "digraph { a -> b [weight=\"" + QByteArray(1 << 20, '7') + "\"] }",
         {"túl hosszú", "„\"7777777777777777777…”"},
         true},
        {"a weight of 10 KB",
         "suly10k.dot",
         "digraph { a -> b [weight=\"" + QByteArray(10000, '7') + "\"] }",
         {"„a” → „b”", "(„77777777777777777777…”)", "nem egész szám"}},
        {"6000 nodes with attributes of their own",
         "attr.dot",
         "digraph {\n" + numbered("nN [kN=1];\n", 6000) + "}",
         {"több mint 100 szögpontja"},
         true},
        {"6000 attribute names on one node",
         "attrnevek.dot",
         "digraph { a [" + numbered("kN=1, ", 6000) + "] }",
         {"több mint 100 különböző attribútumnevet"},
         true},
        {"5000 subgraphs with attributes",
         "reszgraf.dot",
         "digraph {\n" + numbered("subgraph sN { kN=1 }\n", 5000) + "}",
         {"több mint 100 különböző attribútumnevet"},
         true},
        {"5000 empty subgraphs",
         "ures.dot",
         "digraph {\n" + numbered("subgraph sN { }\n", 5000) + "}",
         {"több mint 1000 részgráf"},
         true},
        {"1.2 million tokens",
         "jelek.dot",
         "digraph { " + QByteArray("a;").repeated(600000) + " }",
         {"több mint 1000000 névből és jelből"},
         true},
        {"a name of 300 characters",
         "nev.dot",
         "digraph { \"" + QByteArray(300, 'n') + "\" }",
         {"„nnnnnnnnnnnnnnnnnnnn…”", "(300 karakter)", "legfeljebb 256"}},
        {"names that are not UTF-8", "latin.dot", "digraph { \"\xe9\" -> \"\xe8\" }", {"(UTF-8)", "érvénytelen"}},
        {"an unknown charset", "kodlap.dot", "digraph { charset=\"KOI8-R\"; a }", {"„KOI8-R”", "ismeretlen"}},
        {"a BOM and Latin-1",
         "bomlatin.dot",
         "\xEF\xBB\xBF"
         "digraph { charset=latin1; a }",
         {"BOM", "ISO-8859-1"}},
        {"a number run into a name", "szambetu.dot", "digraph { 1a -> b }", {"1. sorában", "„1a”", "idézőjelek"}},
        {"positions that are not finite",
         "nan.dot",
         "digraph { a [pos=\"nan,inf\"]; b [pos=\"10,-10\"] }",
         {"„a”", "„nan,inf”", "nem véges"}},
        {"a position far away",
         "messze.dot",
         "digraph { a [pos=\"1e300,5\"]; b [pos=\"-1e300,5\"] }",
         {"„a”", "túl messze"}},
        {"17 MB", "nagy.dot", "digraph { a }\n" + QByteArray(17 << 20, ' '), {"nagyobb, mint 16 MB"}, true},
    };
}

inline std::vector<HostileFile> hostileGraphmlFiles()
{
    using namespace hostile;
    // 70000 opening b tags then as many closing ones, all inside one data element, so the markup
    // is well formed and only its depth, far past the 64 levels the refusal quotes, is wrong.
    const int deep = 70000;
    QByteArray nested = "<node id=\"a\"><data key=\"d\">";
    for (int i = 0; i < deep; ++i)
        nested += "<b>";
    for (int i = 0; i < deep; ++i)
        nested += "</b>";
    nested += "</data></node>";
    // One entity of 4000 characters referenced 100000 times would stand for 400 million
    // characters; the expected refusal is about the count of references, past 1000.
    const QByteArray entity = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [<!ENTITY e \"" + QByteArray(4000, 'x') +
                              "\">]>\n<graphml><graph><node id=\"a\"><desc>" + QByteArray("&e;").repeated(100000) +
                              "</desc></node></graph></graphml>";
    // A name of 100 characters with a middle dot and a combining accent, which XML allows.
    const QByteArray longEntityName = "e" + QByteArray("\xc2\xb7") + QByteArray(96, 'n') + "e\xcc\x80";
    // l0 is ten characters and each later entity is ten references to the one before, so l1 stands
    // for 100 characters and l9, used as the node id, for 10^10; the refusal mentions the 1024
    // bound.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [<!ENTITY l0 \"hahahahaha\">";
    // i runs from 1 to 9, so each entity refers only to one declared before it and l9 is the last.
    for (int i = 1; i < 10; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " \"" +
                  QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]>\n<graphml><graph><node id=\"&l9;\"/></graph></graphml>";
    return {
        {"70000 elements deep in a data",
         "mely.graphml",
         graphmlWith("<key id=\"d\" for=\"node\" attr.name=\"label\"/>", nested),
         {"5. sorában", "64 szintnél mélyebb"},
         true},
        {"an entity of 4000 characters used 100000 times", "entitas.graphml", entity, {"több mint 1000 helyen"}, true},
        {"an entity with a long name of rare letters used 1001 times",
         "entitasnev.graphml",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [<!ENTITY " + longEntityName +
             " \"xxxx\">]>\n<graphml><graph>"
             "<node id=\"a\"><desc>" +
             ("&" + longEntityName + ";").repeated(1001) + "</desc></node></graph></graphml>",
         {"több mint 1000 helyen"}},
        {"nested entities", "nevetes.graphml", laughs, {"hibás XML", "1024 karakternél hosszabb"}},
        {"100000 attributes on one node",
         "attributumok.graphml",
         graphmlWith({}, "<node id=\"a\"" + numbered(" aN=\"1\"", 100000) + "/>"),
         {"5. sorában", "több mint 100 attribútuma"},
         true},
        {"a name of 300 characters",
         "nev.graphml",
         graphmlWith({}, "<node id=\"" + QByteArray(300, 'n') + "\"/>"),
         {"„nnnnnnnnnnnnnnnnnnnn…”", "(300 karakter)"}},
        {"101 nodes",
         "sok.graphml",
         graphmlWith({}, numbered("<node id=\"vN\"/>\n", 101)),
         {"több mint 100 szögpontja"}},
        {"10001 edges",
         "elek.graphml",
         graphmlWith({}, "<node id=\"a\"/>" + QByteArray("<edge source=\"a\" target=\"a\"/>\n").repeated(10001)),
         {"több mint 10000 élt"},
         true},
        {"200001 elements",
         "elemek.graphml",
         graphmlWith({}, QByteArray("<desc/>").repeated(200001)),
         {"több mint 200000 elemből"},
         true},
        {"a weight of 1 MB",
         "suly.graphml",
         graphmlWith(weightKey, "<node id=\"a\"/><edge source=\"a\" target=\"a\"><data key=\"w\">" +
                                    QByteArray(1 << 20, '7') + "</data></edge>"),
         {"túl hosszú érték", "„77777777777777777777…”"},
         true},
        {"bytes that are not UTF-8",
         "latin.graphml",
         graphmlWith({}, "<node id=\"\xe9\"/><node id=\"\xe8\"/>"),
         {"UTF-8", "érvénytelen"}},
        {"an unknown encoding",
         "kodlap.graphml",
         "<?xml version=\"1.0\" encoding=\"x-none\"?><graphml/>",
         {"„x-none”", "ismeretlen"}},
        {"positions that are not finite",
         "nan.graphml",
         graphmlWith(xyKeys, "<node id=\"a\"><data key=\"x\">nan</data><data key=\"y\">1</data></node>"
                             "<node id=\"b\"><data key=\"x\">5</data><data key=\"y\">inf</data></node>"),
         {"„a”", "„nan,1”", "nem véges"}},
        {"two weight keys",
         "ketkulcs.graphml",
         graphmlWith(weightKey + "<key id=\"w2\" for=\"all\" attr.name=\"weight\"/>",
                     "<node id=\"a\"/><edge source=\"a\" target=\"a\"><data key=\"w2\">5</data></edge>"),
         {"„w”", "„w2”", "„weight”"}},
        {"one key id twice",
         "kulcsketszer.graphml",
         graphmlWith(weightKey + "<key id=\"w\"/>", {}),
         {"„w”", "másodszor"}},
        {"a key after the graph",
         "kesoi.graphml",
         "<graphml><graph><node id=\"a\"/></graph>\n<key id=\"w\" for=\"edge\" attr.name=\"weight\"/></graphml>",
         {"2. sorában", "gráf után"}},
        {"a value twice",
         "ertekketszer.graphml",
         graphmlWith(xyKeys,
                     "<node id=\"a\"><data key=\"x\">1</data><data key=\"x\">2</data><data key=\"y\">1</data></node>"),
         {"„x”", "másodszor"}},
        {"a graph nested in a port",
         "port.graphml",
         graphmlWith({}, "<node id=\"a\">\n<port name=\"p\"><graph edgedefault=\"directed\"><node "
                         "id=\"b\"/></graph></port></node>"),
         {"6. sorában", "egymásba ágyazott"}},
        {"a hyperedge in a node", "hiper.graphml", graphmlWith({}, "<node id=\"a\"><hyperedge/></node>"), {"hiperél"}},
        {"17 MB",
         "nagy.graphml",
         graphmlWith({}, "<node id=\"a\"/>" + QByteArray(17 << 20, ' ')),
         {"nagyobb, mint 16 MB"},
         true},
    };
}

// Files just inside every limit that only their last bytes make wrong: the most work a refusal
// can take, and the most memory.
inline std::vector<HostileFile> hostileFilesAtTheLimits()
{
    namespace limits = exchange::limits;
    // Each padded file below grows only while one more piece plus its bad ending stays under most,
    // so it keeps within the size limit and the reader must go through nearly all of it before
    // meeting the error.
    const qsizetype most = limits::maxFileBytes;
    // An arrow with no target before the closing brace: a syntax error that shows only at the end.
    const QByteArray wrongEnd = " -> }";
    // No limit is crossed, so the expected refusal is the general one for bad syntax or bad XML.
    const QStringList dotRefusal{"szintaktikai hiba"};
    const QStringList xmlRefusal{"nem olvasható GraphML-gráfként"};
    QByteArray comments = "digraph { a\n";
    QByteArray strings = "digraph {\n";
    // "// " and the newline add 4 bytes to maxTokenBytes - 10, so each comment line is 6 bytes
    // shorter than maxTokenBytes.
    const QByteArray line = "// " + QByteArray(limits::maxTokenBytes - 10, 'x') + "\n";
    // The quoted value, quotes included, is maxTokenBytes - 18 bytes, below the token limit, and
    // the whole line is maxTokenBytes - 6.
    const QByteArray label = "a [label=\"" + QByteArray(limits::maxTokenBytes - 20, 'x') + "\"];\n";
    while (comments.size() + line.size() + wrongEnd.size() < most)
        comments += line;
    while (strings.size() + label.size() + wrongEnd.size() < most)
        strings += label;
    QByteArray edges = "digraph {\n";
    // maxEdgeOperators - 1 lines of one arrow each, so with wrongEnd's arrow the file holds
    // exactly maxEdgeOperators arrows; names stay among n0 to n99, for i = 15 the line is "n15 ->
    // n5;".
    for (int i = 0; i < limits::maxEdgeOperators - 1; ++i)
        edges += "n" + QByteArray::number(i % 100) + " -> n" + QByteArray::number(i * 7 % 100) + ";\n";
    // Opened and never closed; each GraphML entry ends in an unfinished "<bad" tag, so the XML
    // fails only at its last bytes.
    const QByteArray graphml = "<graphml><graph>";
    QByteArray attributes;
    // Exactly maxAttributesPerElement attributes, each holding 100 bytes of value, on every desc
    // element below.
    for (int i = 0; i < limits::maxAttributesPerElement; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"" + QByteArray(100, 'x') + "\"";
    QByteArray manyAttributes = graphml;
    // The 20 bytes of slack cover "<desc" and "/>\n" of the next piece and the "<bad" appended at
    // the end, 12 bytes in all.
    while (manyAttributes.size() + attributes.size() + 20 < most)
        manyAttributes += "<desc" + attributes + "/>\n";
    // maxTokens / 2 - 10 copies of "a;" are maxTokens - 20 tokens, leaving room for the header and
    // wrongEnd. The pads most - 30 and most - 40 leave the blanks and comment files 13 bytes under
    // most and the text file 7; the elements file holds maxElements - 10 desc elements plus
    // graphml and graph.
    return {
        {"a million tokens", "hatar-jelek.dot",
         "digraph { " + QByteArray("a;").repeated(limits::maxTokens / 2 - 10) + wrongEnd, dotRefusal, true},
        {"16 MB of comment lines", "hatar-megjegyzesek.dot", comments + wrongEnd, dotRefusal, true},
        {"16 MB of blanks", "hatar-szokozok.dot", "digraph { a\n" + QByteArray(most - 30, ' ') + wrongEnd, dotRefusal,
         true},
        {"16 MB of long strings", "hatar-szovegek.dot", strings + wrongEnd, dotRefusal, true},
        {"19999 edges", "hatar-elek.dot", edges + wrongEnd, dotRefusal, true},
        {"a comment of 16 MB", "hatar-megjegyzes.graphml", graphml + "<!--" + QByteArray(most - 40, 'x') + "--><bad",
         xmlRefusal, true},
        {"a text of 16 MB", "hatar-szoveg.graphml", graphml + "<desc>" + QByteArray(most - 40, 'x') + "</desc><bad",
         xmlRefusal, true},
        {"199990 elements", "hatar-elemek.graphml",
         graphml + QByteArray("<desc/>").repeated(limits::maxElements - 10) + "<bad", xmlRefusal, true},
        {"16 MB of elements with 100 attributes", "hatar-attributumok.graphml", manyAttributes + "<bad", xmlRefusal,
         true},
    };
}

} // namespace testing_support
