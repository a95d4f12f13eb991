#include "editor/mained.h"

#include "editor/edit.h"
#include "editor/elh.h"
#include "editor/exchangeui.h"
#include "editor/texts.h"
#include "editor/ujgrf.h"
#include "graph/ugraf.h"
#include "toolkit/app.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/message.h"
#include "toolkit/syserror.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace editor {

namespace t = texts::mained;

namespace {

// The first free name for keeping an unreadable catalogue: grafok.txt.bak, then
// grafok.txt.bak2, grafok.txt.bak3 and so on, so that no earlier copy is overwritten.
QString freeBackupName()
{
    QString name = t::backupName;
    for (int k = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++k)
        name = t::backupName + QString::number(k);
    return name;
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
    connect(grafok, &QTableWidget::cellDoubleClicked, this,
            toolkit::guarded([this](int, int) { grafokDblClick(); }));
    resize(578, 613);
    move(398, 391);
    FormCreate();
}

Tmained::~Tmained()
{
    grafok->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

void Tmained::FormCreate()
{
    toolkit::guard([this] {
        const Catalogue::StartReading reading = catalogue.loadAtStart();
        QString text = reading.message;
        // The entries read completely are in the grid. The file itself is kept before the first
        // rewrite, so that what could not be read is not lost.
        if (reading.failed && QFileInfo::exists(catalogue::fileName)) {
            backupName_ = freeBackupName();
            text += QLatin1Char(' ') + t::backupNote.arg(backupName_);
        }
        if (!text.isEmpty())
            toolkit::showMessage(text);
    });
    grafok->selectGridRow(1);
}

void Tmained::savelist()
{
    if (!backupName_.isEmpty()) {
        if (QFileInfo::exists(catalogue::fileName))
            toolkit::writeFileAtomic(backupName_, toolkit::readFileBytes(catalogue::fileName));
        backupName_.clear();
    }
    catalogue.savelist();
}

void Tmained::ujbuttClick()
{
    if (!ujgrf)
        return;
    ujgrf->namet->clear();
    ujgrf->filen->clear();
    ujgrf->irany->setChecked(false);
    ujgrf->suly->setChecked(false);
    if (ujgrf->exec() != Tujgrf::resultOk)
        return;
    const QString name = ujgrf->namet->text();
    const QString file = ujgrf->filen->text();
    const bool directed = ujgrf->irany->isChecked();
    const bool weighted = ujgrf->suly->isChecked();
    {
        auto graf = std::make_unique<Tgraf>();
        graf->count = 1;
        graf->matrix[1][1] = 0;
        graf->coords[1] = {20, 20};
        graf->directed = directed;
        graf->weighted = weighted;
        graf->save(file);
        addEntry(name, file, *graf);
    }
}

void Tmained::addEntry(const QString& name, const QString& file, const Tgraf& graf)
{
    catalogue.append({name, file, graf.count, graf.edgeCount(), graf.directed, graf.weighted});
    // The selection stays where it was; the first entry of an empty catalogue becomes selected.
    if (grafok->selectedEntry() == 0 && catalogue.count() == 1)
        grafok->selectGridRow(1);
    savelist();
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
    if (catalogue.entry(row).file.isEmpty()) {
        toolkit::showMessage(t::noFileName);
        return 0;
    }
    return row;
}

void Tmained::modbuttClick()
{
    if (!edit)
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
    if (catalogue.count() <= 1)
        return;
    const int row = grafok->selectedEntry();
    if (row == 0)
        return;
    const CatalogueEntry entry = catalogue.entry(row);
    // Only a graph file of the working folder is deleted, never the catalogue itself.
    const QFileInfo info(entry.file);
    const bool deletesFile = isPlainFileName(entry.file) && entry.file != catalogue::fileName &&
                             (info.isSymLink() || (info.exists() && !info.isDir()));
    if (!toolkit::askQuestion(deletesFile ? t::askDeleteWithFile.arg(entry.name, entry.file)
                                          : t::askDelete.arg(entry.name)))
        return;
    QString failure;
    if (deletesFile) {
        errno = 0;
        if (!QFile::remove(entry.file)) {
            const int why = errno;
            failure = t::fileNotDeleted.arg(entry.file, toolkit::removeFailureText(entry.file, why));
        }
    }
    catalogue.remove(row);
    grafok->selectGridRow(std::min(row, catalogue.count()));
    if (!failure.isEmpty())
        toolkit::showMessage(failure);
    savelist();
}

void Tmained::exitbuttClick()
{
    savelist();
    close();
}

EditorWindows::EditorWindows()
    : mained(std::make_unique<Tmained>()),
      edit(std::make_unique<Tedit>()),
      ujgrf(std::make_unique<Tujgrf>()),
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
