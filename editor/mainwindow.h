#pragma once
// The editor's main window "Gráfok": the catalogue grid and the commands "Új", "Módosít",
// "Töröl" and "Kilép". Every change of the catalogue is written to its file at once.
//
// One editor at a time works on a folder: the window takes the lock of the folder's catalogue as
// it is created (a lock left by a process that has ended is taken over). Another editor on the
// same folder opens the catalogue read-only: it shows the graphs and exports them, and writes
// nothing. So does an editor whose catalogue is a symbolic link.
#include "graph/catalogue.h"
#include "graph/graph.h"
#include "views/cataloguegrid.h"

#include <QPushButton>
#include <QWidget>
#include <memory>

class QApplication;
namespace startup {
class LanguageChooser;
}
class QLockFile;

namespace editor {

class GraphDocument;
class GraphEditDialog;
class NewGraphDialog;
class RandomGraphDialog;
class EdgeWeightDialog;

class EditorMainWindow : public QWidget {
public:
    explicit EditorMainWindow(QWidget* parent = nullptr);
    ~EditorMainWindow() override;

    // The catalogue's entries; the grid shows them.
    graph::Catalogue catalogue;
    views::CatalogueGrid* catalogueGrid;
    QPushButton* newButton;
    QPushButton* modifyButton;
    QPushButton* deleteButton;
    QPushButton* exitButton;
    QPushButton* importButton; // "Importálás…"
    QPushButton* exportButton; // "Exportálás…"
    QPushButton* randomButton; // "Véletlen gráf…", beside "Új"
    startup::LanguageChooser* languageChooser;

    // The windows that the commands show.
    GraphEditDialog* editDialog = nullptr;
    NewGraphDialog* newGraphDialog = nullptr;
    RandomGraphDialog* randomGraphDialog = nullptr;

    void readCatalogue();
    void newClicked();
    // "Véletlen gráf…": the choices, the graph they give, then its name and file name with the
    // rules of "Új Gráf" (a name with the seed suggested); the entry is added as "Új" adds it.
    void randomClicked();
    void modifyClicked();
    void catalogueDoubleClicked();
    void deleteClicked();
    void exitClicked();
    // Writes the catalogue file: the one place where the editor writes it, and only when the
    // file does not hold already what it would write. When the catalogue did not read cleanly at
    // start-up, the file as it was is first kept under the backup name.
    // When another program has changed the file since it was read or written here, the user is
    // asked first; returns false when the user chose "Mégse" (nothing written). A read-only
    // window writes nothing and returns false.
    bool saveCatalogue();
    // Writes a new graph's file and adds its entry at the end of the catalogue, then writes the
    // catalogue. When the catalogue cannot be written (or the user keeps another program's
    // change of it), the entry and the new file are taken back.
    void addGraph(const QString& name, const QString& file, const graph::Graph& graph);
    // The selected entry's row when it names a graph file of the working folder; otherwise says
    // why not and gives 0.
    int selectedFileRow();

    // The name under which the unreadable catalogue will be kept, or empty when none is due.
    const QString& pendingBackup() const { return backupName_; }
    // Another editor holds the folder's catalogue: this window writes nothing.
    bool readOnly() const { return readOnly_; }

protected:
    // The window opens inside the available area of its screen.
    void showEvent(QShowEvent* event) override;

private:
    // Takes the catalogue's lock; what the user is to be told about it comes back.
    QString lockCatalogue();
    void setReadOnly();

    QString backupName_;
    std::unique_ptr<QLockFile> lock_;
    bool readOnly_ = false;
};

// The editor's windows, created in the order of the program's start-up: the main window (which
// reads the catalogue), the edit form with the document it shows, the new-graph dialog, the
// edge-length dialog and the random-graph dialog.
class EditorWindows {
public:
    EditorWindows();
    ~EditorWindows();

    std::unique_ptr<EditorMainWindow> mainWindow;
    std::unique_ptr<GraphDocument> document; // the graph being edited
    std::unique_ptr<GraphEditDialog> editDialog;
    std::unique_ptr<NewGraphDialog> newGraphDialog;
    std::unique_ptr<EdgeWeightDialog> edgeWeightDialog;
    std::unique_ptr<RandomGraphDialog> randomGraphDialog;
};

// Creates the windows in order, shows the main window and runs the event loop.
int run(QApplication& app);

} // namespace editor
