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

namespace exchange {

enum class Format { Dot, GraphML };

// The format named by a file name's extension (.dot or .gv; .graphml), if any.
std::optional<Format> formatOf(const QString& fileName);

// The drawing area that a graph without positions is laid out into: the edit form's drawing
// surface at its design size.
inline constexpr QSize layoutArea{378, 516};

// The file's text. A graph that the format cannot hold as it is (an undirected graph whose two
// directions differ, an unweighted graph with an edge value other than 1) is refused with
// toolkit::Error; `what` names the graph in the message.
QByteArray toDot(const graph::Graph& graph, const QString& graphName, const QString& what);
QByteArray toGraphml(const graph::Graph& graph, const QString& what);

// The graph of a file's text; `fileName` names it in messages. Bad input throws toolkit::Error
// with a Hungarian message (the line for a parse error).
graph::Graph fromDot(const QByteArray& text, const QString& fileName, QSize area = layoutArea);
graph::Graph fromGraphml(const QByteArray& text, const QString& fileName, QSize area = layoutArea);

// Reads a DOT or GraphML file, the format by its extension.
graph::Graph importFile(const QString& fileName, QSize area = layoutArea);
// Writes the graph as a DOT or GraphML file, the format by its extension; the file is written
// whole or left as it was. The DOT graph is named after the file.
void exportFile(const graph::Graph& graph, const QString& fileName, const QString& what);

} // namespace exchange
