/*
 * Collects every message of the exchange formats as toolkit::UiText constants, each pairing the
 * "exchange" translation context with a Hungarian source text. QT_TRANSLATE_NOOP only marks the
 * text for extraction by Qt's translation tools and leaves it as it is here. The lines starting
 * with //: are translator notes, which Qt's tools attach to the constant that follows.
 * Placeholders are filled through arg, as layOut does when it throws layoutFailed with the file
 * name. The messages are grouped: file type and size, DOT syntax and limits, character encodings,
 * GraphML structure and limits, checks on vertices, weights and positions, the note about renamed
 * vertices, and the export refusals.
 */
#pragma once
// The messages of the exchange formats, in one place. %1 is always the file (or graph) name.
#include "toolkit/uitext.h"

#include <QString>

namespace exchange::texts {

// Shown when a file's extension is none of .dot, .gv or .graphml. One text covers both reading and
// writing, and it takes only the %1 placeholder.
inline constexpr toolkit::UiText unknownExtension{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl kiterjesztése ismeretlen: gráf csak .dot, .gv vagy .graphml fájlból "
                                  "olvasható be, illetve ilyenbe írható ki.")};
//: %2: the limit in MB.
inline constexpr toolkit::UiText fileTooLarge{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” nem olvasható be: a fájl nagyobb, mint %2 MB; ekkora fájlt a program nem olvas be.")};
//: %2: the line, %3: the text near the error (may be empty).
inline constexpr toolkit::UiText dotSyntax{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban.")};
// The dotSyntax message with the nearby text quoted as %3. dotSyntax's note says that text may be
// empty, and dotSyntax is the form without it.
inline constexpr toolkit::UiText dotSyntaxNear{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban, a(z) „%3” "
                      "közelében.")};
// For a DOT file that holds no graph at all. It takes only %1, so no line is named.
inline constexpr toolkit::UiText dotNoGraph{"exchange",
                                            QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl nem tartalmaz DOT-gráfot.")};
//: %2: the line.
inline constexpr toolkit::UiText dotGraphvizLine{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz a(z) %2. sorban hibát jelzett.")};
// The dotGraphvizLine message without the line placeholder, for a Graphviz error that comes with
// no line number.
inline constexpr toolkit::UiText dotGraphviz{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz hibát jelzett.")};
//: %2: the line, %3: the text.
inline constexpr toolkit::UiText dotBadNumber{
    "exchange",
    QT_TRANSLATE_NOOP(
        "exchange", "A(z) „%1” fájl %2. sorában a(z) „%3” szöveg számmal kezdődik, és betűvel folytatódik; a Graphviz "
                    "két külön névnek olvasná. Egy ilyen nevet idézőjelek közé kell tenni.")};
//: %2: the line.
inline constexpr toolkit::UiText dotNul{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában NUL bájt áll; egy DOT-fájl csak szöveget tartalmazhat.")};
//: %2: the line, %3: the start of the token, %4: the limit.
inline constexpr toolkit::UiText dotTokenTooLong{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában túl hosszú név, szöveg vagy megjegyzéssor kezdődik („%3”); egy ilyen "
                      "elem legfeljebb %4 bájt lehet.")};
// The unquoted counterpart of dotTokenTooLong. Its %4 limit applies to names or numbers written
// without quotes, and it uses the same placeholders, since it follows that constant's note.
inline constexpr toolkit::UiText dotBareTokenTooLong{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában túl hosszú, idézőjelek nélküli név vagy szám áll („%3”); idézőjelek "
                      "nélkül legfeljebb %4 bájt lehet.")};
//: %2: the line, %3: the start of the string.
inline constexpr toolkit::UiText dotOpenString{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában kezdődő szöveg („%3”) nem ér véget a fájl végéig.")};
//: %2: the line where the next graph starts.
inline constexpr toolkit::UiText dotManyGraphs{
    "exchange",
    QT_TRANSLATE_NOOP(
        "exchange", "A(z) „%1” fájl %2. sorában egy újabb gráf kezdődik; egy fájlból egyszerre csak egy gráf olvasható "
                    "be.")};
//: %2: the line, %3: the text found.
inline constexpr toolkit::UiText dotTextAfterGraph{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában a gráf vége után még szöveg áll („%3”); a gráf után csak megjegyzés "
                      "állhat.")};
// Lineless message covering both cases that dotManyGraphs and dotTextAfterGraph report with a
// line: another graph, or other text after the graph. It repeats that only comments may follow.
inline constexpr toolkit::UiText dotMoreAfterGraph{
    "exchange",
    QT_TRANSLATE_NOOP(
        "exchange", "A(z) „%1” fájlban a gráf vége után még szöveg áll; egy fájlból egyszerre csak egy gráf olvasható "
                    "be, és utána csak megjegyzés állhat.")};
//: %2: the limit.
inline constexpr toolkit::UiText dotTooManyEdges{
    "exchange",
    QT_TRANSLATE_NOOP(
        "exchange", "A(z) „%1” fájl több mint %2 élt ír le (két részgráf között minden szögpontpár között egyet); egy "
                    "legfeljebb 100 szögpontú gráfnak ennyi éle nem lehet.")};
// Here %2 is the limit on distinct attribute names. It is counted over the whole file, so no line
// is given.
inline constexpr toolkit::UiText dotTooManyAttributeNames{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl több mint %2 különböző attribútumnevet használ; ennyit a program nem olvas be.")};
// Here %2 is the limit on the number of subgraphs in the file.
inline constexpr toolkit::UiText dotTooManySubgraphs{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájlban több mint %2 részgráf van; ennyit a program nem olvas be.")};
// Here %2 is the limit on names and symbols counted over the whole file, which is why no line
// placeholder appears.
inline constexpr toolkit::UiText dotTooManyTokens{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl több mint %2 névből és jelből áll; ennyit a program nem olvas be.")};
//: %2: the line, %3: the limit.
inline constexpr toolkit::UiText tooDeep{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában az egymásba ágyazás %3 szintnél mélyebb; ilyen fájlt a program nem "
                      "olvas be.")};
//: %2: the charset named.
inline constexpr toolkit::UiText unknownCharset{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl karakterkódolása („%2”) ismeretlen; a DOT-fájl UTF-8, Latin-1 (ISO-8859-1) vagy "
                      "Big5 kódolású lehet.")};
// GraphML counterpart of unknownCharset. %2 is the encoding the file names, but unlike the DOT
// message it lists no supported encodings.
inline constexpr toolkit::UiText unknownXmlEncoding{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl karakterkódolása („%2”) ismeretlen, ezért a fájl nem olvasható be.")};
//: %2: the name as far as it reads, %3: the charset.
inline constexpr toolkit::UiText invalidName{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a(z) „%2” név olyan bájtot tartalmaz, amely a fájl kódolásában (%3) "
                      "érvénytelen.")};
// The file-wide form of invalidName, with no name quoted. The encoding therefore moves to %2
// instead of %3.
inline constexpr toolkit::UiText invalidBytes{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl olyan bájtot tartalmaz, amely a fájl kódolásában (%2) érvénytelen.")};
// For a file that starts with the UTF-8 byte order mark while its charset attribute, quoted as %2,
// names another encoding.
inline constexpr toolkit::UiText bomConflict{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl az UTF-8 bájtsorrendjelével (BOM) kezdődik, de a charset attribútuma szerint "
                      "„%2” kódolású.")};
//: %2: the line, %3: the column, %4: what is wrong.
inline constexpr toolkit::UiText xmlSyntax{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl nem olvasható GraphML-gráfként: hibás XML a(z) %2. sor %3. oszlopában (%4).")};
// This and the next two texts take no placeholder and begin in lower case. They read as the
// parenthesised reason that xmlSyntax takes as %4, not as messages of their own.
inline constexpr toolkit::UiText xmlNotWellFormed{"exchange",
                                                  QT_TRANSLATE_NOOP("exchange", "a szöveg nem szabályos XML")};
// Reason fragment for a document that stops before its end, for the same %4 slot.
inline constexpr toolkit::UiText xmlPrematureEnd{"exchange",
                                                 QT_TRANSLATE_NOOP("exchange",
                                                                   "a fájl a dokumentum vége előtt véget ér")};
// Reason fragment for an element that is not expected where it stands.
inline constexpr toolkit::UiText xmlUnexpected{"exchange", QT_TRANSLATE_NOOP("exchange", "váratlan elem")};
// For an XML file whose root element is not <graphml>. The tag is written literally inside the
// translatable text.
inline constexpr toolkit::UiText notGraphml{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl nem GraphML-fájl: a gyökéreleme nem <graphml>.")};
// For a GraphML file with no <graph> element. It takes only %1.
inline constexpr toolkit::UiText
    graphmlNoGraph{"exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl nem tartalmaz gráfot (<graph> elemet).")};
// For a GraphML file holding more than one graph. It has no line placeholder, unlike
// graphmlNested, which follows.
inline constexpr toolkit::UiText graphmlManyGraphs{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl több gráfot tartalmaz; egyszerre csak egy gráf olvasható be.")};
//: %2: the line.
inline constexpr toolkit::UiText graphmlNested{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában egymásba ágyazott gráf van; ilyen gráf nem olvasható be.")};
// %2 is the line here too, as the text itself reads, although only graphmlNested above carries the
// translator note for it.
inline constexpr toolkit::UiText graphmlHyperedge{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában hiperél van; ilyen gráf nem olvasható be.")};
// For a node element without an id attribute. %2 is the line where it stands.
inline constexpr toolkit::UiText graphmlNodeId{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában egy szögpontnak nincs azonosítója (id).")};
//: %2: the line, %3: the node id.
inline constexpr toolkit::UiText graphmlNodeTwice{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában a(z) „%3” szögpont másodszor szerepel.")};
// For an edge whose end names a node id, %3, that no node carries. %2 is the line, as in
// graphmlNodeTwice.
inline constexpr toolkit::UiText graphmlUnknownNode{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában egy él a nem létező „%3” szögpontra hivatkozik.")};
// For an edge whose directedness differs from the graph's. A graph mixing directed and undirected
// edges is refused rather than converted.
inline constexpr toolkit::UiText graphmlMixed{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában az él irányítása eltér a gráfétól; vegyes gráf nem olvasható be.")};
// The quoted words "directed" and "undirected" are GraphML attribute values and stay untranslated
// inside the text. %2 is the value found, and no line is given.
inline constexpr toolkit::UiText graphmlEdgeDefault{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a gráf irányítása („%2”) sem nem „directed”, sem nem „undirected”.")};
//: %2: the line, %3: the value found.
inline constexpr toolkit::UiText graphmlEdgeDirected{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában egy él irányítása („%3”) sem nem „true”, sem nem „false”.")};
//: %2: the line, %3: the key's id.
inline constexpr toolkit::UiText graphmlKeyTwice{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl %2. sorában a(z) „%3” kulcs (<key>) másodszor szerepel.")};
// For a <key> that appears after the graph. Keys must precede it, so they are known before any
// data refers to them.
inline constexpr toolkit::UiText graphmlKeyAfterGraph{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában kulcs (<key>) áll a gráf után; a kulcsoknak a gráf előtt kell "
                      "állniuk.")};
//: %2, %3: the two keys' ids, %4: the name they both give.
inline constexpr toolkit::UiText graphmlKeysConflict{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban két kulcs („%2” és „%3”) is megadja a(z) „%4” értéket; nem dönthető el, "
                      "melyik érvényes.")};
//: %2: the line, %3: the key's id.
inline constexpr toolkit::UiText graphmlDataTwice{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában a(z) „%3” kulcs értéke másodszor szerepel ugyanannál az elemnél.")};
//: %2: the line, %3: the start of the value, %4: the limit.
inline constexpr toolkit::UiText graphmlValueTooLong{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában túl hosszú érték áll („%3”); egy súly vagy koordináta legfeljebb %4 "
                      "karakter lehet.")};
//: %2: the line, %3: the limit.
inline constexpr toolkit::UiText xmlTooManyAttributes{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl %2. sorában egy elemnek több mint %3 attribútuma van; ennyit a program nem olvas "
                      "be.")};
//: %2: the limit.
inline constexpr toolkit::UiText xmlTooManyElements{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl több mint %2 elemből áll; ennyit a program nem olvas be.")};
// Here %2 is the limit on references to entities that the file itself declares. It is counted over
// the whole file.
inline constexpr toolkit::UiText xmlTooManyEntities{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl több mint %2 helyen hivatkozik a saját maga által megadott entitásokra; ennyit a "
                      "program nem olvas be.")};
// GraphML counterpart of dotTooManyEdges. Both state the 100-vertex bound in the text itself
// rather than through a placeholder.
inline constexpr toolkit::UiText graphmlTooManyEdges{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl több mint %2 élt tartalmaz; egy legfeljebb 100 szögpontú gráfnak ennyi éle nem "
                      "lehet.")};
// Another lower-case reason fragment. Unlike the messages above, here %1 is the character limit
// the expansion exceeded, not a file name.
inline constexpr toolkit::UiText xmlEntityTooLarge{
    "exchange", QT_TRANSLATE_NOOP("exchange", "egy entitás %1 karakternél hosszabb szöveggé bomlik ki")};

// %2 appears twice, so a single arg for the limit fills both halves of the sentence.
inline constexpr toolkit::UiText tooManyVertices{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájl gráfjának több mint %2 szögpontja van; egy gráfnak legfeljebb %2 lehet.")};
//: %2: the start of the name, %3: its length, %4: the limit.
inline constexpr toolkit::UiText nameTooLong{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a(z) „%2” szögpont neve túl hosszú (%3 karakter); egy név legfeljebb %4 "
                      "karakter lehet.")};
//: %2, %3: the ends, %4: the text found.
inline constexpr toolkit::UiText badWeight{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájlban a(z) „%2” → „%3” él súlya („%4”) nem egész szám a "
                                              "-2147483648..2147483647 tartományban.")};
// Refuses weight 0 because 0 in the matrix means no edge. placeVertices likewise counts only
// nonzero matrix entries as edges, so a zero-weight edge would vanish.
inline constexpr toolkit::UiText
    zeroWeight{"exchange",
               QT_TRANSLATE_NOOP("exchange",
                                 "A(z) „%1” fájlban a(z) „%2” → „%3” él súlya 0; a 0 azt jelenti, hogy nincs él, ezért "
                                 "nem lehet súly.")};
//: %4, %5: the two texts.
inline constexpr toolkit::UiText weightLabelDiffer{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a(z) „%2” → „%3” élnek a weight („%4”) és a label („%5”) attribútuma "
                      "eltérő súlyt ad meg.")};
// Uses an arrow between %2 and %3, since in a directed graph one edge per direction is allowed.
inline constexpr toolkit::UiText parallelDirected{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a(z) „%2” → „%3” él többször szerepel; két szögpont között irányonként "
                      "legfeljebb egy él lehet.")};
// Names the two ends with "and" instead of an arrow, because an undirected pair may hold only one
// edge whichever way it is written.
inline constexpr toolkit::UiText parallelUndirected{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” fájlban a(z) „%2” és „%3” szögpont között több él fut; két szögpont között "
                      "legfeljebb egy él lehet.")};
//: %2: the vertex, %3: the text found.
inline constexpr toolkit::UiText badPosition{
    "exchange",
    QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem két számból álló pozíció.")};
//: %4: the largest coordinate.
inline constexpr toolkit::UiText farPosition{
    "exchange",
    QT_TRANSLATE_NOOP(
        "exchange", "A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem véges, vagy túl messze esik: egy koordináta "
                    "legfeljebb %4 lehet.")};
// Thrown as toolkit::Error by layOut with the file name as %1. This happens when no Graphviz
// context or graph can be made, or when the neato layout returns nonzero.
inline constexpr toolkit::UiText
    layoutFailed{"exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” fájl gráfját a Graphviz nem tudta elrendezni.")};

//: The import's message about the vertex names that the graph file cannot hold; %2: the lines.
inline constexpr toolkit::UiText vertexNames{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A gráffájl a szögpontokat csak a sorszámukkal tárolja, ezért a(z) „%1” fájl szögpontjai a "
                      "nevük helyett ezeket a sorszámokat kapták:\n%2")};
//: One line of it: %1 the name, %2 the number.
inline constexpr toolkit::UiText vertexNameLine{"exchange", QT_TRANSLATE_NOOP("exchange", "„%1” → %2")};
// Between two of them when they follow one another in a paragraph.
inline constexpr toolkit::UiText vertexNameSeparator{"exchange", QT_TRANSLATE_NOOP("exchange", ", ")};

//: Export refusals; %1 names the graph.
inline constexpr toolkit::UiText asymmetric{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” gráf irányítatlan, de a(z) %2–%3 élének két iránya különböző értéket tárol (%4 és "
                      "%5), ezért így nem írható ki.")};
// Export refusal for an unweighted graph whose edge %2 → %3 stores %4 instead of 1. Writing it out
// would lose that value.
inline constexpr toolkit::UiText unweightedValue{
    "exchange",
    QT_TRANSLATE_NOOP("exchange",
                      "A(z) „%1” gráf nem súlyozott, de a(z) %2 → %3 élének értéke %4 (1 helyett), ezért így nem "
                      "írható ki.")};
// Export refusal when Graphviz cannot produce the DOT text. Here %1 names the graph, whereas
// layoutFailed names the file.
inline constexpr toolkit::UiText graphvizFailed{
    "exchange", QT_TRANSLATE_NOOP("exchange", "A(z) „%1” gráf DOT-szövegét a Graphviz nem tudta elkészíteni.")};

} // namespace exchange::texts
