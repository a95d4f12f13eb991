#pragma once
// The edit form "Módosít": the edited graph shown three ways at once, as vertex markers on a
// drawing surface, as the edges drawn between their centres, and as the adjacency matrix in a
// grid. The form shows the document (GraphDocument) and follows its signals; what the user does
// becomes undoable commands on it. Commands that need a vertex wait for a press on a marker: the
// form is then in a pick, which Esc or another command cancels.
//
// The controls have object names (objectName) after what they are: "surface", "matrixGrid",
// "newEdgeButton", "newVertexButton", "deleteEdgeButton", "deleteVertexButton",
// "saveAndCloseButton", "discardButton", "hintsBox", "undoButton", "redoButton",
// "pictureButton", the boxes "newGroup", "deleteGroup", "exitGroup", "settingsGroup", "undoBox",
// "pictureGroup", and "splitter", "gridPanel", "commandPanel"; the undo history is the
// QUndoStack "undoStack".
#include "drawing/draglayer.h"
#include "drawing/picture.h"
#include "drawing/vertexmarker.h"
#include "editor/graphdocument.h"
#include "toolkit/files.h"
#include "widgets/canvas.h"
#include "widgets/modaldialog.h"

#include <QString>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QUndoCommand;
class QUndoStack;

namespace graph {
class Catalogue;
}

namespace widgets {
class StringGrid;
}

namespace editor {

class EdgeWeightDialog;

// The form's drawing surface: the edges are drawn on its canvas, the markers are its children.
// Presses and moves on it (outside every marker) go to the form.
class EditSurface : public widgets::CanvasWidget {
    Q_OBJECT

public:
    explicit EditSurface(QWidget* parent = nullptr);
    // The graph whose edges the surface draws (none: nothing).
    void setGraph(const graph::Graph* graph);

protected:
    void paintSurface(widgets::Canvas& canvas) override;

private:
    const graph::Graph* graph_ = nullptr;
};

class GraphEditDialog : public widgets::ModalDialog {
public:
    static constexpr toolkit::Color formColor = 0xF4DAC1;  // red 193, green 218, blue 244
    static constexpr toolkit::Color labelColor = 0x400080; // weight labels: red 128, blue 64
    static constexpr toolkit::Color moneyGreen = 0xC0DCC0; // the first vertex of an edge command

    // What a pick waits for: the first or the second vertex of "Új él" or "Élt", or the vertex
    // that "Szögpontot" deletes.
    enum class Pick { None, NewEdgeStart, NewEdgeEnd, DeleteEdgeStart, DeleteEdgeEnd, DeleteVertex };

    // The form shows the document; the document outlives it.
    explicit GraphEditDialog(GraphDocument& document, QWidget* parent = nullptr);
    ~GraphEditDialog() override;

    GraphDocument& document() const { return document_; }
    // The edge-length dialog that "Új él" shows for a weighted graph.
    void setEdgeWeightDialog(EdgeWeightDialog* dialog) { edgeWeightDialog_ = dialog; }
    EdgeWeightDialog* edgeWeightDialog() const { return edgeWeightDialog_; }

    // Opens the form for the graph of a catalogue entry: loads it, shows the form modally, and
    // closes the document after the form has closed. A graph file that cannot be read is
    // reported by the exception, and the form is not shown.
    void open(graph::Catalogue& catalogue, int entry);
    // The opening without the showing, and the closing after it.
    void prepare(graph::Catalogue& catalogue, int entry);
    void release();

    // The marker of vertex v, none outside 1..count.
    drawing::VertexMarker* marker(int v) const;
    Pick pick() const { return pick_; }
    // The marker of a new vertex follows the mouse until it is pressed.
    bool isPlacing() const { return placing_; }
    // What the drawing surface shows, for a picture of it.
    drawing::GraphScene scene();

    // Closing by the frame is "Nem ment".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Following the document.
    void documentReset();
    void vertexAdded(int v);
    void vertexRemoved(int v);
    void vertexMoved(int v, graph::Coord from);
    void edgeChanged(int a, int b);

    // The mouse.
    void surfacePressed();
    void surfaceMoved(QPoint at);
    void markerPressed(drawing::VertexMarker* marker, QPoint at);
    void markerMoved(drawing::VertexMarker* marker, QPoint at);
    void markerReleased(drawing::VertexMarker* marker);

    // The commands.
    void newVertexClicked();    // "Új szögpont"
    void deleteVertexClicked(); // "Szögpontot"
    void newEdgeClicked();      // "Új él"
    void deleteEdgeClicked();   // "Élt"
    void saveAndCloseClicked(); // "Ment, Kilép"
    void discardClicked();      // "Nem ment"
    void pictureClicked();      // "Kép mentése…"
    void cellCommitted(int col, int row, const QString& text);
    // "Visszavon" and "Újra", also Ctrl+Z and Ctrl+Y: within an open cell editor they act on its
    // text; during a pick they do nothing.
    void undoClicked();
    void redoClicked();

    // Picks: a command starts one (with its hint), a marker press completes it, Esc or another
    // command cancels it.
    void startPick(Pick pick, const QString& hint);
    void completePick(int v);
    void cancelPick();
    // The weight of a new edge in a weighted graph, asked until it is accepted.
    std::int32_t askEdgeWeight();

    // Ends a placement: the placed marker's centre becomes its vertex's position.
    void endPlacement();
    // A drag that moved its marker becomes a step of the undo history; the drag goes on from
    // there.
    void settleDrag();
    void endDrag();
    // Makes the change a step of the undo history and carries it out.
    void push(QUndoCommand* command);

    drawing::VertexMarker* createMarker(int v);
    // Markers as many as the vertices; those from vertex `from` on at their vertices' positions.
    void syncMarkers(int from);
    // The grid's size and headers for the vertex count, and every cell its matrix value.
    void showMatrix();
    void fitGridColumns();
    void updateUndoControls();
    bool validVertex(int v) const { return v >= 1 && v <= document_.graph().count; }
    // The cell editor of the grid, when one is open.
    QLineEdit* openCellEditor() const;

    GraphDocument& document_;
    EdgeWeightDialog* edgeWeightDialog_ = nullptr;

    EditSurface* surface_;
    QSplitter* splitter_;
    QWidget* gridPanel_;
    widgets::StringGrid* matrixGrid_;
    QWidget* commandPanel_;
    QPushButton* newEdgeButton_;
    QPushButton* newVertexButton_;
    QPushButton* deleteEdgeButton_;
    QPushButton* deleteVertexButton_;
    QPushButton* saveAndCloseButton_;
    QPushButton* discardButton_;
    QCheckBox* hintsBox_;
    QPushButton* pictureButton_;
    QPushButton* undoButton_;
    QPushButton* redoButton_;
    // Every change of the graph since the opening, one command each; Ctrl+Z undoes the last,
    // Ctrl+Y and Ctrl+Shift+Z redo it.
    QUndoStack* undoStack_;
    QAction* undoAction_;
    QAction* redoAction_;

    std::vector<drawing::VertexMarker*> markers_; // the marker of vertex k at k - 1
    Pick pick_ = Pick::None;
    int firstPick_ = 0; // the first vertex of an edge command, once picked
    bool placing_ = false;

    graph::Catalogue* catalogue_ = nullptr; // the catalogue entry of the open graph
    int entry_ = 0;
    toolkit::FileStamp fileStamp_; // what the graph file held when it was read or written

    int dragVertex_ = 0;           // the vertex dragged, 0 when none
    graph::Coord dragFrom_;        // where its drag (or the part of it not yet recorded) began
    bool dragStepping_ = false;    // a drag step moves the vertex in the document
    graph::Graph dragGraph_;       // the graph that a drag step draws from and moves its vertex in
    drawing::DragLayer dragLayer_; // what makes the drag steps cheap
};

} // namespace editor
