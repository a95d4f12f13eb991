#pragma once
// Graph files in and out of the formats that graph tools share: Graphviz DOT (read and written
// by Graphviz's cgraph, laid out by its neato) and GraphML. Graph files stay the only model:
// an import gives a Graph, an export takes one.
//
// Conventions, the same both ways, so that a graph read back from its own export is the same
// graph:
// - vertices are numbered in the order the file names them first, except that names that are
//   exactly the numbers 1..n keep those numbers;
// - a weighted graph declares its weights (DOT: the edge attribute `weight` or `label`; GraphML:
//   a key named "weight" for edges); every edge of it has a weight, 1 when none is given;
// - positions are the vertex centres in pixels. DOT's `pos` has y growing upward, so it holds
//   "x,-y"; GraphML keys named "x" and "y" hold x and y as they are. A file without a position
//   for every vertex is laid out anew; positions that would put a vertex at a negative
//   coordinate (out of sight, as other tools' pictures are) are moved and scaled into the
//   drawing area. So every graph whose centres are at non-negative coordinates, as the editor
//   makes them, comes back exactly.
#include "graph/graph.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace exchange {

enum class Format { Dot, GraphML };

// The format named by a file name's extension (.dot or .gv; .graphml), if any.
std::optional<Format> formatOf(const QString& fileName);

// The surfaces a graph is shown on, at their design sizes: the graph panel of the viewer's
// walkthrough windows (with its one-pixel bevel) and the edit form's drawing surface.
inline constexpr QSize viewerPanelArea{367, 233};
inline constexpr QSize editFormArea{378, 516};
// The drawing area that a graph without positions is laid out into: what both show, so that an
// imported graph is whole in the viewer as well as in the editor. At a spacing of 24 pixels (a
// marker of 19 and 5 between) it has places for 126 markers, more than a graph can have.
inline constexpr QSize layoutArea = viewerPanelArea.boundedTo(editFormArea);

// A name a file gave a vertex, which the graph file cannot hold, with the number the vertex got.
struct VertexName {
    QString name;
    int number = 0;
    bool operator==(const VertexName&) const = default;
};

// What an import gives: the graph, and the names of its vertices that are not just their
// numbers, by number (none when the file names its vertices 1..n).
struct Import {
    graph::Graph graph;
    std::vector<VertexName> names;
};

// How much an import reads. Beyond any of these a file is refused as soon as the reader has
// counted that far, before Graphviz or the XML reader does the work that grows with it: so every
// refusal comes quickly and in little memory, however large or deep the file.
namespace limits {
// The file itself.
inline constexpr qint64 maxFileBytes = qint64(16) << 20;
// A vertex's name (a DOT node name, a GraphML node id), in characters.
inline constexpr int maxNameChars = 256;
// One DOT token (a name, a quoted or HTML string, a line of a comment), in bytes: Graphviz's
// scanner takes time that grows with the square of a token's length.
inline constexpr int maxTokenBytes = 16 * 1024;
// A GraphML value that the import reads (a weight, an x or a y), in characters.
inline constexpr int maxValueChars = 256;
// Edges: no graph of at most 100 vertices holds more, loops included.
inline constexpr int maxEdges = graph::Graph::capacity * graph::Graph::capacity;
// Edges a DOT text names: one for every "->" or "--" between two nodes, one for every pair of
// nodes of the two sides when a side is a subgraph. A strict graph may name an edge twice.
inline constexpr int maxEdgeOperators = 2 * maxEdges;
// Distinct DOT attribute names: Graphviz gives every node, edge and subgraph a place for each.
inline constexpr int maxAttributeNames = 100;
// DOT subgraphs (braces inside the graph's own).
inline constexpr int maxSubgraphs = 1000;
// DOT braces, or XML elements, inside each other.
inline constexpr int maxNesting = 64;
// DOT tokens of the whole file.
inline constexpr int maxTokens = 1'000'000;
// XML elements of the whole file, and attributes of one element (the XML reader compares each
// attribute with every earlier one of its element).
inline constexpr int maxElements = 200'000;
inline constexpr int maxAttributesPerElement = 100;
// References to the entities that an XML file declares itself, and the characters one of them
// may expand to (with the entities inside it).
inline constexpr int maxEntityReferences = 1000;
inline constexpr int maxEntityChars = 1024;
} // namespace limits

// The file's text. A graph that the format cannot hold as it is (an undirected graph whose two
// directions differ, an unweighted graph with an edge value other than 1) is refused with
// toolkit::Error; `what` names the graph in the message.
QByteArray toDot(const graph::Graph& graph, const QString& graphName, const QString& what);
QByteArray toGraphml(const graph::Graph& graph, const QString& what);

// The graph of a file's text; `fileName` names it in messages. Bad input throws toolkit::Error
// with a Hungarian message (the line for a parse error) that quotes at most a short piece of the
// text. The names are read in the file's charset (DOT: the graph's `charset`, UTF-8 by default;
// GraphML: its XML declaration), and bytes not valid in it are refused; a UTF-8 byte order mark
// is skipped. A DOT text holds one graph and nothing after it but blanks and comments; each
// reading starts Graphviz's parser afresh, so that one import never changes the next. The names
// of the vertices that are not their numbers go to `names` when one is given.
graph::Graph fromDot(const QByteArray& text, const QString& fileName, QSize area = layoutArea,
                     std::vector<VertexName>* names = nullptr);
graph::Graph fromGraphml(const QByteArray& text, const QString& fileName, QSize area = layoutArea,
                         std::vector<VertexName>* names = nullptr);

// Reads a DOT or GraphML file, the format by its extension: a regular file of at most
// limits::maxFileBytes.
Import importFile(const QString& fileName, QSize area = layoutArea);
// What an import tells its user besides the graph: the vertex names the graph file cannot hold,
// each as "„név” → sorszám", under a sentence that names the file; empty when there are none.
// As Lines each stands on a line of its own; as a Paragraph they follow one another, kept whole
// where the text wraps (a message box of many names stays on the screen).
enum class NameListing { Lines, Paragraph };
QString vertexNamesMessage(const std::vector<VertexName>& names, const QString& fileName,
                           NameListing listing = NameListing::Lines);
// Places every vertex of the graph as an import places a graph without positions: Graphviz's
// neato lays out its edges (directions ignored), and the drawing is fitted into the area with
// the markers apart. Throws toolkit::Error naming `what` when Graphviz fails.
void placeVertices(graph::Graph& graph, const QString& what, QSize area = layoutArea);
// Writes the graph as a DOT or GraphML file, the format by its extension; the file is written
// whole or left as it was. The DOT graph is named after the file, quoted like every name of
// the DOT text, so that any file name reads back.
void exportFile(const graph::Graph& graph, const QString& fileName, const QString& what);

} // namespace exchange
