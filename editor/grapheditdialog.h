#pragma once
// The edit form "Módosít": one graph shown three ways at once, as vertex markers on a drawing
// surface, as the edges drawn between their centres, and as the adjacency matrix in the grid
// `matrixGrid`. The user drags the markers, places new ones, and runs the commands of the command panel;
// commands that need a vertex wait until the user presses a marker (a pick).
#include "drawing/draglayer.h"
#include "drawing/picture.h"
#include "drawing/vertexmarker.h"
#include "graph/graph.h"
#include "toolkit/files.h"
#include "widgets/canvas.h"
#include "widgets/modaldialog.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>
#include <QUndoStack>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace graph {
class Catalogue;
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

    explicit GraphEditDialog(QWidget* parent = nullptr);
    ~GraphEditDialog() override;

    // Controls.
    EditSurface* surface;
    QSplitter* splitter;
    QWidget* gridPanel;
    widgets::StringGrid* matrixGrid;
    QWidget* commandPanel;
    QGroupBox* newGroup;
    QGroupBox* deleteGroup;
    QGroupBox* exitGroup;
    QGroupBox* settingsGroup;
    QGroupBox* undoBox;              // "Visszavonás"
    QPushButton* newEdgeButton;      // "Új él"
    QPushButton* newVertexButton;    // "Új szögpont"
    QPushButton* deleteEdgeButton;   // "Él-t"
    QPushButton* deleteVertexButton; // "Szögpont-ot"
    QPushButton* saveAndCloseButton; // "Ment, Kilép"
    QPushButton* discardButton;      // "Nem Ment"
    QCheckBox* hintsBox;             // "Segítségek"
    QGroupBox* pictureGroup;         // "Kép"
    QPushButton* pictureButton;      // "Kép mentése…"
    QPushButton* undoButton;         // "Visszavon"
    QPushButton* redoButton;         // "Újra"

    // Every change of the graph since the opening, one command each; Ctrl+Z undoes the last,
    // Ctrl+Y and Ctrl+Shift+Z redo it.
    QUndoStack* undoStack;
    QAction* undoAction;
    QAction* redoAction;

    // The edge-length dialog that "Új él" shows for a weighted graph.
    EdgeWeightDialog* edgeWeightDialog = nullptr;

    // Editing state.
    std::unique_ptr<graph::Graph> graph;                                  // while the form is open for a graph
    QString fileName;                                                     // the graph's file
    std::array<drawing::VertexMarker*, graph::Graph::capacity> markers{}; // vertex k at position k - 1
    int markerCount = 0;                                                  // equals graph->count while open
    bool placing = false;                                                 // the last marker follows the mouse
    bool picking = false;                                                 // a command waits for a marker press
    int pickedVertex = 0;                                                 // vertex pressed last
    int firstPick = 0;                                                    // first vertex of an edge command

    // Opens the form for the graph of a catalogue entry: loads it, shows the form modally, and
    // drops the graph and the markers after the form has closed. A graph file that cannot be
    // read is reported by the exception, and the form is not shown.
    void open(graph::Catalogue& catalogue, int entry);
    // The steps of the opening before the showing, and the clean-up after it.
    void prepare(graph::Catalogue& catalogue, int entry);
    void release();

    // Handlers.
    void prepareForShow();
    void surfacePressed();
    void surfaceMoved(int x, int y);
    void markerPressed(drawing::VertexMarker& marker, QPoint at);
    void markerReleased(drawing::VertexMarker& marker);
    void markerMoved(drawing::VertexMarker& marker, QPoint at);
    void newVertexClicked();    // "Új szögpont"
    void deleteVertexClicked(); // "Szögpont-ot"
    void newEdgeClicked();      // "Új él"
    void deleteEdgeClicked();   // "Él-t"
    void saveAndCloseClicked(); // "Ment, Kilép"
    void discardClicked();      // "Nem Ment"
    void cellTextEdited(int col, int row, const QString& text);
    // "Visszavon" and "Újra", also Ctrl+Z and Ctrl+Y: within an open cell editor they act on its
    // text; while a command waits for a pick they do nothing.
    void undoClick();
    void redoClick();

    // Waits until the user presses a marker; the vertex is then in `pickedVertex`.
    void pick();
    bool pickEdgeEnds();
    // Clears the surface and draws every edge; the markers lie on top.
    void redrawSurface();
    // What the drawing surface shows, for a picture of it.
    drawing::GraphScene scene();

    // For the commands, after they changed the graph: markers as many as the vertices, each at
    // its vertex's position; the grid's size and headers for the vertex count; every cell of the
    // grid showing its matrix value. A drag in progress ends.
    void syncMarkers();
    void syncGridSize();
    void fillGrid();
    // Every column of the grid as wide as its texts need.
    void fitGridColumns();
    void endDrag();
    // Makes the change a step of the undo history and carries it out.
    void push(QUndoCommand* command);

    // Closing by the frame is "Nem Ment"; while a command waits for a pick it happens when the
    // command has ended.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class CommandScope;

    drawing::VertexMarker* createMarker(int k);
    // Ends a placement: the placed marker's centre becomes its vertex's position.
    void endPlacement();
    // A drag that moved its marker becomes a step of the undo history; the drag goes on from
    // there.
    void settleDrag();
    bool validVertex(int v) const { return graph && v >= 1 && v <= graph->count; }
    void setCommandsEnabled(bool enabled);
    void updateUndoControls();
    // The cell editor of the grid, when one is open.
    QLineEdit* openCellEditor() const;

    graph::Catalogue* catalogue_ = nullptr; // the catalogue entry of the open graph
    int entry_ = 0;
    toolkit::FileStamp fileStamp_; // what the graph file held when it was read
    bool busy_ = false;            // a command with picks runs
    bool closeRequested_ = false;  // the frame was closed while it ran
    int dragVertex_ = 0;           // the vertex dragged, 0 when none
    graph::Coord dragFrom_;        // where its drag (or the part of it not yet recorded) began
    drawing::DragLayer dragLayer_; // what makes the drag steps cheap
};

} // namespace editor
