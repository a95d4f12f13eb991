#pragma once
// Import, export and pictures in the editor: the main window's "Importálás…" and
// "Exportálás…", the edit form's "Kép mentése…", and what the command line shares with them.
#include "drawing/picture.h"
#include "graph/graph.h"

#include <QString>

namespace editor {

class EditorMainWindow;
class GraphEditDialog;

// The edit form's look: form colour, black edges, weights on white boxes, white markers.
drawing::GraphScene editorLook();
// The graph in that look, on a surface of the form's design size or larger, so that every
// marker is inside.
drawing::GraphScene editorScene(const graph::Graph& graph);

// Writes the graph to a file whose extension names the format: DOT, GraphML, PNG or SVG (the
// pictures at the given scale). `what` names the graph in messages and the DOT graph.
void writeGraphAs(const graph::Graph& graph, const QString& fileName, const QString& what, int scale = 1);

// "Importálás…": reads a DOT or GraphML file, asks for the new entry's name and file name with
// the rules of "Új gráf", writes the graph file and adds the catalogue row.
void importGraph(EditorMainWindow& mainWindow);
// "Exportálás…": the selected graph as DOT, GraphML, PNG or SVG.
void exportGraph(EditorMainWindow& mainWindow);
// "Kép mentése…": the picture of the edit form's graph as it stands, as PNG or SVG.
void saveFormPicture(GraphEditDialog& form);

} // namespace editor
