#pragma once
// Helpers for driving the editor's windows: modal windows acted on at each showing, the edit
// form's controls, marker presses and picks, typing into the matrix, mouse moves with a held
// button, and small graph and catalogue files.
#include "common/graphs.h"
#include "common/support.h"
#include "editor/edgeweightdialog.h"
#include "editor/graphdocument.h"
#include "editor/grapheditdialog.h"
#include "editor/mainwindow.h"
#include "editor/newgraphdialog.h"
#include "editor/randomgraphdialog.h"
#include "graph/graph.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace editor_testing {

// Runs one action at each showing of a window, after the showing (inside its modal loop). A
// showing with no action left fails the test and closes the window, so a test never hangs.
class OnShow : public QObject {
public:
    OnShow(QWidget* window, std::deque<std::function<void()>> actions) : window_(window), actions_(std::move(actions))
    {
        window_->installEventFilter(this);
    }
    ~OnShow() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    void add(std::function<void()> action) { actions_.push_back(std::move(action)); }
    int showings() const { return showings_; }
    bool done() const { return actions_.empty(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            ++showings_;
            std::function<void()> action;
            if (!actions_.empty()) {
                action = std::move(actions_.front());
                actions_.pop_front();
            } else {
                ADD_FAILURE() << "a window was shown once more than expected";
                QPointer<QWidget> w = window_;
                action = [w] {
                    if (w)
                        w->close();
                };
            }
            QTimer::singleShot(0, window_, std::move(action));
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::deque<std::function<void()>> actions_;
    int showings_ = 0;
};

// A mouse move to a widget-local point with the given buttons held, as the widget that has
// the mouse captured receives it.
inline void moveMouse(QWidget* widget, QPoint local, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(local), QPointF(widget->mapToGlobal(local)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void release(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Types text into a widget key by key, letters outside ASCII included.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_A, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_A, QString(c), Qt::NoModifier);
    }
}

// The next widget after w in the tab order that takes the focus.
inline QWidget* nextFocusable(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (w && w->focusPolicy() == Qt::NoFocus);
    return w;
}

// The edit form's controls, found by their object names.
struct FormControls {
    explicit FormControls(editor::GraphEditDialog& form);

    editor::EditSurface* surface;
    QSplitter* splitter;
    QWidget* gridPanel;
    widgets::StringGrid* matrixGrid;
    QWidget* commandPanel;
    QGroupBox* newGroup;
    QGroupBox* deleteGroup;
    QGroupBox* exitGroup;
    QGroupBox* settingsGroup;
    QGroupBox* undoBox;
    QGroupBox* pictureGroup;
    QPushButton* newEdgeButton;
    QPushButton* newVertexButton;
    QPushButton* deleteEdgeButton;
    QPushButton* deleteVertexButton;
    QPushButton* saveAndCloseButton;
    QPushButton* discardButton;
    QPushButton* undoButton;
    QPushButton* redoButton;
    QPushButton* pictureButton;
    QCheckBox* hintsBox;
    QUndoStack* undoStack;
};

// The markers the form shows (those on their way out not counted): marker(1) and on.
int markerCount(const editor::GraphEditDialog& form);
// The marker widgets on the surface, once those on their way out are gone.
int markerChildren(editor::GraphEditDialog& form);

// Presses and releases the marker of vertex v in its middle.
inline void clickMarker(editor::GraphEditDialog& form, int v)
{
    drawing::VertexMarker* marker = form.marker(v);
    ASSERT_NE(marker, nullptr) << "no marker of vertex " << v;
    press(marker, QPoint(9, 9));
    release(marker, QPoint(9, 9));
}

// Presses a command's button and then the markers of the listed vertices, as its picks ask.
inline void runPicks(editor::GraphEditDialog& form, QPushButton* command, const std::vector<int>& vertices)
{
    QTest::mouseClick(command, Qt::LeftButton);
    for (int v : vertices) {
        ASSERT_NE(form.pick(), editor::GraphEditDialog::Pick::None) << "no pick waits for vertex " << v;
        clickMarker(form, v);
    }
    EXPECT_EQ(form.pick(), editor::GraphEditDialog::Pick::None);
}

// The picture of the form's graph drawn afresh on an empty surface of the same size, as a paint
// draws it.
QImage freshDrawing(editor::GraphEditDialog& form);

// Opens the cell editor of a matrix cell (grid numbers), as a click into the cell and typing do.
QLineEdit* editCell(editor::GraphEditDialog& form, int col, int row);
// Types the text over a matrix cell's, key by key, and closes its editor with Enter.
void typeIntoCell(editor::GraphEditDialog& form, int col, int row, const QString& text);

// A graph for a fixture file.
struct GraphSetup {
    int count = 0;
    bool directed = false;
    bool weighted = false;
    std::vector<std::tuple<int, int, int>> edges; // a, b, weight: matrix[a][b]
    std::vector<graph::Coord> coords;             // 1..count
};

inline graph::Graph makeGraph(const GraphSetup& setup)
{
    graph::Graph g;
    g.count = setup.count;
    g.directed = setup.directed;
    g.weighted = setup.weighted;
    for (auto [a, b, w] : setup.edges)
        g.matrix[std::size_t(a)][std::size_t(b)] = w;
    for (std::size_t i = 0; i < setup.coords.size(); ++i)
        g.coords[i + 1] = setup.coords[i];
    return g;
}

inline void writeGraph(const QString& fileName, const GraphSetup& setup)
{
    test_graphs::writeGraphFile(fileName, makeGraph(setup));
}

inline graph::Graph readGraph(const QString& fileName)
{
    graph::Graph g;
    g.load(fileName);
    return g;
}

using Entry = test_graphs::CatalogueEntry;
using test_graphs::catalogueBytes;
using test_graphs::writeCatalogue;

// The working folder, the message, question and choice recorders (every question answered
// "Igen", every choice "Mégse", the last of the overwrite question's buttons) and the editor's
// windows, made in that order.
class EditorFixture : public ::testing::Test {
protected:
    testing_support::WorkDir dir;
    testing_support::MessageRecorder messages;
    testing_support::QuestionRecorder questions;
    testing_support::ChoiceRecorder choices{2};
    std::unique_ptr<editor::EditorWindows> windows;

    // Writes the catalogue and the graph files, then starts the windows.
    void start(const std::vector<Entry>& entries = {});
    editor::EditorMainWindow& mainWindow() { return *windows->mainWindow; }
    editor::GraphEditDialog& form() { return *windows->editDialog; }
    const graph::Graph& graph() { return windows->document->graph(); }
    views::CatalogueGrid& grid() { return *windows->mainWindow->catalogueGrid; }
    // Opens the form for an entry row and shows it without its modal loop, as the commands
    // see it.
    void openForm(int row);
    // "Új" with the dialog filled in and closed by the given button.
    void newGraph(const QString& name, const QString& file, bool directed, bool weighted, bool ok = true);
    // A catalogue file with LF line ends, so that any rewrite (always CR LF) shows.
    void writeLfCatalogue(const std::vector<Entry>& entries);
};

} // namespace editor_testing
