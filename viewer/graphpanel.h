#pragma once
// The viewer's drawing surface for one graph: a panel with its own graph, one vertex marker per
// vertex and the edges drawn in per-edge colours. The user can drag a marker and the edges
// follow; the vertex pressed last is remembered in `selectedVertex`. The same class serves as the
// navy caption bars of the walkthrough windows, which never load a graph.
#include "drawing/draglayer.h"
#include "drawing/picture.h"
#include "drawing/recolourlayer.h"
#include "drawing/vertexmarker.h"
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <array>

namespace viewer {

// Mouse events on the panel itself (the caption bars are dragged by them) come as the canvas
// widget's mouse signals; a press on a marker as vertexPressed.
class GraphPanel : public widgets::CanvasWidget {
    Q_OBJECT

public:
    using Bevel = drawing::Bevel;
    using ColorTable = drawing::EdgeColorTable;

    explicit GraphPanel(QWidget* parent = nullptr);
    ~GraphPanel() override;

    // Panel look.
    void setBevel(Bevel bevel);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaptionColor(toolkit::Color color);

    bool erasing = false;
    std::array<drawing::VertexMarker*, graph::Graph::capacity + 1> markers{}; // 1..graph.count
    ColorTable edgeColors{};
    ColorTable labelColors{};
    // How the edges of each line colour are drawn (a palette's); none: plain lines.
    const drawing::LineStyles* lineStyles = nullptr;
    graph::Graph graph;
    int selectedVertex = 0;

    // Reads the graph file and builds the markers; on a read error (toolkit::Error, rethrown)
    // the panel holds no markers and an empty graph.
    void loadGraph(const QString& fileName);
    void clearMarkers();
    // Every edge in its colours: the black ones first, then the coloured ones over them.
    void redrawEdges();
    void redrawEdge(int a, int b);

    // What the panel's markers do with the mouse: a press grabs the marker and selects its
    // vertex, a move with the marker grabbed drags it and its edges, a release lets it go.
    void markerPressed(drawing::VertexMarker& marker, QPoint at);
    void markerReleased(drawing::VertexMarker& marker);
    void markerMoved(drawing::VertexMarker& marker, QPoint at);
    // Whether every marker of the graph lies whole inside the panel (within its bevel).
    bool drawingFits() const;
    // Where the graph's positions do not fit the panel: scales them down about their middle and
    // centres them, so that every marker lies inside the panel with a margin; the graph's file
    // is not changed. Returns whether the drawing changed.
    bool fitDrawing();
    // What the panel shows, for a picture of it: its graph, colours and markers' fills.
    drawing::GraphScene scene();

signals:
    // A press on the marker of a vertex, after it has become the selected vertex.
    void vertexPressed(int vertex);

protected:
    void paintSurface(widgets::Canvas& canvas) override;

private:
    drawing::VertexMarker* createMarker(int v);
    // graph.count within the tables.
    int vertexCount() const;
    // The edges' colours, the background's while erasing.
    drawing::EdgeColors edgeColorsNow() const;
    // What lies under the edges: the bevel and the caption on the background.
    void paintGround(widgets::Canvas& canvas);
    // Around drawing on the surface: brings it up to date first, asks for a paint after.
    void beginDrawing();
    void endDrawing();

    Bevel bevel_ = Bevel::None;
    QString caption_;
    toolkit::Color captionColor_ = toolkit::clBlack;
    int drawing_ = 0;
    bool painting_ = false;
    drawing::DragLayer dragLayer_;         // what makes the drag steps cheap
    drawing::RecolourLayer recolourLayer_; // what makes the repaints after a change of colours cheap
};

} // namespace viewer
