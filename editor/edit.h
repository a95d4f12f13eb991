#pragma once
// The edit form "Módosít": one graph shown three ways at once, as vertex markers on a drawing
// surface, as the edges drawn between their centres, and as the adjacency matrix in the grid
// `matr`. The user drags the markers, places new ones, and runs the commands of the command panel;
// commands that need a vertex wait until the user presses a marker (a pick).
#include "drawing/picture.h"
#include "drawing/szogpont.h"
#include "editor/draglayer.h"
#include "graph/ugraf.h"
#include "toolkit/files.h"
#include "widgets/canvas.h"
#include "widgets/modaldialog.h"
#include "widgets/mouse.h"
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

class Catalogue;
class QLineEdit;

namespace editor {

class Telh;

// The form's drawing surface: the edges are drawn on its canvas, the markers are its children.
// Presses and moves on it (outside every marker) go to the form.
class EditSurface : public toolkit::MouseForwarding<EditSurface, toolkit::CanvasWidget> {
public:
    explicit EditSurface(QWidget* parent = nullptr);
};

class Tedit : public toolkit::ModalDialog {
public:
    static constexpr toolkit::Color formColor = 0xF4DAC1;  // red 193, green 218, blue 244
    static constexpr toolkit::Color labelColor = 0x400080; // weight labels: red 128, blue 64
    static constexpr toolkit::Color moneyGreen = 0xC0DCC0; // the first vertex of an edge command

    explicit Tedit(QWidget* parent = nullptr);
    ~Tedit() override;

    // Controls.
    EditSurface* surface;
    QSplitter* Splitter1;
    QWidget* Panel1;
    toolkit::StringGrid* matr;
    QWidget* Panel2;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* undoBox;      // "Visszavonás"
    QPushButton* Button3;    // "Új él"
    QPushButton* Button1;    // "Új szögpont"
    QPushButton* Button6;    // "Él-t"
    QPushButton* Button2;    // "Szögpont-ot"
    QPushButton* Button4;    // "Ment, Kilép"
    QPushButton* Button5;    // "Nem Ment"
    QCheckBox* sg;           // "Segítségek"
    QGroupBox* GroupBox5;    // "Kép"
    QPushButton* Button7;    // "Kép mentése…"
    QPushButton* undoButton; // "Visszavon"
    QPushButton* redoButton; // "Újra"

    // Every change of the graph since the opening, one command each; Ctrl+Z undoes the last,
    // Ctrl+Y and Ctrl+Shift+Z redo it.
    QUndoStack* undoStack;
    QAction* undoAction;
    QAction* redoAction;

    // The edge-length dialog that "Új él" shows for a weighted graph.
    Telh* elh = nullptr;

    // Editing state.
    std::unique_ptr<Tgraf> graf;                       // while the form is open for a graph
    QString fname;                                     // the graph's file
    std::array<TSzogPont*, Tgraf::capacity> markers{}; // vertex k at position k - 1
    int markercount = 0;                               // equals graf->count while open
    bool placing = false;                              // the last marker follows the mouse
    bool picking = false;                              // a command waits for a marker press
    int picked = 0;                                    // vertex pressed last
    int firstpick = 0;                                 // first vertex of an edge command

    // Opens the form for the graph of a catalogue entry: loads it, shows the form modally, and
    // drops the graph and the markers after the form has closed. A graph file that cannot be
    // read is reported by the exception, and the form is not shown.
    void open(Catalogue& catalogue, int entry);
    // The steps of the opening before the showing, and the clean-up after it.
    void prepare(Catalogue& catalogue, int entry);
    void release();

    // Handlers.
    void FormShow();
    void FormPaint(toolkit::Canvas& canvas);
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void SzogPont1MouseDown(TSzogPont& marker, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void SzogPont1MouseUp(TSzogPont& marker, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void SzogPont1MouseMove(TSzogPont& marker, Qt::KeyboardModifiers shift, int x, int y);
    void Button1Click(); // "Új szögpont"
    void Button2Click(); // "Szögpont-ot"
    void Button3Click(); // "Új él"
    void Button6Click(); // "Él-t"
    void Button4Click(); // "Ment, Kilép"
    void Button5Click(); // "Nem Ment"
    void matrSetEditText(int col, int row, const QString& text);
    // "Visszavon" and "Újra", also Ctrl+Z and Ctrl+Y: within an open cell editor they act on its
    // text; while a command waits for a pick they do nothing.
    void undoClick();
    void redoClick();

    // Waits until the user presses a marker; the vertex is then in `picked`.
    void pick();
    bool pickEdgeEnds();
    // Clears the surface and draws every edge; the markers lie on top.
    void repaintForm();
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

    TSzogPont* createMarker(int k);
    // Ends a placement: the placed marker's centre becomes its vertex's position.
    void endPlacement();
    // A drag that moved its marker becomes a step of the undo history; the drag goes on from
    // there.
    void settleDrag();
    bool validVertex(int v) const { return graf && v >= 1 && v <= graf->count; }
    void setCommandsEnabled(bool enabled);
    void updateUndoControls();
    // The cell editor of the grid, when one is open.
    QLineEdit* openCellEditor() const;

    Catalogue* catalogue_ = nullptr; // the catalogue entry of the open graph
    int entry_ = 0;
    toolkit::FileStamp fileStamp_; // what the graph file held when it was read
    bool busy_ = false;            // a command with picks runs
    bool closeRequested_ = false;  // the frame was closed while it ran
    int dragVertex_ = 0;           // the vertex dragged, 0 when none
    Coord dragFrom_;               // where its drag (or the part of it not yet recorded) began
    DragLayer dragLayer_;          // what makes the drag steps cheap
};

} // namespace editor
