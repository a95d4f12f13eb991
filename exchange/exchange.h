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

// The file's text. A graph that the format cannot hold as it is (an undirected graph whose two
// directions differ, an unweighted graph with an edge value other than 1) is refused with
// toolkit::Error; `what` names the graph in the message.
QByteArray toDot(const graph::Graph& graph, const QString& graphName, const QString& what);
QByteArray toGraphml(const graph::Graph& graph, const QString& what);

// The graph of a file's text; `fileName` names it in messages. Bad input throws toolkit::Error
// with a Hungarian message (the line for a parse error). The names of the vertices that are not
// their numbers go to `names` when one is given.
graph::Graph fromDot(const QByteArray& text, const QString& fileName, QSize area = layoutArea,
                     std::vector<VertexName>* names = nullptr);
graph::Graph fromGraphml(const QByteArray& text, const QString& fileName, QSize area = layoutArea,
                         std::vector<VertexName>* names = nullptr);

// Reads a DOT or GraphML file, the format by its extension.
Import importFile(const QString& fileName, QSize area = layoutArea);
// What an import tells its user besides the graph: the vertex names the graph file cannot hold,
// each as "„név” → sorszám", under a sentence that names the file; empty when there are none.
// As Lines each stands on a line of its own; as a Paragraph they follow one another, kept whole
// where the text wraps (a message box of many names stays on the screen).
enum class NameListing { Lines, Paragraph };
QString vertexNamesMessage(const std::vector<VertexName>& names, const QString& fileName,
                           NameListing listing = NameListing::Lines);
// Writes the graph as a DOT or GraphML file, the format by its extension; the file is written
// whole or left as it was. The DOT graph is named after the file.
void exportFile(const graph::Graph& graph, const QString& fileName, const QString& what);

} // namespace exchange
