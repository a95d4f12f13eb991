#include "editor/mained.h"

#include "editor/edit.h"
#include "editor/elh.h"
#include "editor/exchangeui.h"
#include "editor/overwrite.h"
#include "editor/texts.h"
#include "editor/ujgrf.h"
#include "graph/filenames.h"
#include "graph/ugraf.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/syserror.h"
#include "widgets/app.h"
#include "widgets/message.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>

namespace editor {

namespace t = texts::mained;

namespace {

// At most this many cut names are listed in the start-up warning.
constexpr int longNamesListed = 10;

// The start-up warning about names and file names that the catalogue keeps only cut short, or an
// empty text.
QString longNamesWarning(const Catalogue& catalogue)
{
    const std::vector<LongName>& cut = catalogue.longNames();
    if (cut.empty())
        return {};
    QStringList lines{t::longNamesIntro};
    bool files = false;
    for (std::size_t k = 0; k < cut.size(); ++k) {
        const LongName& n = cut[k];
        files = files || n.file;
        if (k >= std::size_t(longNamesListed))
            continue;
        const CatalogueEntry& e = catalogue.entry(n.entry);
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

Tmained::Tmained(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(t::caption);
    setFont(toolkit::uiFont(11));
    grafok = new CatalogueGrid(this);
    grafok->setGeometry(16, 16, 489, 561);
    grafok->setCatalogue(&catalogue);
    auto button = [this](const QString& caption, int top, bool bold) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(512, top, 57, 22);
        b->setFont(toolkit::uiFont(11, bold));
        return b;
    };
    ujbutt = button(t::newGraph, 16, true);
    modbutt = button(t::modify, 44, true);
    delbutt = button(t::remove, 72, true);
    exitbutt = button(t::exit, 120, false);
    importbutt = button(texts::exchange::importButton, 168, false);
    exportbutt = button(texts::exchange::exportButton, 196, false);
    // Wider than the column above them, for their longer captions; they reach 3 pixels left.
    for (QPushButton* b : {importbutt, exportbutt})
        b->setGeometry(508, b->y(), 68, 22);
    connect(ujbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { ujbuttClick(); }));
    connect(modbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { modbuttClick(); }));
    connect(delbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { delbuttClick(); }));
    connect(exitbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { exitbuttClick(); }));
    connect(importbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { importGraph(*this); }));
    connect(exportbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { exportGraph(*this); }));
    connect(grafok, &QTableWidget::cellDoubleClicked, this, toolkit::guarded([this](int, int) { grafokDblClick(); }));
    resize(578, 613);
    move(398, 391);
    FormCreate();
}

Tmained::~Tmained()
{
    grafok->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

QString Tmained::lockCatalogue()
{
    // The lock is taken in the folder the editor works in, by its full name, so that it is the
    // same file whatever the current folder is later.
    const QString path = QDir::current().absoluteFilePath(catalogue::lockFileName);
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
        return t::noLock.arg(catalogue::lockFileName, toolkit::writeFailureText(path, why));
    setReadOnly();
    return t::lockedByOther.arg(known ? t::otherEditor.arg(QString::number(pid), host) : QString());
}

void Tmained::setReadOnly()
{
    readOnly_ = true;
    setWindowTitle(t::readOnlyCaption);
    for (QPushButton* b : {ujbutt, modbutt, delbutt, importbutt})
        b->setEnabled(false);
}

void Tmained::FormCreate()
{
    toolkit::guard([this] {
        QStringList texts{lockCatalogue()};
        const Catalogue::StartReading reading = catalogue.loadAtStart();
        QString text = reading.message;
        // The entries read completely are in the grid. The file itself is kept before the first
        // rewrite, so that what could not be read is not lost.
        if (reading.failed && !readOnly_ && QFileInfo(catalogue::fileName).isFile()) {
            backupName_ = toolkit::freeBackupName(catalogue::fileName);
            text += QLatin1Char(' ') + t::backupNote.arg(backupName_);
        }
        texts << text << longNamesWarning(catalogue);
        texts.removeAll(QString());
        if (!texts.isEmpty())
            toolkit::showMessage(texts.join(QStringLiteral("\n\n")));
    });
    grafok->selectGridRow(1);
}

bool Tmained::savelist()
{
    if (readOnly_)
        return false;
    if (!prepareOverwrite(catalogue::fileName, catalogue.fileStamp(), backupName_))
        return false;
    backupName_.clear();
    catalogue.savelist();
    return true;
}

void Tmained::ujbuttClick()
{
    if (!ujgrf || readOnly_)
        return;
    ujgrf->namet->clear();
    ujgrf->filen->clear();
    ujgrf->irany->setChecked(false);
    ujgrf->suly->setChecked(false);
    if (ujgrf->exec() != Tujgrf::resultOk)
        return;
    auto graf = std::make_unique<Tgraf>();
    graf->count = 1;
    graf->matrix[1][1] = 0;
    graf->coords[1] = {20, 20};
    graf->directed = ujgrf->irany->isChecked();
    graf->weighted = ujgrf->suly->isChecked();
    addGraph(ujgrf->namet->text(), ujgrf->filen->text(), *graf);
}

void Tmained::addGraph(const QString& name, const QString& file, const Tgraf& graf)
{
    if (readOnly_)
        return;
    checkGraphFileName(name, file);
    graf.save(file);
    const int number = catalogue.append({name, file, graf.count, graf.edgeCount(), graf.directed, graf.weighted});
    // The selection stays where it was; the first entry of an empty catalogue becomes selected.
    if (grafok->selectedEntry() == 0 && catalogue.count() == 1)
        grafok->selectGridRow(1);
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
        saved = savelist();
    } catch (const toolkit::Error& error) {
        throw toolkit::Error(error.message() + QLatin1Char(' ') + withdraw().second);
    } catch (...) {
        withdraw();
        throw;
    }
    if (!saved) {
        const auto [removed, what] = withdraw();
        if (!removed)
            toolkit::showMessage(what);
    }
}

int Tmained::selectedFileRow()
{
    if (catalogue.count() == 0) {
        toolkit::showMessage(t::emptyCatalogue);
        return 0;
    }
    const int row = grafok->selectedEntry();
    if (row == 0) {
        toolkit::showMessage(t::noSelection);
        return 0;
    }
    const CatalogueEntry& entry = catalogue.entry(row);
    if (entry.file.isEmpty()) {
        toolkit::showMessage(t::noFileName);
        return 0;
    }
    checkGraphFileName(entry.name, entry.file);
    return row;
}

void Tmained::modbuttClick()
{
    if (!edit || readOnly_)
        return;
    const int row = selectedFileRow();
    if (row == 0)
        return;
    edit->open(catalogue, row);
    savelist();
}

void Tmained::grafokDblClick()
{
    modbuttClick();
}

void Tmained::delbuttClick()
{
    // The last entry cannot be deleted; with no entry there is nothing to delete.
    if (readOnly_ || catalogue.count() <= 1)
        return;
    const int row = grafok->selectedEntry();
    if (row == 0)
        return;
    const CatalogueEntry entry = catalogue.entry(row);
    // Only a graph file of the working folder is deleted: never the catalogue itself, nor a file
    // elsewhere, nor a link that leads out of the folder.
    const QFileInfo info(entry.file);
    const bool deletesFile = graphFileNameCheck(entry.file) == FileNameProblem::None &&
                             (info.isSymLink() || (info.exists() && !info.isDir()));
    if (!toolkit::askQuestion(deletesFile ? t::askDeleteWithFile.arg(entry.name, entry.file)
                                          : t::askDelete.arg(entry.name)))
        return;
    catalogue.remove(row);
    grafok->selectGridRow(std::min(row, catalogue.count()));
    // The file goes only once the catalogue file no longer lists it.
    auto putBack = [&] {
        catalogue.insert(row, entry);
        grafok->selectGridRow(row);
    };
    bool saved = false;
    try {
        saved = savelist();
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
            toolkit::showMessage(t::fileNotDeleted.arg(entry.file, toolkit::removeFailureText(entry.file, why)));
        }
    }
}

void Tmained::exitbuttClick()
{
    // A read-only window has nothing to write; "Mégse" at the question keeps the window open.
    if (readOnly_ || savelist())
        close();
}

EditorWindows::EditorWindows()
    : mained(std::make_unique<Tmained>()), edit(std::make_unique<Tedit>()), ujgrf(std::make_unique<Tujgrf>()),
      elh(std::make_unique<Telh>())
{
    mained->edit = edit.get();
    mained->ujgrf = ujgrf.get();
    ujgrf->catalogue = &mained->catalogue;
    edit->elh = elh.get();
}

EditorWindows::~EditorWindows() = default;

int run(QApplication& app)
{
    EditorWindows windows;
    windows.mained->show();
    return app.exec();
}

} // namespace editor
