#pragma once
// The messages of the exchange formats, in one place. %1 is always the file (or graph) name.
#include <QString>

namespace exchange::texts {

inline const QString unknownExtension =
    QStringLiteral("A(z) „%1” fájl kiterjesztése ismeretlen: gráf csak .dot, .gv vagy .graphml fájlból "
                   "olvasható be, illetve ilyenbe írható ki.");
// %2: the line, %3: the text near the error (may be empty).
inline const QString dotSyntax =
    QStringLiteral("A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban.");
inline const QString dotSyntaxNear =
    QStringLiteral("A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban, a(z) „%3” "
                   "közelében.");
inline const QString dotNoGraph = QStringLiteral("A(z) „%1” fájl nem tartalmaz DOT-gráfot.");
// %2: the line, %3: the column, %4: what is wrong.
inline const QString xmlSyntax =
    QStringLiteral("A(z) „%1” fájl nem olvasható GraphML-gráfként: hibás XML a(z) %2. sor %3. oszlopában (%4).");
inline const QString xmlNotWellFormed = QStringLiteral("a szöveg nem szabályos XML");
inline const QString xmlPrematureEnd = QStringLiteral("a fájl a dokumentum vége előtt véget ér");
inline const QString xmlUnexpected = QStringLiteral("váratlan elem");
inline const QString notGraphml = QStringLiteral("A(z) „%1” fájl nem GraphML-fájl: a gyökéreleme nem <graphml>.");
inline const QString graphmlNoGraph = QStringLiteral("A(z) „%1” fájl nem tartalmaz gráfot (<graph> elemet).");
inline const QString graphmlManyGraphs =
    QStringLiteral("A(z) „%1” fájl több gráfot tartalmaz; egyszerre csak egy gráf olvasható be.");
// %2: the line.
inline const QString graphmlNested =
    QStringLiteral("A(z) „%1” fájl %2. sorában egymásba ágyazott gráf van; ilyen gráf nem olvasható be.");
inline const QString graphmlHyperedge =
    QStringLiteral("A(z) „%1” fájl %2. sorában hiperél van; ilyen gráf nem olvasható be.");
inline const QString graphmlNodeId =
    QStringLiteral("A(z) „%1” fájl %2. sorában egy szögpontnak nincs azonosítója (id).");
// %2: the line, %3: the node id.
inline const QString graphmlNodeTwice =
    QStringLiteral("A(z) „%1” fájl %2. sorában a(z) „%3” szögpont másodszor szerepel.");
inline const QString graphmlUnknownNode =
    QStringLiteral("A(z) „%1” fájl %2. sorában egy él a nem létező „%3” szögpontra hivatkozik.");
inline const QString graphmlMixed =
    QStringLiteral("A(z) „%1” fájl %2. sorában az él irányítása eltér a gráfétól; vegyes gráf nem olvasható be.");
inline const QString graphmlEdgeDefault =
    QStringLiteral("A(z) „%1” fájlban a gráf irányítása („%2”) sem nem „directed”, sem nem „undirected”.");

inline const QString tooManyVertices =
    QStringLiteral("A(z) „%1” fájl gráfjának több mint %2 szögpontja van; egy gráfnak legfeljebb %2 lehet.");
// %2, %3: the ends, %4: the text found.
inline const QString badWeight = QStringLiteral("A(z) „%1” fájlban a(z) „%2” → „%3” él súlya („%4”) nem egész szám a "
                                                "-2147483648..2147483647 tartományban.");
inline const QString zeroWeight =
    QStringLiteral("A(z) „%1” fájlban a(z) „%2” → „%3” él súlya 0; a 0 azt jelenti, hogy nincs él, ezért "
                   "nem lehet súly.");
// %4, %5: the two texts.
inline const QString weightLabelDiffer =
    QStringLiteral("A(z) „%1” fájlban a(z) „%2” → „%3” élnek a weight („%4”) és a label („%5”) attribútuma "
                   "eltérő súlyt ad meg.");
inline const QString parallelDirected =
    QStringLiteral("A(z) „%1” fájlban a(z) „%2” → „%3” él többször szerepel; két szögpont között irányonként "
                   "legfeljebb egy él lehet.");
inline const QString parallelUndirected =
    QStringLiteral("A(z) „%1” fájlban a(z) „%2” és „%3” szögpont között több él fut; két szögpont között "
                   "legfeljebb egy él lehet.");
// %2: the vertex, %3: the text found.
inline const QString badPosition =
    QStringLiteral("A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem két számból álló pozíció.");
inline const QString layoutFailed = QStringLiteral("A(z) „%1” fájl gráfját a Graphviz nem tudta elrendezni.");

// The import's message about the vertex names that the graph file cannot hold; %2: the lines.
inline const QString vertexNames =
    QStringLiteral("A gráffájl a szögpontokat csak a sorszámukkal tárolja, ezért a(z) „%1” fájl szögpontjai a "
                   "nevük helyett ezeket a sorszámokat kapták:\n%2");
// One line of it: %1 the name, %2 the number.
inline const QString vertexNameLine = QStringLiteral("„%1” → %2");
// Between two of them when they follow one another in a paragraph.
inline const QString vertexNameSeparator = QStringLiteral(", ");

// Export refusals; %1 names the graph.
inline const QString asymmetric =
    QStringLiteral("A(z) „%1” gráf irányítatlan, de a(z) %2–%3 élének két iránya különböző értéket tárol (%4 és "
                   "%5), ezért így nem írható ki.");
inline const QString unweightedValue =
    QStringLiteral("A(z) „%1” gráf nem súlyozott, de a(z) %2 → %3 élének értéke %4 (1 helyett), ezért így nem "
                   "írható ki.");
inline const QString graphvizFailed = QStringLiteral("A(z) „%1” gráf DOT-szövegét a Graphviz nem tudta elkészíteni.");

} // namespace exchange::texts
