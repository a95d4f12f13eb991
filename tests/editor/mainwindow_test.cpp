// The editor's main window: start-up, "Új", "Módosít", "Töröl", "Kilép" and the catalogue file.
#include "editor_support.h"

#include "toolkit/text.h"

#include <QFileInfo>
#include <QHeaderView>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace editor_testing;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Bytes of the one-vertex graph that "Új" writes with both boxes left clear, built once for the
// whole file. Files the editor creates, and files that must stay untouched, are compared with it
// byte for byte.
const QByteArray newGraphBytes = test_graphs::newGraphBytes();

class MainWindow : public EditorFixture {
protected:
    // Rows count from 1. Each row reads name, file, vertex count, edge count, then the direction
    // and weight texts, as row(2) at start-up shows for "Második".
    QStringList row(int r) { return grid().rowTexts(r); }
};

// The fields are name, file, vertex count, edge count, directed and weighted. "Második" is the
// only directed entry and "Harmadik" the only weighted one, so the tests can tell the two flag
// columns apart.
const std::vector<Entry> threeEntries = {
    {"Első", "egy.txt", 1, 0, false, false},
    {"Második", "ketto.txt", 1, 0, true, false},
    {"Harmadik", "harom.txt", 1, 0, false, true},
};

// Gives each catalogue entry a real file that matches its 1 vertex and 0 edges, so deleting or
// opening an entry finds its file. Tests that need a missing or broken file leave this call out.
void writeOneVertexFiles()
{
    for (const char* name : {"egy.txt", "ketto.txt", "harom.txt"})
        writeBytes(QString::fromLatin1(name), newGraphBytes);
}

} // namespace

TEST_F(MainWindow, StartUpReadsTheCatalogueAndSelectsTheFirstRow)
{
    start(threeEntries);
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Gráfszerkesztő – Gráfok"));
    EXPECT_EQ(grid().entryCount(), 3);
    EXPECT_EQ(grid().selectedEntry(), 1);
    // The flag columns are shown as text: Második's directed true reads "Irányított" and its
    // weighted false reads "Súlyozatlan".
    EXPECT_EQ(row(2), (QStringList{"Második", "ketto.txt", "1", "0", "Irányított", "Súlyozatlan"}));
    EXPECT_TRUE(messages.texts.isEmpty());
    // The windows exist hidden; the dialogs know the catalogue and the edge-length dialog.
    EXPECT_FALSE(windows->editDialog->isVisible());
    // The edit dialog is handed the same edge-weight dialog that the windows object owns, not a
    // copy of its own.
    EXPECT_EQ(windows->editDialog->edgeWeightDialog(), windows->edgeWeightDialog.get());
    EXPECT_EQ(mainWindow().newButton->text(), QStringLiteral("Új"));
    EXPECT_EQ(mainWindow().modifyButton->text(), QStringLiteral("Módosít"));
    EXPECT_EQ(mainWindow().deleteButton->text(), QStringLiteral("Töröl"));
    EXPECT_EQ(mainWindow().exitButton->text(), QStringLiteral("Kilép"));
    // Each button's text plus 4 pixels must fit within the button's width, so no caption is cut
    // off; a failure names the button by its text.
    for (QPushButton* b :
         {mainWindow().newButton, mainWindow().modifyButton, mainWindow().deleteButton, mainWindow().exitButton})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width()) << b->text().toStdString();
}

TEST_F(MainWindow, NewGraphWritesTheOneVertexFileAndAppendsTheRow)
{
    start(threeEntries);
    // Row 2 is selected first so the check further down can show that appending a row does not
    // move the selection.
    grid().selectGridRow(2);
    newGraph(QStringLiteral("Új gráf"), QStringLiteral("uj.txt"), false, false);
    EXPECT_EQ(readBytes(QStringLiteral("uj.txt")), newGraphBytes);
    ASSERT_EQ(grid().entryCount(), 4);
    EXPECT_EQ(row(4), (QStringList{"Új gráf", "uj.txt", "1", "0", "Irányítatlan", "Súlyozatlan"}));
    EXPECT_EQ(grid().selectedEntry(), 2); // the selection stays
    // The catalogue on disk is rewritten at once, with the new entry last and the three old ones
    // in their old order.
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")),
              catalogueBytes(
                  {threeEntries[0], threeEntries[1], threeEntries[2], {"Új gráf", "uj.txt", 1, 0, false, false}}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(MainWindow, NewDirectedWeightedGraphHasBothFlagLinesOne)
{
    start(threeEntries);
    newGraph(QStringLiteral("Irányított"), QStringLiteral("ir.txt"), true, true);
    // The file holds the vertex count, the direction line, the weight line, one matrix row per
    // vertex and then the coordinates: here 1, 1, 1, the single cell 0 and the point (20, 20).
    EXPECT_EQ(readBytes(QStringLiteral("ir.txt")), QByteArray("1\r\n1\r\n1\r\n0 \r\n20 20 "));
    EXPECT_EQ(row(4), (QStringList{"Irányított", "ir.txt", "1", "0", "Irányított", "Súlyozott"}));
    // The dialog was emptied before the next showing.
    newGraph(QStringLiteral("Más"), QStringLiteral("mas.txt"), false, false);
    // A second graph made with both boxes clear gives newGraphBytes again, and its row is appended
    // as row 5, after the one made above.
    EXPECT_EQ(readBytes(QStringLiteral("mas.txt")), newGraphBytes);
    EXPECT_EQ(row(5), (QStringList{"Más", "mas.txt", "1", "0", "Irányítatlan", "Súlyozatlan"}));
}

// Two rounds: newGraph with its last argument false, then a script that types a name and a file
// and closes the dialog's frame. Neither round may leave a file, a row or a rewritten catalogue.
TEST_F(MainWindow, NewGraphCancelledOrClosedWritesNothing)
{
    // The catalogue is written with LF line ends and the windows are built directly, so the byte
    // comparison at the end catches any rewrite, since a rewrite uses CR LF.
    writeLfCatalogue(threeEntries);
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    newGraph(QStringLiteral("x"), QStringLiteral("x.txt"), true, true, false);
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    // The script types into both fields and then closes the window frame instead of pressing a
    // button.
    OnShow byFrame(&dialog, {[&] {
        typeText(dialog.nameEdit, QStringLiteral("y"));
        typeText(dialog.fileEdit, QStringLiteral("y.txt"));
        dialog.close();
    }});
    QTest::mouseClick(mainWindow().newButton, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x.txt")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("y.txt")));
    EXPECT_EQ(grid().entryCount(), 3);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
}

TEST_F(MainWindow, NewGraphNeverOverwritesAFile)
{
    start(threeEntries);
    writeOneVertexFiles();
    // mas.txt is in the folder but in no catalogue entry, while harom.txt is in the catalogue. The
    // two give the two different messages checked below.
    writeBytes(QStringLiteral("mas.txt"), "keep me");
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    // Both refused names keep the dialog open, so a single showing tries them in turn and then
    // cancels.
    OnShow script(&dialog, {[&] {
        typeText(dialog.nameEdit, QStringLiteral("x"));
        typeText(dialog.fileEdit, QStringLiteral("mas.txt"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        // Cleared so the second file name replaces the first instead of being typed after it.
        dialog.fileEdit->clear();
        typeText(dialog.fileEdit, QStringLiteral("harom.txt"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().newButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts, (QStringList{"A „mas.txt” fájl már létezik; az új gráf nem írhatja felül.",
                                           "A „harom.txt” fájl már szerepel a katalógusban."}));
    // The refusals leave both files as they were: mas.txt keeps its own text and harom.txt keeps
    // the one-vertex graph.
    EXPECT_EQ(readBytes(QStringLiteral("mas.txt")), QByteArray("keep me"));
    EXPECT_EQ(readBytes(QStringLiteral("harom.txt")), newGraphBytes);
    EXPECT_EQ(grid().entryCount(), 3);
}

TEST_F(MainWindow, DeleteMovesTheRowsUpAndDeletesTheFile)
{
    struct Case {
        int selected;
        std::vector<int> remaining; // indexes into threeEntries
        const char* deletedFile;
        int selectedAfter;
    };
    // Deleting row 1 leaves Második and Harmadik, with row 1 still selected. Deleting row 3, the
    // last one, moves the selection up to the new last row, 2. Deleting row 2 brings Harmadik up
    // into row 2, which stays selected.
    const Case cases[] = {
        {1, {1, 2}, "egy.txt", 1},
        {3, {0, 1}, "harom.txt", 2},
        {2, {0, 2}, "ketto.txt", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // Each case runs in its own WorkDir with fresh files. The windows.reset() at the end of
        // the loop drops the windows before the next case builds new ones.
        testing_support::WorkDir own;
        writeOneVertexFiles();
        start(threeEntries);
        grid().selectGridRow(c.selected);
        QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
        std::vector<Entry> expected;
        for (int i : c.remaining)
            expected.push_back(threeEntries[std::size_t(i)]);
        ASSERT_EQ(grid().entryCount(), 2);
        // Only the name and file columns are compared, which is enough to show which entries
        // remain and in what order.
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(row(r).mid(0, 2),
                      (QStringList{expected[std::size_t(r - 1)].name, expected[std::size_t(r - 1)].file}));
        EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(c.deletedFile)));
        for (const Entry& e : expected)
            EXPECT_TRUE(QFileInfo::exists(e.file));
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes(expected));
        EXPECT_EQ(grid().selectedEntry(), c.selectedAfter);
        windows.reset();
    }
}

TEST_F(MainWindow, DeleteOfTheOnlyEntryOrOfNoEntryDoesNothing)
{
    // With a single entry, "Töröl" keeps it: the row stays, the file stays, and the LF catalogue
    // is not rewritten.
    writeBytes(QStringLiteral("egy.txt"), newGraphBytes);
    writeLfCatalogue({threeEntries[0]});
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid().entryCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("egy.txt")));
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before); // not rewritten
    EXPECT_TRUE(messages.texts.isEmpty());
    windows.reset();

    // A first line of 0 gives an empty catalogue. Deleting with no rows changes nothing and shows
    // nothing, and the file keeps its LF ending.
    writeBytes(QStringLiteral("grafok.txt"), "0\n");
    windows = std::make_unique<editor::EditorWindows>();
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid().entryCount(), 0);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), QByteArray("0\n"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Entries that point into a subfolder, into the parent folder, by an absolute path, or at the
// catalogue itself lose their rows, but none of their files is removed. Even abs.txt, which lies
// in the working folder, is kept because its entry names it by an absolute path.
TEST_F(MainWindow, DeleteRemovesOnlyFilesOfTheWorkingFolder)
{
    QDir().mkdir(QStringLiteral("sub"));
    writeBytes(QStringLiteral("sub/a.txt"), "a");
    // The parent-folder file has the working folder's own name in its file name. It is removed by
    // hand at the end because it lies outside that folder.
    const QString outside = QStringLiteral("../outside-%1.txt").arg(QFileInfo(dir.root()).fileName());
    writeBytes(outside, "o");
    const QString absolute = dir.path(QStringLiteral("abs.txt"));
    writeBytes(absolute, "b");
    start({{"sub", "sub/a.txt"}, {"out", outside}, {"abs", absolute}, {"kat", "grafok.txt"}, {"x", "x.txt"}});
    // Each round deletes whatever is in row 1, so four rounds remove the first four entries and
    // leave only x.
    for (int k = 0; k < 4; ++k) {
        grid().selectGridRow(1);
        QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    }
    EXPECT_EQ(grid().entryCount(), 1);
    EXPECT_EQ(row(1)[0], QStringLiteral("x"));
    EXPECT_EQ(readBytes(QStringLiteral("sub/a.txt")), QByteArray("a"));
    EXPECT_EQ(readBytes(outside), QByteArray("o"));
    EXPECT_EQ(readBytes(absolute), QByteArray("b"));
    // Deleting the catalogue's own entry does not remove the catalogue: it is rewritten and holds
    // only x.
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({{"x", "x.txt"}}));
    QFile::remove(outside);
}

TEST_F(MainWindow, ModifyIsRefusedWithoutAnEntryOrAFileName)
{
    // The empty catalogue is written with CR LF this time, which is why "0\r\n" is expected after
    // the refusal.
    writeCatalogue({});
    windows = std::make_unique<editor::EditorWindows>();
    QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{"A katalógus üres: előbb vegyen fel egy gráfot az „Új” gombbal."});
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), QByteArray("0\r\n"));
    windows.reset();

    messages.texts.clear();
    // Start-up selects row 1, the entry whose file name is empty. The second click comes after the
    // selection is cleared, which gives the second message.
    writeLfCatalogue({{"üres", ""}, {"Első", "egy.txt"}});
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    // An empty OnShow only counts showings: the edit dialog must not appear for either refusal.
    OnShow never(windows->editDialog.get(), {});
    QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    grid().clearSelection();
    QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts,
              (QStringList{"A kiválasztott bejegyzéshez nem tartozik fájlnév, ezért a gráf nem nyitható meg.",
                           "Nincs kiválasztott gráf: válasszon ki egy sort a táblázatban."}));
    EXPECT_EQ(never.showings(), 0);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
}

TEST_F(MainWindow, ModifyOpensTheFormAndSaveUpdatesTheRowAndTheCatalogue)
{
    writeOneVertexFiles();
    // ketto.txt gets two directed, weighted vertices at (20, 20) and (100, 40), with one edge from
    // 1 to 2 of weight 5. Its catalogue entry still says 1 vertex and 0 edges.
    writeGraph(QStringLiteral("ketto.txt"), {2, true, true, {{1, 2, 5}}, {{20, 20}, {100, 40}}});
    start(threeEntries);
    grid().selectGridRow(2);
    editor::GraphEditDialog& f = form();
    int markersSeen = 0;
    OnShow script(&f, {[&] {
        // Read while the form is shown: there is one marker per vertex, 2 here.
        markersSeen = markerCount(f);
        EXPECT_EQ(f.document().fileName(), QStringLiteral("ketto.txt"));
        // A second edge from 2 to 1, typed into the grid.
        typeIntoCell(f, 1, 2, QStringLiteral("3"));
        QTest::mouseClick(FormControls(f).saveAndCloseButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    EXPECT_EQ(markersSeen, 2);
    EXPECT_FALSE(f.isVisible());
    // result() is 1 after "save and close"; discarding and closing the frame give 2, as checked
    // further down.
    EXPECT_EQ(f.result(), 1);
    EXPECT_FALSE(f.document().isOpen()); // dropped after closing
    EXPECT_EQ(markerCount(f), 0);
    // Matrix row 1 keeps "0 5" and row 2 becomes "3 0", the edge from 2 to 1. The coordinates are
    // written back unchanged.
    EXPECT_EQ(readBytes(QStringLiteral("ketto.txt")), QByteArray("2\r\n1\r\n1\r\n0 5 \r\n3 0 \r\n20 20 100 40 "));
    // The counts follow the saved graph, 2 vertices and 2 edges. The weight column keeps
    // "Súlyozatlan" from the catalogue entry, although the file's weight line is 1.
    EXPECT_EQ(row(2), (QStringList{"Második", "ketto.txt", "2", "2", "Irányított", "Súlyozatlan"}));
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")),
              catalogueBytes({threeEntries[0], {"Második", "ketto.txt", 2, 2, true, false}, threeEntries[2]}));
}

TEST_F(MainWindow, DoubleClickOpensTheFormLikeModify)
{
    writeOneVertexFiles();
    start(threeEntries);
    // Row 3 is selected beforehand. The double click also lands on the third grid row, which Qt
    // counts from 0, hence rowViewportPosition(2).
    grid().selectGridRow(3);
    editor::GraphEditDialog& f = form();
    QString opened;
    OnShow script(&f, {[&] {
        opened = f.document().fileName();
        QTest::mouseClick(FormControls(f).discardButton, Qt::LeftButton);
    }});
    // The window is shown and events are processed so the grid has its geometry before viewport
    // positions are asked for.
    mainWindow().show();
    QApplication::processEvents();
    QWidget* viewport = grid().viewport();
    // A point 5 pixels inside the top-left corner of that row's first cell.
    const QPoint cell(grid().columnViewportPosition(0) + 5, grid().rowViewportPosition(2) + 5);
    // The first click of a double click, then the second one that Qt reports as a double click.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cell);
    // Exactly one showing: the double click opens the form once, not once per click.
    EXPECT_EQ(script.showings(), 1);
    EXPECT_EQ(opened, QStringLiteral("harom.txt"));
}

TEST_F(MainWindow, DontSaveAndTheFrameLeaveFileAndRowAndWriteTheCatalogueOnlyWhenItChanged)
{
    writeOneVertexFiles();
    writeLfCatalogue(threeEntries);
    windows = std::make_unique<editor::EditorWindows>();
    // The first round finds the file as the editor read it, with LF line ends, and writes it with
    // CR LF. The second finds it written anew behind the editor's back; the editor's catalogue did
    // not change, so the other program's file stays as it is, and nothing is asked.
    choices.defaultAnswer = 1;
    editor::GraphEditDialog& f = form();
    for (bool byFrame : {false, true}) {
        SCOPED_TRACE(byFrame);
        writeLfCatalogue(threeEntries);
        OnShow script(&f, {[&] {
            // A change is made before leaving, so the form has something it could save.
            QTest::mouseClick(FormControls(f).newVertexButton, Qt::LeftButton); // a new vertex
            typeIntoCell(f, 1, 1, QStringLiteral("4"));
            if (byFrame)
                f.close();
            else
                QTest::mouseClick(FormControls(f).discardButton, Qt::LeftButton);
        }});
        QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
        // Both ways out give 2, unlike the 1 that "save and close" gives.
        EXPECT_EQ(f.result(), 2);
        // The file is still the one-vertex graph: the new vertex and the typed cell are dropped.
        EXPECT_EQ(readBytes(QStringLiteral("egy.txt")), newGraphBytes);
        EXPECT_EQ(row(1), (QStringList{"Első", "egy.txt", "1", "0", "Irányítatlan", "Súlyozatlan"}));
        // The first round expects the CR LF rewrite. The second expects the LF bytes that
        // writeLfCatalogue wrote just before, built here by turning each CR LF of catalogueBytes
        // into LF.
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")),
                  byFrame ? QByteArray(catalogueBytes(threeEntries)).replace("\r\n", "\n")
                          : catalogueBytes(threeEntries));
        // No question is asked on the way out, although the form held unsaved changes.
        EXPECT_TRUE(choices.texts.isEmpty());
    }
}

TEST_F(MainWindow, AGraphThatCannotBeReadIsReportedAndNothingIsRewritten)
{
    // egy.txt gets a 100-vertex graph with its count changed to 101, ketto.txt gets a matrix cell
    // that is x, and harom.txt is never written. That gives three different read failures.
    graph::Graph big;
    big.count = 100;
    QByteArray bytes = big.toBytes();
    // The first three bytes are the count 100, so only the count changes; the file still holds 100
    // matrix rows.
    bytes.replace(0, 3, "101");
    writeBytes(QStringLiteral("egy.txt"), bytes);
    writeBytes(QStringLiteral("ketto.txt"), "1\r\n0\r\n0\r\nx \r\n20 20 ");
    writeLfCatalogue(threeEntries);
    windows = std::make_unique<editor::EditorWindows>();
    const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
    OnShow never(windows->editDialog.get(), {});
    for (int r : {1, 2, 3}) {
        grid().selectGridRow(r);
        QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    }
    // One message per row, each naming its own fault: the count 101, the cell „x” and the missing
    // harom.txt.
    ASSERT_EQ(messages.texts.size(), 3);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("101")));
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("„x”")));
    EXPECT_TRUE(messages.texts[2].contains(QStringLiteral("harom.txt")));
    EXPECT_EQ(never.showings(), 0);
    // After a failed read, no document is left open and no markers remain on the form.
    EXPECT_FALSE(form().document().isOpen());
    EXPECT_EQ(markerCount(form()), 0);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before);
}

TEST_F(MainWindow, AFailedSaveKeepsTheRowAndTheFormOpen)
{
    writeOneVertexFiles();
    start(threeEntries);
    editor::GraphEditDialog& f = form();
    bool openAfterFailure = false;
    QStringList rowAfterFailure;
    OnShow script(&f, {[&] {
        QTest::mouseClick(FormControls(f).newVertexButton, Qt::LeftButton);
        // The graph's file name now names a folder: the save cannot replace it.
        QFile::remove(QStringLiteral("egy.txt"));
        QDir().mkdir(QStringLiteral("egy.txt"));
        QTest::mouseClick(FormControls(f).saveAndCloseButton, Qt::LeftButton);
        // Read inside the script, while the form is still up after the failed save.
        openAfterFailure = f.isVisible();
        rowAfterFailure = row(1);
        QTest::mouseClick(FormControls(f).discardButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().modifyButton, Qt::LeftButton);
    EXPECT_TRUE(openAfterFailure);
    // The row still shows 1 vertex, although the form has added one, because nothing was saved.
    EXPECT_EQ(rowAfterFailure, (QStringList{"Első", "egy.txt", "1", "0", "Irányítatlan", "Súlyozatlan"}));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("egy.txt")));
    // The folder is still there: the failed save did not remove it.
    EXPECT_TRUE(QFileInfo(QStringLiteral("egy.txt")).isDir());
}

TEST_F(MainWindow, ExitRewritesTheCatalogue)
{
    writeLfCatalogue(threeEntries);
    windows = std::make_unique<editor::EditorWindows>();
    mainWindow().show();
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    // The LF catalogue comes back in CR LF after "Kilép", and the window is hidden.
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes(threeEntries));
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(MainWindow, AnUnreadableCatalogueIsKeptBeforeTheFirstRewrite)
{
    // The second entry's vertex count is not a number: only the first entry is read.
    QByteArray broken = catalogueBytes(threeEntries);
    broken.replace("\r\n1\r\n0\r\n1\r\n0\r\n", "\r\nsok\r\n0\r\n1\r\n0\r\n");
    ASSERT_NE(broken, catalogueBytes(threeEntries));
    writeBytes(QStringLiteral("grafok.txt"), broken);
    // Because grafok.txt.bak already exists, the editor picks grafok.txt.bak2 for its copy, and
    // the older file must survive.
    writeBytes(QStringLiteral("grafok.txt.bak"), "an older copy");
    windows = std::make_unique<editor::EditorWindows>();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("sok")));
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("„grafok.txt.bak2”")));
    EXPECT_EQ(grid().entryCount(), 1);
    // pendingBackup() names the copy before any rewrite has happened.
    EXPECT_EQ(mainWindow().pendingBackup(), QStringLiteral("grafok.txt.bak2"));
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    // The first rewrite copies the broken bytes to .bak2, leaves .bak alone and writes only the
    // one entry that was read.
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt.bak2")), broken);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt.bak")), QByteArray("an older copy"));
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({threeEntries[0]}));
    // Only the first rewrite keeps a copy.
    QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
    // The second exit rewrites the catalogue without touching .bak2 and without making a .bak3.
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt.bak2")), broken);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("grafok.txt.bak3")));
}

TEST_F(MainWindow, AMissingCatalogueIsReportedWithoutABackup)
{
    // No catalogue file exists, so start-up reports it without mentioning any backup and shows no
    // rows.
    windows = std::make_unique<editor::EditorWindows>();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("grafok.txt")));
    EXPECT_FALSE(messages.texts[0].contains(QStringLiteral(".bak")));
    EXPECT_EQ(grid().entryCount(), 0);
    // The first graph created becomes the catalogue's first entry.
    newGraph(QStringLiteral("Első"), QStringLiteral("egy.txt"), false, false);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({{"Első", "egy.txt"}}));
    EXPECT_EQ(grid().selectedEntry(), 1);
    // Only the new graph and the new catalogue are in the folder: no backup of the missing
    // catalogue was made.
    EXPECT_EQ(QDir().entryList(QDir::Files), (QStringList{"egy.txt", "grafok.txt"}));
}

// "Töröl" asks first, "Nem" being the default; only "Igen" deletes. The question names the graph,
// and its file when the file is one that the editor deletes.
TEST_F(MainWindow, DeleteAsksBeforeItDeletes)
{
    struct Case {
        const char* name;
        const char* file; // of the second entry
        bool fileExists;
        bool answer;
        const char* question;
    };
    const Case cases[] = {
        {"yes", "ketto.txt", true, true, "Biztosan törli a „Második” gráfot és a „ketto.txt” fájlt?"},
        {"no", "ketto.txt", true, false, "Biztosan törli a „Második” gráfot és a „ketto.txt” fájlt?"},
        {"file already gone", "ketto.txt", false, true, "Biztosan törli a „Második” gráfot a katalógusból?"},
        {"file outside the folder", "../ketto.txt", true, true, "Biztosan törli a „Második” gráfot a katalógusból?"},
        {"the catalogue itself", "grafok.txt", true, true, "Biztosan törli a „Második” gráfot a katalógusból?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        questions.texts.clear();
        // Exactly one answer is queued, and each case expects exactly one question.
        questions.answers = {c.answer};
        std::vector<Entry> entries = threeEntries;
        // Only the second entry's file differs from case to case; the other entries stay egy.txt
        // and harom.txt.
        entries[1].file = QString::fromUtf8(c.file);
        writeOneVertexFiles();
        if (!c.fileExists)
            QFile::remove(entries[1].file);
        writeLfCatalogue(entries);
        windows = std::make_unique<editor::EditorWindows>();
        const QByteArray before = readBytes(QStringLiteral("grafok.txt"));
        grid().selectGridRow(2);
        QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
        EXPECT_EQ(questions.texts, QStringList{QString::fromUtf8(c.question)});
        EXPECT_TRUE(messages.texts.isEmpty());
        if (c.answer) {
            EXPECT_EQ(grid().entryCount(), 2);
            EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({entries[0], entries[2]}));
            // Only the graph's own file in the folder is deleted: the others all stay.
            const bool ownFile = entries[1].file == QStringLiteral("ketto.txt");
            EXPECT_EQ(QFileInfo::exists(QStringLiteral("ketto.txt")), !ownFile);
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral("egy.txt")));
            EXPECT_TRUE(QFileInfo::exists(QStringLiteral("harom.txt")));
        } else {
            EXPECT_EQ(grid().entryCount(), 3);
            // After "Nem" the row, the selection, the LF catalogue and the file are all as they
            // were.
            EXPECT_EQ(grid().selectedEntry(), 2);
            EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), before); // not rewritten
            EXPECT_EQ(readBytes(QStringLiteral("ketto.txt")), newGraphBytes);
        }
        windows.reset();
    }
}

namespace {

// Makes a file one that nobody may delete (the immutable attribute) while it lives; active()
// tells whether the system allowed it.
class Undeletable {
public:
    // Opens the file read-only and keeps the descriptor for the object's lifetime, so the
    // destructor can clear the flag through it. Setting the immutable flag usually needs the
    // CAP_LINUX_IMMUTABLE capability, so active_ is true only when the set succeeded.
    explicit Undeletable(const QString& fileName)
    {
        fd_ = ::open(QFile::encodeName(fileName).constData(), O_RDONLY);
        int flags = 0;
        // The current flags are read first and the immutable bit is ORed in, so the file's other
        // attributes are kept.
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    // Clears the bit only when this object set it, so the file can be deleted again afterwards.
    // The descriptor is closed whenever the open succeeded.
    ~Undeletable()
    {
        int flags = 0;
        if (active_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool active() const { return active_; }

private:
    // Stays -1 when the open fails; the destructor closes the descriptor only when it is not
    // negative.
    int fd_ = -1;
    bool active_ = false;
};

} // namespace

TEST_F(MainWindow, AFileThatCannotBeDeletedIsReported)
{
    writeOneVertexFiles();
    start(threeEntries);
    Undeletable keep(QStringLiteral("ketto.txt"));
    // Skipped rather than failed where the flag cannot be set, for example without the needed
    // privilege.
    if (!keep.active())
        GTEST_SKIP() << "this system does not let the test make a file undeletable";
    grid().selectGridRow(2);
    QTest::mouseClick(mainWindow().deleteButton, Qt::LeftButton);
    // The entry is dropped from the catalogue even though its file stays, and the message says
    // both.
    EXPECT_EQ(messages.texts, QStringList{"A gráf kikerült a katalógusból, de a „ketto.txt” fájl nem törölhető: "
                                          "nincs hozzá jogosultság."});
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("ketto.txt")));
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes({threeEntries[0], threeEntries[2]}));
}

// A first line that promises more entries than the file holds: the entries present are shown and
// added, the message says how many were promised and how many found, and the next save writes
// the entries present with their true number. Nothing is kept as a backup: nothing is lost.
TEST_F(MainWindow, AFirstLinePromisingMoreEntriesThanPresent)
{
    struct Case {
        const char* firstLine;
        int present;
        const char* message;
    };
    // The second case promises 2000000000 entries, near the largest int, and still yields the 3
    // entries that are present.
    const Case cases[] = {
        {"5", 2,
         "A „grafok.txt” katalógus első sora 5 bejegyzést ígér, de csak 2 található meg benne; a "
         "táblázat a megtalált 2 bejegyzést mutatja."},
        {"2000000000", 3,
         "A „grafok.txt” katalógus első sora 2000000000 bejegyzést ígér, de csak 3 található "
         "meg benne; a táblázat a megtalált 3 bejegyzést mutatja."},
        {"7", 0,
         "A „grafok.txt” katalógus első sora 7 bejegyzést ígér, de egy sem található meg benne; a "
         "táblázat üres."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        testing_support::WorkDir own;
        messages.texts.clear();
        // present holds the first c.present entries of threeEntries: two, three or none.
        const std::vector<Entry> present(threeEntries.begin(), threeEntries.begin() + c.present);
        QByteArray bytes = catalogueBytes(present);
        // Replaces the whole first line, up to its CR, with the promised count and leaves the
        // entries after it untouched.
        bytes.replace(0, bytes.indexOf('\r'), c.firstLine);
        writeBytes(QStringLiteral("grafok.txt"), bytes);
        windows = std::make_unique<editor::EditorWindows>();
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(grid().entryCount(), c.present);
        // No backup is pending, since every entry in the file was read.
        EXPECT_EQ(mainWindow().pendingBackup(), QString());
        QTest::mouseClick(mainWindow().exitButton, Qt::LeftButton);
        // The exit writes the present entries under their true count, and no other file appears in
        // the folder.
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogueBytes(present));
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"grafok.txt"});
        windows.reset();
    }
}

// The message of an unreadable catalogue tells how many entries are shown.
TEST_F(MainWindow, TheMessageOfAnUnreadableCatalogueSaysWhatIsShown)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int shown;
        const char* sentence;
    };
    QByteArray second = catalogueBytes(threeEntries);
    // The same change as in the backup test above: only Második's vertex count becomes sok, so one
    // entry is read.
    second.replace("\r\n1\r\n0\r\n1\r\n0\r\n", "\r\nsok\r\n0\r\n1\r\n0\r\n");
    const Case cases[] = {
        {"the second entry", second, 1, "A táblázat a hiba előtt hiánytalanul beolvasott 1 bejegyzést mutatja."},
        {"the first line", QByteArray("három\r\n"), 0,
         "A hiba előtt egyetlen bejegyzés sem olvasható be, ezért a táblázat üres."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        messages.texts.clear();
        writeBytes(QStringLiteral("grafok.txt"), c.bytes);
        windows = std::make_unique<editor::EditorWindows>();
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(QString::fromUtf8(c.sentence))) << messages.texts[0].toStdString();
        // The check expects the copy named plainly grafok.txt.bak here, unlike the .bak2 chosen
        // above when a .bak already existed.
        EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("„grafok.txt.bak”")));
        EXPECT_EQ(grid().entryCount(), c.shown);
        windows.reset();
    }
}
