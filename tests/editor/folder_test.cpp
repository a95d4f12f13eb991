// The editor and the folder it works on: only graph files of the folder are opened, saved and
// deleted; one editor at a time writes; another program's change is overwritten only when the
// user says so; a new graph whose entry cannot be saved is taken back; names that the catalogue
// keeps cut short are told at once; a failed save is told as one.
#include "editor_support.h"

#include "toolkit/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <sys/wait.h>
#include <unistd.h>

using namespace editor_testing;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

const QByteArray oneVertex = test_graphs::newGraphBytes();
const GraphSetup twoVertices = {2, false, false, {}, {{20, 20}, {80, 40}}};
const QString lockFile = QStringLiteral(".grafok.txt.lock");

const QStringList overwriteButtons = {QStringLiteral("Felülírja (a másikat .bak néven megőrzi)"),
                                      QStringLiteral("Felülírja"), QStringLiteral("Mégse")};

QString overwriteQuestion(const QString& file)
{
    return QStringLiteral("A(z) „%1” fájlt a szerkesztő utolsó olvasása vagy mentése óta egy másik program "
                          "megváltoztatta. Ha felülírja, a lemezen lévő változat elvész, hacsak meg nem őrzi „%1.bak” "
                          "néven.")
        .arg(file);
}

class Folder : public EditorFixture {
protected:
    QTemporaryDir elsewhere; // a folder beside the working folder's files, not in it

    QStringList row(int r) { return grid().rowTexts(r); }

    void writeFiles(const QStringList& names)
    {
        for (const QString& name : names)
            writeBytes(name, oneVertex);
    }
};

} // namespace

// A catalogue entry whose file is not a graph file of the working folder is opened neither by
// "Módosít", nor by a double click, nor by "Exportálás…", however good a graph the file holds.
TEST_F(Folder, AGraphFileOutsideTheFolderIsNotOpened)
{
    ASSERT_TRUE(elsewhere.isValid());
    writeGraph(elsewhere.filePath(QStringLiteral("b.txt")), twoVertices);
    // A graph just above the working folder, with a name short enough for the catalogue.
    QTemporaryFile above(dir.root() + QStringLiteral("/../g_XXXXXX.txt"));
    ASSERT_TRUE(above.open());
    above.write(test_graphs::graphFileBytes(makeGraph(twoVertices)));
    above.close();
    QDir().mkdir(QStringLiteral("sub"));
    writeGraph(QStringLiteral("sub/c.txt"), twoVertices);
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("b.txt")), QStringLiteral("link.txt")));
    struct Name {
        const char* entry;
        QString file;
        const char* why;
    };
    const Name names[] = {
        {"Fent", QStringLiteral("../") + QFileInfo(above.fileName()).fileName(), "mappát is megnevez"},
        {"Lent", QStringLiteral("sub/c.txt"), "mappát is megnevez"},
        {"Teljes", QStringLiteral("/etc/passwd"), "mappát is megnevez"},
        {"Link", QStringLiteral("link.txt"), "a munkamappán kívülre mutató szimbolikus link"},
        {"Katalogus", QStringLiteral("grafok.txt"), "ez a katalógus saját fájlja"},
    };
    std::vector<Entry> entries;
    for (const Name& n : names)
        entries.push_back({QString::fromUtf8(n.entry), n.file, 2, 0});
    writeLfCatalogue(entries);
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    testing_support::FileDialogAnswers answers; // the export's file dialog would be answered "none"
    OnShow never(windows->editDialog.get(), {});
    mainWindow().show();
    QApplication::processEvents();
    struct Command {
        const char* name;
        std::function<void(int row)> run;
    };
    const Command commands[] = {
        {"Módosít", [&](int) { QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton); }},
        {"double click",
         [&](int r) {
             const QPoint cell(grid().columnViewportPosition(0) + 5, grid().rowViewportPosition(r - 1) + 5);
             QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell);
             QTest::mouseDClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, cell);
         }},
        {"Exportálás…", [&](int) { QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton); }},
    };
    for (const Command& command : commands) {
        for (int k = 0; k < int(std::size(names)); ++k) {
            const Name& n = names[k];
            SCOPED_TRACE(std::string(command.name) + " " + n.entry);
            messages.texts.clear();
            grid().selectGridRow(k + 1);
            command.run(k + 1);
            ASSERT_EQ(messages.texts.size(), 1);
            EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("A(z) „%1” gráf fájlneve („%2”) nem használható: ")
                                                         .arg(QString::fromUtf8(n.entry), n.file)))
                << messages.texts[0].toStdString();
            EXPECT_TRUE(messages.texts[0].contains(QString::fromUtf8(n.why))) << messages.texts[0].toStdString();
        }
    }
    EXPECT_EQ(never.showings(), 0);
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
}

// "Ment, Kilép" writes a graph file of the folder only: a link that leads out of the folder, put
// in the file's place while the form was open, is refused and its target left alone; a link to a
// file of the folder is written through.
TEST_F(Folder, SavingNeverWritesThroughALinkOutOfTheFolder)
{
    ASSERT_TRUE(elsewhere.isValid());
    const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
    writeBytes(notes, oneVertex); // its first lines read as small integers
    writeGraph(QStringLiteral("g.txt"), twoVertices);
    start({{"G", "g.txt", 2, 0}});
    openForm(1);
    typeIntoCell(form(), 2, 1, QStringLiteral("5"));
    QFile::remove(QStringLiteral("g.txt"));
    ASSERT_TRUE(QFile::link(notes, QStringLiteral("g.txt")));
    QTest::mouseClick(FormControls(form()).saveAndCloseButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{"A(z) „G” gráf fájlneve („g.txt”) nem használható: a munkamappán kívülre "
                                          "mutató szimbolikus link."});
    EXPECT_EQ(readBytes(notes), oneVertex);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(row(1), (QStringList{"G", "g.txt", "2", "0", "Irányítatlan", "Nem Súlyzott"}));

    // The same link to a file of the folder: the save goes into that file.
    messages.texts.clear();
    writeGraph(QStringLiteral("valodi.txt"), twoVertices);
    QFile::remove(QStringLiteral("g.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("valodi.txt"), QStringLiteral("g.txt")));
    QTest::mouseClick(FormControls(form()).saveAndCloseButton, Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(readGraph(QStringLiteral("valodi.txt")).matrix[1][2], 5);
    EXPECT_TRUE(QFileInfo(QStringLiteral("g.txt")).isSymLink());
    EXPECT_FALSE(form().isVisible());
}

// "Töröl" never deletes a link that leads out of the folder: the entry goes, the link stays.
TEST_F(Folder, DeleteKeepsALinkThatLeadsOutOfTheFolder)
{
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("b.txt"));
    writeBytes(target, oneVertex);
    writeFiles({QStringLiteral("a.txt")});
    ASSERT_TRUE(QFile::link(target, QStringLiteral("link.txt")));
    start({{"A", "a.txt"}, {"Link", "link.txt"}});
    grid().selectGridRow(2);
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    EXPECT_EQ(questions.texts, QStringList{"Biztosan törli a(z) „Link” gráfot a katalógusból?"});
    EXPECT_EQ(grid().entryCount(), 1);
    EXPECT_TRUE(QFileInfo(QStringLiteral("link.txt")).isSymLink());
    EXPECT_EQ(readBytes(target), oneVertex);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({{"A", "a.txt"}}));
}

// Two editors on one folder: the second says so, shows the catalogue and writes nothing; the
// first goes on as before, and once it is gone the next editor writes again.
TEST_F(Folder, ASecondEditorOnTheFolderOnlyReads)
{
    writeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    writeLfCatalogue({{"A", "a.txt"}, {"B", "b.txt"}});
    windows = std::make_unique<editor::EditorWindows>();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(mainWindow().readOnly());
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Gráfok"));
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));

    auto second = std::make_unique<editor::EditorWindows>();
    editor::EditorMainWindow& other = *second->mainWindow;
    EXPECT_EQ(messages.texts,
              QStringList{
                  QStringLiteral("Ebben a mappában már fut egy másik szerkesztő (folyamat: %1, gép: „%2”), amely "
                                 "a(z) „grafok.txt” katalógust módosítja. Hogy egyik se írja felül a másik "
                                 "változtatásait, ez a szerkesztő csak olvasásra nyitja meg a katalógust: az "
                                 "„Új”, a „Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem "
                                 "használható, és a "
                                 "„Kilép” sem ír semmit. Módosításhoz lépjen ki, és dolgozzon a másik "
                                 "szerkesztőben.")
                      .arg(QCoreApplication::applicationPid())
                      .arg(QSysInfo::machineHostName())});
    EXPECT_TRUE(other.readOnly());
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Gráfok – csak olvasható"));
    EXPECT_EQ(other.catalogueGrid->entryCount(), 2);
    for (QPushButton* b :
         {other.newButton, other.randomButton, other.modifyButton, other.deleteButton, other.importButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    for (QPushButton* b : {other.exportButton, other.exitButton})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // Not even the handlers themselves write: no dialog, no form, no question, no file.
    OnShow noDialog(second->newGraphDialog.get(), {});
    OnShow noChoices(second->randomGraphDialog.get(), {});
    OnShow noForm(second->editDialog.get(), {});
    other.newClicked();
    other.randomClicked();
    other.modifyClicked();
    other.catalogueDoubleClicked();
    other.catalogueGrid->selectGridRow(2);
    other.deleteClicked();
    other.show();
    QTest::mouseClick(other.exitButton, Qt::LeftButton);
    EXPECT_FALSE(other.isVisible()); // "Kilép" ends it
    EXPECT_EQ(noDialog.showings(), 0);
    EXPECT_EQ(noChoices.showings(), 0);
    EXPECT_EQ(noForm.showings(), 0);
    EXPECT_TRUE(questions.texts.isEmpty());
    EXPECT_EQ(other.catalogueGrid->entryCount(), 2);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("b.txt")));
    second.reset();

    // The second editor left the first one's lock alone.
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    messages.texts.clear();
    newGraph(QStringLiteral("C"), QStringLiteral("c.txt"), false, false);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")),
              catalogueBytes({{"A", "a.txt"}, {"B", "b.txt"}, {"C", "c.txt"}}));
    windows.reset();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    windows = std::make_unique<editor::EditorWindows>();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(mainWindow().readOnly());
}

// An editor that ended without giving its lock back (a crash, a kill) does not shut the folder:
// the next editor takes the lock over.
TEST_F(Folder, TheLockOfAnEditorThatEndedIsTakenOver)
{
    writeFiles({QStringLiteral("a.txt")});
    writeCatalogue({{"A", "a.txt"}});
    const QString path = dir.path(lockFile);
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(path);
        _exit(lock.tryLock(0) ? 0 : 1); // ends without unlocking
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    qint64 pid = 0;
    QString host;
    QString application;
    ASSERT_TRUE(QLockFile(path).getLockInfo(&pid, &host, &application));
    EXPECT_EQ(pid, child);

    windows = std::make_unique<editor::EditorWindows>();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_FALSE(mainWindow().readOnly());
    ASSERT_TRUE(QLockFile(path).getLockInfo(&pid, &host, &application));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    newGraph(QStringLiteral("B"), QStringLiteral("b.txt"), false, false);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({{"A", "a.txt"}, {"B", "b.txt"}}));
}

// A file changed on disk or not, the user's answer to the question (0 keep the other version as
// .bak and overwrite, 1 overwrite, 2 "Mégse"), and what must come of it.
struct OverwriteCase {
    const char* name;
    bool changed;
    int answer;
    bool written;
    bool kept;
};
const OverwriteCase overwriteCases[] = {
    {"the same bytes written again", false, 2, true, false},
    {"kept as .bak, then overwritten", true, 0, true, true},
    {"overwritten", true, 1, true, false},
    {"Mégse", true, 2, false, false},
};

// The catalogue written behind the editor's back: the next save asks first, and does what the
// user chose. The same bytes written again are no change.
TEST_F(Folder, ACatalogueChangedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const std::vector<Entry> ours = {{"A", "a.txt"}, {"B", "b.txt"}};
    const std::vector<Entry> withNew = {{"A", "a.txt"}, {"B", "b.txt"}, {"Új", "uj.txt"}};
    const QByteArray theirs = catalogueBytes({{"A", "a.txt"}, {"B", "b.txt"}, {"X", "x.txt"}});
    for (const OverwriteCase& c : overwriteCases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        writeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        start(ours);
        choices.texts.clear();
        choices.buttons.clear();
        choices.answers = {c.answer};
        writeBytes(QStringLiteral("grafok.txt"), c.changed ? theirs : catalogueBytes(ours));
        newGraph(QStringLiteral("Új"), QStringLiteral("uj.txt"), false, false);
        if (c.changed) {
            EXPECT_EQ(choices.texts, QStringList{overwriteQuestion(QStringLiteral("grafok.txt"))});
            EXPECT_EQ(choices.buttons, QList<QStringList>{overwriteButtons});
        } else {
            EXPECT_TRUE(choices.texts.isEmpty());
        }
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        if (c.written) {
            EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes(withNew));
            EXPECT_EQ(readBytes(QStringLiteral("uj.txt")), oneVertex);
            EXPECT_EQ(grid().entryCount(), 3);
        } else {
            // "Mégse": the new graph is taken back whole.
            EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), theirs);
            EXPECT_FALSE(QFileInfo::exists(QStringLiteral("uj.txt")));
            EXPECT_EQ(grid().entryCount(), 2);
        }
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("grafok.txt.bak")), c.kept);
        if (c.kept) {
            EXPECT_EQ(readBytes(QStringLiteral("grafok.txt.bak")), theirs);
        }
        // Once written, the file is the editor's again: the next save asks nothing.
        if (c.written) {
            choices.texts.clear();
            QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
            EXPECT_TRUE(choices.texts.isEmpty());
        }
        windows.reset();
    }
}

// "Mégse" at the question takes back the command that wanted to save: "Töröl" keeps the entry
// and its file, "Kilép" keeps the window open.
TEST_F(Folder, MegseAtTheQuestionTakesTheCommandBack)
{
    writeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    const std::vector<Entry> ours = {{"A", "a.txt"}, {"B", "b.txt"}, {"C", "c.txt"}};
    start(ours);
    mainWindow().show();
    const QByteArray theirs = catalogueBytes({{"X", "x.txt"}});
    writeBytes(QStringLiteral("grafok.txt"), theirs);
    choices.defaultAnswer = 2;
    grid().selectGridRow(2);
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid().entryCount(), 3);
    EXPECT_EQ(row(2)[0], QStringLiteral("B"));
    EXPECT_EQ(grid().selectedEntry(), 2);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("b.txt")));
    // "Kilép" on a catalogue that did not change writes nothing and asks nothing: the other
    // program's version stays.
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), theirs);
    EXPECT_EQ(choices.texts.size(), 1);
    // One that changed (counts of a saved graph whose catalogue save was cancelled) asks, and
    // "Mégse" keeps the window open.
    mainWindow().show();
    mainWindow().catalogue.setCounts(1, 2, 1);
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), theirs);
    EXPECT_EQ(choices.texts.size(), 2);
    EXPECT_TRUE(messages.texts.isEmpty());
    mainWindow().catalogue.setCounts(1, 1, 0);

    // "Felülírja": the same two go through.
    choices.defaultAnswer = 1;
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid().entryCount(), 2);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("b.txt")));
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({ours[0], ours[2]}));
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(choices.texts.size(), 3); // the second save found the file as it had left it
}

// A graph file written behind the edit form's back: "Ment, Kilép" asks first.
TEST_F(Folder, AGraphChangedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo)
{
    const QByteArray theirs =
        test_graphs::graphFileBytes(makeGraph({3, true, false, {{1, 3, 1}}, {{10, 10}, {50, 50}, {90, 10}}}));
    for (const OverwriteCase& c : overwriteCases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        writeGraph(QStringLiteral("g.txt"), twoVertices);
        const QByteArray read = readBytes(QStringLiteral("g.txt"));
        start({{"G", "g.txt", 2, 0}});
        choices.texts.clear();
        choices.answers = {c.answer};
        openForm(1);
        typeIntoCell(form(), 2, 1, QStringLiteral("5"));
        writeBytes(QStringLiteral("g.txt"), c.changed ? theirs : read);
        QTest::mouseClick(FormControls(form()).saveAndCloseButton, Qt::LeftButton);
        if (c.changed) {
            EXPECT_EQ(choices.texts, QStringList{overwriteQuestion(QStringLiteral("g.txt"))});
        } else {
            EXPECT_TRUE(choices.texts.isEmpty());
        }
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(form().isVisible(), !c.written);
        if (c.written) {
            EXPECT_EQ(readGraph(QStringLiteral("g.txt")).matrix[1][2], 5);
            EXPECT_EQ(row(1), (QStringList{"G", "g.txt", "2", "1", "Irányítatlan", "Nem Súlyzott"}));
        } else {
            EXPECT_EQ(readBytes(QStringLiteral("g.txt")), theirs);
            EXPECT_EQ(row(1), (QStringList{"G", "g.txt", "2", "0", "Irányítatlan", "Nem Súlyzott"}));
            QTest::mouseClick(FormControls(form()).discardButton, Qt::LeftButton);
        }
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("g.txt.bak")), c.kept);
        if (c.kept) {
            EXPECT_EQ(readBytes(QStringLiteral("g.txt.bak")), theirs);
        }
        windows.reset();
    }
}

// A file-size limit lets the new graph's file be written but not the catalogue: the new file is
// removed again, so that trying once more is not refused as a file that already exists.
TEST_F(Folder, ANewGraphWhoseEntryCannotBeSavedIsTakenBack)
{
    testing_support::FileDialogAnswers answers;
    struct Case {
        const char* name;
        std::function<void()> create; // makes the graph "Új" with the file "uj.txt"
    };
    const Case cases[] = {
        {"Új", [&] { newGraph(QStringLiteral("Új"), QStringLiteral("uj.txt"), false, false); }},
        {"Importálás…",
         [&] {
             answers.files = {{QStringLiteral("be.dot"), 0}};
             editor::NewGraphDialog& dialog = *windows->newGraphDialog;
             OnShow script(&dialog, {[&] {
                 dialog.nameEdit->setText(QStringLiteral("Új"));
                 dialog.fileEdit->setText(QStringLiteral("uj.txt"));
                 QTest::mouseClick(dialog.okButton, Qt::LeftButton);
                 if (dialog.isVisible())
                     QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
             }});
             QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
             EXPECT_EQ(script.showings(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        // Vertices named by their numbers, which need no message of their own.
        writeBytes(QStringLiteral("be.dot"), "graph { 1 -- 2 }");
        writeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
        start({{"A", "a.txt"}, {"B", "b.txt"}, {"C", "c.txt"}});
        const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
        messages.texts.clear();
        {
            // The new graph's file fits under the limit, the catalogue with one entry more does not.
            testing_support::FileSizeLimit limit(std::size_t(before.size()));
            ASSERT_TRUE(limit.active());
            c.create();
        }
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("A(z) „grafok.txt” fájl írása nem sikerült: a fájl "
                                                                "túl nagy lenne")))
            << messages.texts[0].toStdString();
        EXPECT_TRUE(messages.texts[0].endsWith(QStringLiteral(" Az új gráf ezért nem került a katalógusba, és a "
                                                              "szerkesztő a már megírt „uj.txt” fájlt is törölte.")))
            << messages.texts[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("uj.txt")));
        EXPECT_EQ(grid().entryCount(), 3);
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);

        // Without the limit the same graph is made at once.
        messages.texts.clear();
        c.create();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("uj.txt")));
        ASSERT_EQ(grid().entryCount(), 4);
        EXPECT_EQ(row(4).mid(0, 2), (QStringList{"Új", "uj.txt"}));
        windows.reset();
    }
}

// Names and file names longer than the catalogue keeps are told at start-up, entry by entry,
// before anything is written; the next save writes them cut, as told.
TEST_F(Folder, NamesCutShortAreToldAtStartBeforeAnythingIsWritten)
{
    const QString intro = QStringLiteral(
        "A(z) „grafok.txt” katalógusban 20 karakternél hosszabb név vagy fájlnév áll. A szerkesztő mindegyikből "
        "csak az első 20 karaktert tartja meg, és a katalógus következő mentésekor már így írja ki őket:");
    const QString outro = QStringLiteral(
        "Egy így megrövidült fájlnév már nem a gráf fájlját nevezi meg. Ha ezt el akarja kerülni, zárja be a "
        "szerkesztőt az ablak bezárógombjával (ne a „Kilép” gombbal, mert az ment), és javítsa ki a katalógust.");
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        QStringList lines;
    };
    std::vector<Entry> many;
    for (int k = 1; k <= 12; ++k)
        many.push_back(
            {QStringLiteral("Gráf %1 hosszú névvel").arg(k, 2, 10, QLatin1Char('0')), QStringLiteral("g.txt")});
    QStringList manyLines{intro};
    for (int k = 1; k <= 10; ++k)
        manyLines << QStringLiteral("– a(z) %1. sorban álló „Gráf %2 hosszú névve” gráf neve 21 karakter hosszú")
                         .arg(k)
                         .arg(k, 2, 10, QLatin1Char('0'));
    manyLines << QStringLiteral("– és még 2 további");
    const Case cases[] = {
        {"a name and a file name",
         {{"Egy nagyon hosszú gráfnév", "k4.txt", 4, 6}, {"Rövid", "nagyon_hosszu_nev_1.txt", 3, 2}, {"Jó", "jo.txt"}},
         {intro, "– a(z) 1. sorban álló „Egy nagyon hosszú gr” gráf neve 25 karakter hosszú",
          "– a(z) 2. sorban álló „Rövid” gráf fájlneve („nagyon_hosszu_nev_1.…”) 23 karakter hosszú", "", outro}},
        {"twelve names", many, manyLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        messages.texts.clear();
        writeCatalogue(c.entries);
        const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
        windows = std::make_unique<editor::EditorWindows>();
        EXPECT_EQ(messages.texts, QStringList{c.lines.join(u'\n')});
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"grafok.txt"});
        QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
        std::vector<Entry> cut = c.entries;
        for (Entry& e : cut) {
            e.name = e.name.left(20);
            e.file = e.file.left(20);
        }
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes(cut));
        windows.reset();
    }
}

// A "grafok.txt" that is a folder: every save says that the catalogue cannot be written, never
// that it cannot be read, and "Új" takes its new file back.
TEST_F(Folder, ASaveThatFailsIsToldAsAFailedWrite)
{
    QDir().mkdir(QStringLiteral("grafok.txt"));
    windows = std::make_unique<editor::EditorWindows>();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("ez a név egy mappáé"))) << messages.texts[0].toStdString();
    EXPECT_FALSE(messages.texts[0].contains(QStringLiteral(".bak"))) << messages.texts[0].toStdString();
    messages.texts.clear();
    newGraph(QStringLiteral("Új"), QStringLiteral("uj.txt"), false, false);
    EXPECT_EQ(messages.texts, QStringList{"A(z) „grafok.txt” fájl nem írható: ez a név egy mappáé, nem fájlé. Az új "
                                          "gráf ezért nem került a katalógusba, és a szerkesztő a már megírt "
                                          "„uj.txt” fájlt is törölte."});
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("uj.txt")));
    EXPECT_EQ(grid().entryCount(), 0);
    messages.texts.clear();
    mainWindow().show();
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{"A(z) „grafok.txt” fájl nem írható: ez a név egy mappáé, nem fájlé."});
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_TRUE(QFileInfo(QStringLiteral("grafok.txt")).isDir());
}

// A "grafok.txt" that is a symbolic link is read, and nothing is written through it: the editor
// says where it leads and opens the catalogue read-only, without a lock.
TEST_F(Folder, ACatalogueThatIsALinkIsOnlyRead)
{
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("grafok.txt"));
    writeCatalogue({{"A", "a.txt"}}, target);
    writeFiles({QStringLiteral("a.txt")});
    ASSERT_TRUE(QFile::link(target, QStringLiteral("grafok.txt")));
    const QByteArray before = readBytes(target);
    windows = std::make_unique<editor::EditorWindows>();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(
        QStringLiteral("A(z) „grafok.txt” katalógus egy szimbolikus link, amely ide mutat: „%1”.").arg(target)))
        << messages.texts[0].toStdString();
    EXPECT_TRUE(mainWindow().readOnly());
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Gráfok – csak olvasható"));
    EXPECT_EQ(grid().entryCount(), 1);
    for (QPushButton* b : {mainWindow().newButton, mainWindow().randomButton, mainWindow().modifyButton,
                           mainWindow().deleteButton, mainWindow().importButton})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    mainWindow().show();
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(readBytes(target), before);
    EXPECT_TRUE(QFileInfo(QStringLiteral("grafok.txt")).isSymLink());
}

// The catalogue is written only when it changed: "Kilép" on a catalogue that the file holds as
// it stands writes nothing, so it ends even where no file can be written; one that would be
// written otherwise (here with CR LF line ends in place of LF) is written.
TEST_F(Folder, AnUnchangedCatalogueIsNotWrittenAgain)
{
    writeFiles({QStringLiteral("a.txt")});
    writeCatalogue({{"A", "a.txt"}});
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    mainWindow().show();
    {
        testing_support::FileSizeLimit full(1);
        ASSERT_TRUE(full.active());
        QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
    windows.reset();

    writeLfCatalogue({{"A", "a.txt"}});
    windows = std::make_unique<editor::EditorWindows>();
    mainWindow().show();
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
}
