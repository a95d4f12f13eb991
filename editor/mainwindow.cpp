#include "editor/mainwindow.h"

#include "startup/languagechooser.h"

#include "editor/edgeweightdialog.h"
#include "editor/exchangeui.h"
#include "editor/grapheditdialog.h"
#include "editor/newgraphdialog.h"
#include "editor/overwrite.h"
#include "editor/randomgraphdialog.h"
#include "editor/texts.h"
#include "graph/filenames.h"
#include "graph/graph.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/syserror.h"
#include "widgets/app.h"
#include "widgets/guard.h"
#include "widgets/message.h"
#include "widgets/screenfit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QShowEvent>
#include <cerrno>

namespace editor {

namespace t = texts::mainWindow;

namespace {

// At most this many cut names are listed in the start-up warning.
constexpr int longNamesListed = 10;

// The start-up warning about names and file names that the catalogue keeps only cut short, or an
// empty text.
QString longNamesWarning(const graph::Catalogue& catalogue)
{
    const std::vector<graph::LongName>& cut = catalogue.longNames();
    if (cut.empty())
        return {};
    QStringList lines{t::longNamesIntro};
    bool files = false;
    for (std::size_t k = 0; k < cut.size(); ++k) {
        const graph::LongName& n = cut[k];
        files = files || n.file;
        if (k >= std::size_t(longNamesListed))
            continue;
        const graph::CatalogueEntry& e = catalogue.entry(n.entry);
        const QString row = QString::number(n.entry);
        const QString length = QString::number(n.length);
        lines << (n.file ? t::longFileName.arg(row, e.name, e.file, length) : t::longName.arg(row, e.name, length));
    }
    if (cut.size() > std::size_t(longNamesListed))
        lines << t::moreLongNames.arg(cut.size() - std::size_t(longNamesListed));
    if (files)
        lines << QString() << t::longFileNamesOutro;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

EditorMainWindow::EditorMainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    catalogueGrid = new views::CatalogueGrid(this);
    catalogueGrid->setGeometry(16, 16, 489, 561);
    catalogueGrid->setCatalogue(&catalogue);
    auto button = [this](const QString& caption, int top, bool bold) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(512, top, 57, 22);
        b->setFont(widgets::uiFont(11, bold));
        return b;
    };
    newButton = button(t::newGraph, 16, true);
    modifyButton = button(t::modify, 44, true);
    deleteButton = button(t::remove, 72, true);
    exitButton = button(t::exit, 120, false);
    importButton = button(texts::exchange::importButton, 168, false);
    exportButton = button(texts::exchange::exportButton, 196, false);
    // Wider than the column above them, for their longer captions; they reach 3 pixels left.
    for (QPushButton* b : {importButton, exportButton})
        b->setGeometry(508, b->y(), 68, 22);
    // Beside "Új", in a column of its own that widens the window.
    randomButton = button(texts::randomGraph::button, 16, false);
    randomButton->setGeometry(576, 16, randomButton->sizeHint().width(), 22);
    connect(newButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { newClicked(); }));
    connect(modifyButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { modifyClicked(); }));
    connect(deleteButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { deleteClicked(); }));
    connect(exitButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { exitClicked(); }));
    connect(randomButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { randomClicked(); }));
    connect(importButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { importGraph(*this); }));
    connect(exportButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { exportGraph(*this); }));
    connect(catalogueGrid, &QTableWidget::cellDoubleClicked, this,
            widgets::guarded([this](int, int) { catalogueDoubleClicked(); }));
    languageChooser = new startup::LanguageChooser(this);
    languageChooser->setGeometry(508, 555, 68, 22);
    resize(randomButton->geometry().right() + 10, 613);
    move(398, 391);
    readCatalogue();
}

EditorMainWindow::~EditorMainWindow()
{
    catalogueGrid->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

void EditorMainWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        widgets::fitToScreen(*this);
    QWidget::showEvent(event);
}

QString EditorMainWindow::lockCatalogue()
{
    // The lock is taken in the folder the editor works in, by its full name, so that it is the
    // same file whatever the current folder is later.
    const QString path = QDir::current().absoluteFilePath(graph::catalogue::lockFileName);
    lock_ = std::make_unique<QLockFile>(path);
    // The lock lasts as long as the window: it never grows old. Only the lock of a process that
    // has ended is taken over.
    lock_->setStaleLockTime(0);
    errno = 0;
    if (lock_->tryLock(0))
        return {};
    const int why = errno;
    const QLockFile::LockError error = lock_->error();
    qint64 pid = 0;
    QString host;
    QString application;
    const bool known = error == QLockFile::LockFailedError && lock_->getLockInfo(&pid, &host, &application);
    lock_.reset();
    if (error != QLockFile::LockFailedError)
        // No lock can be made here (a folder where no new file can be created): the editor works
        // on, and the check before every save still guards against another program's change.
        return t::noLock.arg(graph::catalogue::lockFileName, toolkit::writeFailureText(path, why));
    setReadOnly();
    return t::lockedByOther.arg(known ? t::otherEditor.arg(QString::number(pid), host) : QString());
}

void EditorMainWindow::setReadOnly()
{
    readOnly_ = true;
    setWindowTitle(t::readOnlyCaption);
    for (QPushButton* b : {newButton, randomButton, modifyButton, deleteButton, importButton})
        b->setEnabled(false);
}

void EditorMainWindow::readCatalogue()
{
    widgets::guard([this] {
        // A catalogue that is a link is only read: a write would replace the file it leads to.
        QStringList texts;
        const QFileInfo link(graph::catalogue::fileName);
        if (link.isSymLink()) {
            setReadOnly();
            texts << t::catalogueIsLink.arg(link.symLinkTarget());
        } else {
            texts << lockCatalogue();
        }
        const graph::Catalogue::StartReading reading = catalogue.loadAtStart();
        QString text = reading.message;
        // The entries read completely are in the grid. The file itself is kept before the first
        // rewrite, so that what could not be read is not lost.
        if (reading.failed && !readOnly_ && QFileInfo(graph::catalogue::fileName).isFile()) {
            backupName_ = toolkit::freeBackupName(graph::catalogue::fileName);
            text += QLatin1Char(' ') + t::backupNote.arg(backupName_);
        }
        texts << text << longNamesWarning(catalogue);
        texts.removeAll(QString());
        if (!texts.isEmpty())
            widgets::showMessage(texts.join(QStringLiteral("\n\n")));
    });
    catalogueGrid->selectGridRow(1);
}

bool EditorMainWindow::saveCatalogue()
{
    if (readOnly_)
        return false;
    // The file holds what a save would write: there is nothing to write, and nothing can fail.
    if (backupName_.isEmpty() && catalogue.unchangedSinceFile())
        return true;
    if (!prepareOverwrite(graph::catalogue::fileName, catalogue.fileStamp(), backupName_))
        return false;
    backupName_.clear();
    catalogue.save();
    return true;
}

void EditorMainWindow::newClicked()
{
    if (!newGraphDialog || readOnly_)
        return;
    newGraphDialog->nameEdit->clear();
    newGraphDialog->fileEdit->clear();
    newGraphDialog->directedBox->setChecked(false);
    newGraphDialog->weightedBox->setChecked(false);
    if (newGraphDialog->exec() != NewGraphDialog::resultOk)
        return;
    auto graph = std::make_unique<graph::Graph>();
    graph->count = 1;
    graph->matrix[1][1] = 0;
    graph->coords[1] = {20, 20};
    graph->directed = newGraphDialog->directedBox->isChecked();
    graph->weighted = newGraphDialog->weightedBox->isChecked();
    addGraph(newGraphDialog->nameEdit->text(), newGraphDialog->fileEdit->text(), *graph);
}

void EditorMainWindow::randomClicked()
{
    if (!randomGraphDialog || !newGraphDialog || readOnly_)
        return;
    if (randomGraphDialog->exec() != RandomGraphDialog::resultOk)
        return;
    const graph::RandomGraphOptions options = randomGraphDialog->options();
    // A failure of the layout is told here, before a name is asked.
    const graph::Graph graph = makeRandomGraph(options, randomGraphFileName(options));

    // The name and file name, with the rules of "Új Gráf"; the kind comes from the choices.
    NewGraphDialog& dialog = *newGraphDialog;
    if (!dialog.askNames(texts::randomGraph::caption, randomGraphName(options), randomGraphFileName(options)))
        return;
    addGraph(dialog.nameEdit->text(), dialog.fileEdit->text(), graph);
}

void EditorMainWindow::addGraph(const QString& name, const QString& file, const graph::Graph& graph)
{
    if (readOnly_)
        return;
    graph::checkGraphFileName(name, file);
    if (catalogue.count() >= graph::catalogue::maxEntries)
        throw toolkit::Error(t::catalogueFull.arg(graph::catalogue::maxEntries));
    graph.save(file);
    const int number = catalogue.append({name, file, graph.count, graph.edgeCount(), graph.directed, graph.weighted});
    // The selection stays where it was; the first entry of an empty catalogue becomes selected.
    if (catalogueGrid->selectedEntry() == 0 && catalogue.count() == 1)
        catalogueGrid->selectGridRow(1);
    // Takes the entry and the new file back, so that trying again is not refused as a file that
    // exists; says what became of the file.
    auto withdraw = [&]() -> std::pair<bool, QString> {
        catalogue.remove(number);
        errno = 0;
        if (QFile::remove(file))
            return {true, t::newGraphWithdrawn.arg(file)};
        const int why = errno;
        return {false, t::newGraphFileStays.arg(file, toolkit::removeFailureText(file, why))};
    };
    bool saved = false;
    try {
        saved = saveCatalogue();
    } catch (const toolkit::Error& error) {
        throw toolkit::Error(error.message() + QLatin1Char(' ') + withdraw().second);
    } catch (...) {
        withdraw();
        throw;
    }
    if (!saved) {
        const auto [removed, what] = withdraw();
        if (!removed)
            widgets::showMessage(what);
    }
}

int EditorMainWindow::selectedFileRow()
{
    if (catalogue.count() == 0) {
        widgets::showMessage(t::emptyCatalogue);
        return 0;
    }
    const int row = catalogueGrid->selectedEntry();
    if (row == 0) {
        widgets::showMessage(t::noSelection);
        return 0;
    }
    const graph::CatalogueEntry& entry = catalogue.entry(row);
    if (entry.file.isEmpty()) {
        widgets::showMessage(t::noFileName);
        return 0;
    }
    graph::checkGraphFileName(entry.name, entry.file);
    return row;
}

void EditorMainWindow::modifyClicked()
{
    if (!editDialog || readOnly_)
        return;
    const int row = selectedFileRow();
    if (row == 0)
        return;
    editDialog->open(catalogue, row);
    saveCatalogue();
}

void EditorMainWindow::catalogueDoubleClicked()
{
    modifyClicked();
}

void EditorMainWindow::deleteClicked()
{
    // The last entry cannot be deleted; with no entry there is nothing to delete.
    if (readOnly_ || catalogue.count() <= 1)
        return;
    const int row = catalogueGrid->selectedEntry();
    if (row == 0)
        return;
    const graph::CatalogueEntry entry = catalogue.entry(row);
    // Only a graph file of the working folder is deleted: never the catalogue itself, nor a file
    // elsewhere, nor a link that leads out of the folder.
    const QFileInfo info(entry.file);
    const bool deletesFile = graph::graphFileNameCheck(entry.file) == graph::FileNameProblem::None &&
                             (info.isSymLink() || (info.exists() && !info.isDir()));
    if (!widgets::askQuestion(deletesFile ? t::askDeleteWithFile.arg(entry.name, entry.file)
                                          : t::askDelete.arg(entry.name)))
        return;
    catalogue.remove(row);
    catalogueGrid->selectGridRow(std::min(row, catalogue.count()));
    // The file goes only once the catalogue file no longer lists it.
    auto putBack = [&] {
        catalogue.insert(row, entry);
        catalogueGrid->selectGridRow(row);
    };
    bool saved = false;
    try {
        saved = saveCatalogue();
    } catch (const toolkit::Error& error) {
        putBack();
        throw toolkit::Error(error.message() + QLatin1Char(' ') + t::deleteWithdrawn);
    } catch (...) {
        putBack();
        throw;
    }
    if (!saved) {
        putBack();
        return;
    }
    if (deletesFile) {
        errno = 0;
        if (!QFile::remove(entry.file)) {
            const int why = errno;
            widgets::showMessage(t::fileNotDeleted.arg(entry.file, toolkit::removeFailureText(entry.file, why)));
        }
    }
}

void EditorMainWindow::exitClicked()
{
    // A read-only window has nothing to write; "Mégse" at the question keeps the window open.
    if (readOnly_ || saveCatalogue())
        close();
}

EditorWindows::EditorWindows()
    : mainWindow(std::make_unique<EditorMainWindow>()), document(std::make_unique<GraphDocument>()),
      editDialog(std::make_unique<GraphEditDialog>(*document)), newGraphDialog(std::make_unique<NewGraphDialog>()),
      edgeWeightDialog(std::make_unique<EdgeWeightDialog>()), randomGraphDialog(std::make_unique<RandomGraphDialog>())
{
    mainWindow->randomGraphDialog = randomGraphDialog.get();
    mainWindow->editDialog = editDialog.get();
    mainWindow->newGraphDialog = newGraphDialog.get();
    newGraphDialog->catalogue = &mainWindow->catalogue;
    editDialog->setEdgeWeightDialog(edgeWeightDialog.get());
}

EditorWindows::~EditorWindows() = default;

int run(QApplication& app)
{
    EditorWindows windows;
    windows.mainWindow->show();
    return app.exec();
}

} // namespace editor
