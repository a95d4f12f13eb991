/*
 * Helpers for the editor tests, which find the edit form's controls and read or drive its state.
 * `named` looks up a child of the form by object name and throws when it is missing; the control
 * bundle, the marker count, the fresh drawing and the cell editing all go through it.
 * `EditorFixture` writes a catalogue and then builds the editor windows, which `openForm` and
 * `newGraph` work on. `newGraph` drives the new-graph dialog with a script that runs when the
 * dialog shows.
 */
#include "editor_support.h"

#include "drawing/edges.h"
#include "widgets/canvas.h"

#include <stdexcept>

namespace editor_testing {

namespace {

// Throws, naming the child, rather than returning null, so a renamed control fails at the lookup
// and not in a later call.
template <class T>
T* named(editor::GraphEditDialog& form, const char* name)
{
    T* child = form.findChild<T*>(QLatin1String(name));
    if (!child)
        throw std::runtime_error(std::string("the edit form has no ") + name);
    return child;
}

} // namespace

// Every control is fetched by its object name. Any one missing makes construction throw.
FormControls::FormControls(editor::GraphEditDialog& form)
    : surface(named<editor::EditSurface>(form, "surface")), splitter(named<QSplitter>(form, "splitter")),
      gridPanel(named<QWidget>(form, "gridPanel")), matrixGrid(named<widgets::StringGrid>(form, "matrixGrid")),
      commandPanel(named<QWidget>(form, "commandPanel")), newGroup(named<QGroupBox>(form, "newGroup")),
      deleteGroup(named<QGroupBox>(form, "deleteGroup")), exitGroup(named<QGroupBox>(form, "exitGroup")),
      settingsGroup(named<QGroupBox>(form, "settingsGroup")), undoBox(named<QGroupBox>(form, "undoBox")),
      pictureGroup(named<QGroupBox>(form, "pictureGroup")), newEdgeButton(named<QPushButton>(form, "newEdgeButton")),
      newVertexButton(named<QPushButton>(form, "newVertexButton")),
      deleteEdgeButton(named<QPushButton>(form, "deleteEdgeButton")),
      deleteVertexButton(named<QPushButton>(form, "deleteVertexButton")),
      saveAndCloseButton(named<QPushButton>(form, "saveAndCloseButton")),
      discardButton(named<QPushButton>(form, "discardButton")), undoButton(named<QPushButton>(form, "undoButton")),
      redoButton(named<QPushButton>(form, "redoButton")), pictureButton(named<QPushButton>(form, "pictureButton")),
      hintsBox(named<QCheckBox>(form, "hintsBox")), undoStack(named<QUndoStack>(form, "undoStack"))
{
}

// Counts markers 1, 2, … until `marker(n + 1)` gives null, so a gap in the numbering ends the
// count early.
int markerCount(const editor::GraphEditDialog& form)
{
    int n = 0;
    while (form.marker(n + 1))
        ++n;
    return n;
}

int markerChildren(editor::GraphEditDialog& form)
{
    // Deletes objects waiting for deferred deletion first, so markers already removed are not
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(named<editor::EditSurface>(form, "surface")->findChildren<drawing::VertexMarker*>().size());
}

// Draws the edges of the document's graph onto a new image with the shown drawing's size and font
// and the form's colors, for comparison with what the surface shows.
QImage freshDrawing(editor::GraphEditDialog& form)
{
    editor::EditSurface* surface = named<editor::EditSurface>(form, "surface");
    const QImage& shown = surface->drawing();
    QImage image(shown.size(), QImage::Format_RGB32);
    widgets::ImageCanvas canvas(image);
    canvas.setFont(surface->imageCanvas().font());
    canvas.clear(editor::GraphEditDialog::formColor);
    canvas.setPenColor(toolkit::clBlack);
    canvas.setFontColor(editor::GraphEditDialog::labelColor);
    canvas.setBrush(widgets::BrushStyle::Solid, toolkit::clWhite);
    drawing::drawAllEdges(canvas, form.document().graph());
    canvas.flush();
    return image;
}

QLineEdit* editCell(editor::GraphEditDialog& form, int col, int row)
{
    widgets::StringGrid* grid = named<widgets::StringGrid>(form, "matrixGrid");
    // Column and row are counted from 1, the model's index from 0.
    const QModelIndex index = grid->model()->index(row - 1, col - 1);
    grid->setCurrentIndex(index);
    grid->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    // A null editor is a test failure, and the null is still returned to the caller.
    EXPECT_NE(editor, nullptr);
    return editor;
}

void typeIntoCell(editor::GraphEditDialog& form, int col, int row, const QString& text)
{
    QLineEdit* editor = editCell(form, col, row);
    // Leaves the helper when no editor opened.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Typing nothing would leave the selected text standing, so a backspace clears it.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor closes on the next round of the event loop
}

void EditorFixture::start(const std::vector<Entry>& entries)
{
    // The catalogue is written first, then the windows are built.
    writeCatalogue(entries);
    windows = std::make_unique<editor::EditorWindows>();
}

void EditorFixture::openForm(int row)
{
    form().prepare(windows->mainWindow->catalogue, row);
    form().show();
    QApplication::processEvents();
}

void EditorFixture::newGraph(const QString& name, const QString& file, bool directed, bool weighted, bool ok)
{
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    // The script runs when the dialog is shown.
    OnShow script(&dialog, {[&] {
        typeText(dialog.nameEdit, name);
        typeText(dialog.fileEdit, file);
        // A click on the box at the left end of each check box.
        if (directed)
            QTest::mouseClick(dialog.directedBox, Qt::LeftButton, {}, QPoint(7, 12));
        if (weighted)
            QTest::mouseClick(dialog.weightedBox, Qt::LeftButton, {}, QPoint(7, 12));
        QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
        // If the dialog is still open after the click, cancel closes it, so no dialog is left
        // open.
        if (dialog.isVisible())
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().newButton, Qt::LeftButton);
    // The dialog must have been shown exactly once.
    EXPECT_EQ(script.showings(), 1);
}

void EditorFixture::writeLfCatalogue(const std::vector<Entry>& entries)
{
    QByteArray bytes = catalogueBytes(entries);
    // The same catalogue with bare LF line ends.
    bytes.replace("\r\n", "\n");
    testing_support::writeBytes(QStringLiteral("grafok.txt"), bytes);
}

} // namespace editor_testing
