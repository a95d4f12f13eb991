#pragma once
// The viewer's drawing surface for one graph: a panel with its own graph, one vertex marker per
// vertex and the edges drawn in per-edge colours. The user can drag a marker and the edges
// follow; the vertex pressed last is remembered in `selected`. The same class serves as the
// navy caption bars of the walkthrough windows, which never load a graph.
#include "drawing/picture.h"
#include "drawing/szogpont.h"
#include "graph/ugraf.h"
#include "widgets/canvas.h"
#include "widgets/mouse.h"

#include <array>
#include <functional>

struct EdgeParts;

// Mouse events on the panel itself (the caption bars are dragged by them) go to the handlers
// bound with onMouseDown, onMouseMove and onMouseUp.
class Tgrafp : public toolkit::MouseForwarding<Tgrafp, toolkit::CanvasWidget> {
public:
    using Bevel = drawing::Bevel;
    using ColorTable = drawing::EdgeColorTable;

    explicit Tgrafp(QWidget* parent = nullptr);
    ~Tgrafp() override;

    // Panel look.
    void setBevel(Bevel bevel);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaptionColor(toolkit::Color color);

    bool erasing = false;
    std::array<TSzogPont*, Tgraf::capacity + 1> markers{}; // 1..graf.count
    ColorTable edgecolor{};
    ColorTable labelcolor{};
    Tgraf graf;
    int selected = 0;

    // Reads the graph file and builds the markers; on a read error (toolkit::Error, rethrown)
    // the panel holds no markers and an empty graph.
    void loadgraph(const QString& fileName);
    void clearmarkers();
    // Every edge in its colours: the black ones first, then the coloured ones over them.
    void drawedges();
    void drawedge(int a, int b);

    void markerdown(TSzogPont& marker, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void markerup(TSzogPont& marker, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void markermove(TSzogPont& marker, Qt::KeyboardModifiers shift, int x, int y);

    // Called after a marker press has set `selected`, with the vertex pressed.
    std::function<void(int vertex)> onSelect;
    // What the panel shows, for a picture of it: its graph, colours and markers' fills.
    drawing::GraphScene scene();

protected:
    void paintSurface(toolkit::Canvas& canvas) override;

private:
    // graf.count within the tables.
    int vertexCount() const;
    // The edge's colours, the background's while erasing.
    toolkit::Color penFor(int a, int b) const;
    toolkit::Color fontFor(int a, int b) const;
    void drawEdgeParts(int a, int b, const EdgeParts& parts);
    // Around drawing on the surface: brings it up to date first, asks for a paint after.
    void beginDrawing();
    void endDrawing();

    Bevel bevel_ = Bevel::None;
    QString caption_;
    toolkit::Color captionColor_ = toolkit::clBlack;
    int drawing_ = 0;
    bool painting_ = false;
};
