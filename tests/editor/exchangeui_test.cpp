// Import, export and pictures in the editor: the main window's "Importálás…" and
// "Exportálás…", the edit form's "Kép mentése…", and the windowless command line.
#include "editor_support.h"

#include "editor/cli.h"
#include "editor/exchangeui.h"
#include "exchange/exchange.h"
#include "widgets/filedialog.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <sys/stat.h>

#ifndef SZERKESZTO_PATH
#error "SZERKESZTO_PATH must name the editor program"
#endif

using namespace editor_testing;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

using Answers = testing_support::FileDialogAnswers;

// Three vertices, directed and weighted, with edges 1→2 of weight 7, 2→3 of weight -4 and 3→1 of
// weight 12, so a negative weight is covered; the coordinates go to vertices 1, 2 and 3 in that
// order.
const GraphSetup roads = {3, true, true, {{1, 2, 7}, {2, 3, -4}, {3, 1, 12}}, {{40, 40}, {250, 60}, {120, 200}}};

// Counts the start elements named ellipse or circle in an SVG document, so a drawing with one
// round marker per vertex gives the vertex count (3 for roads).
int ellipses(const QByteArray& svg)
{
    int n = 0;
    QXmlStreamReader xml(svg);
    // atEnd also turns true once the reader meets an error, so a malformed document ends the loop
    // instead of spinning.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            (xml.name() == QLatin1String("ellipse") || xml.name() == QLatin1String("circle")))
            ++n;
    // A parse error gives -1, which matches no expected count, so a broken SVG cannot pass by
    // having the right number of shapes before its error.
    return xml.hasError() ? -1 : n;
}

// Adds the file dialog answers to the fixture: each entry of files pairs a file name with a filter
// index and is used by the next file dialog, and the dialog's suggestion, filters, mode and
// overwrite questions are recorded for checking.
class ExchangeUi : public EditorFixture {
protected:
    Answers answers;

    // The catalogue entry's counts, 3 and 3, match the three vertices and three edges of roads,
    // and its flags match its directed, weighted setup.
    void startWithRoads()
    {
        // The graph file is written before start, which then writes the catalogue that names it
        // and starts the windows.
        writeGraph(QStringLiteral("utak.txt"), roads);
        start({{"Utak", "utak.txt", 3, 3, true, true}});
    }
};

} // namespace

TEST_F(ExchangeUi, NewButtonsStandBelowKilepAndShowTheirWholeText)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    editor::EditorMainWindow& w = mainWindow();
    EXPECT_EQ(w.importButton->text(), QStringLiteral("Importálás…"));
    EXPECT_EQ(w.exportButton->text(), QStringLiteral("Exportálás…"));
    for (QPushButton* b : {w.importButton, w.exportButton}) {
        SCOPED_TRACE(b->text().toStdString());
        // The 4 pixels leave room for the button's frame; a narrower button would cut its text.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width());
        // Each new button's top lies below the exit button's bottom edge, within the window's
        // right edge, and to the right of the catalogue grid.
        EXPECT_GT(b->y(), w.exitButton->geometry().bottom());
        EXPECT_LE(b->geometry().right(), w.width() - 1);
        EXPECT_GE(b->x(), w.catalogueGrid->geometry().right());
    }
    EXPECT_GT(w.exportButton->y(), w.importButton->geometry().bottom());
    // The existing controls keep their places.
    EXPECT_EQ(w.exitButton->geometry(), QRect(512, 120, 57, 22));
    // Exact rectangles pin the old controls, so adding the new buttons cannot have shifted them.
    EXPECT_EQ(w.catalogueGrid->geometry(), QRect(16, 16, 489, 561));
}

TEST_F(ExchangeUi, ImportAsksForNameAndFileAndAddsTheEntry)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    // Vertices named by their numbers: no message about names (see the next test).
    writeBytes(QStringLiteral("utak.dot"), "digraph { 1 -> 2 [label=7]; 2 -> 3 [label=-4]; 3 -> 1 [label=12] }");
    // One file dialog answer: the DOT file with filter index 0.
    answers.files = {{QStringLiteral("utak.dot"), 0}};
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    bool checksHidden = false;
    QString suggestedName, suggestedFile;
    // The action runs once, inside the dialog's modal loop: it records what the dialog offers
    // before changing the name, then accepts it.
    OnShow script(&dialog, {[&] {
        // The direction and weight boxes are hidden while importing; the new row still shows the
        // entry as directed and weighted, as the digraph with labels reads.
        checksHidden = !dialog.directedBox->isVisible() && !dialog.weightedBox->isVisible();
        suggestedName = dialog.nameEdit->text();
        suggestedFile = dialog.fileEdit->text();
        dialog.nameEdit->setText(QStringLiteral("Utak"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    }});
    // The whole import, the modal dialog included, runs within this click.
    QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
    EXPECT_EQ(script.showings(), 1);
    EXPECT_TRUE(checksHidden);
    // The suggestions come from the chosen file: base name "utak", and the same base with ".txt"
    // for the graph file.
    EXPECT_EQ(suggestedName, QStringLiteral("utak"));
    EXPECT_EQ(suggestedFile, QStringLiteral("utak.txt"));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    // The dialog is the new-graph dialog again for "Új".
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Új gráf"));
    // isVisibleTo is used because the dialog is closed by now, so isVisible would be false
    // whatever the state of the box.
    EXPECT_TRUE(dialog.directedBox->isVisibleTo(&dialog));
    ASSERT_EQ(grid().entryCount(), 2);
    EXPECT_EQ(grid().rowTexts(2), (QStringList{"Utak", "utak.txt", "3", "3", "Irányított", "Súlyozott"}));
    // The edge label -4 on 2 -> 3 lands in the matrix as a negative weight.
    EXPECT_EQ(readGraph(QStringLiteral("utak.txt")).matrix[2][3], -4);
    // The catalogue record uses CR LF line ends and writes the two flags as 1 and 1.
    EXPECT_TRUE(readBytes(QStringLiteral("grafok.txt")).contains("Utak\r\nutak.txt\r\n3\r\n3\r\n1\r\n1\r\n"));
}

// The names a file gives its vertices, which the graph file cannot hold, are listed once the
// graph is in the catalogue; a file that numbers its vertices needs no message.
TEST_F(ExchangeUi, ImportListsTheVertexNamesWithTheirNumbers)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    // The names case spells "Pécs" in UTF-8 bytes; its expected lines number the vertices in the
    // order their names first appear in the file.
    const struct {
        const char* name;
        const char* file;
        QByteArray text;
        QStringList lines; // of the message, after its first
    } cases[] = {
        {"names",
         "utak.dot",
         "digraph { Budapest -> Szeged [label=171]; Szeged -> \"P\xC3\xA9"
         "cs\" [label=188] }",
         {"„Budapest” → 1", "„Szeged” → 2", "„Pécs” → 3"}},
        {"numbers", "szamok.dot", "digraph { 2 -> 1; 3 }", {}},
    };
    // Each case clears the recorded messages and queues its own file, so one case's message cannot
    // count for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        writeBytes(QString::fromLatin1(c.file), c.text);
        answers.files = {{QString::fromLatin1(c.file), 0}};
        editor::NewGraphDialog& dialog = *windows->newGraphDialog;
        QStringList seenWhileAsked;
        // Messages are sampled when the dialog appears: the names must not be listed before the
        // entry is accepted.
        OnShow script(&dialog, {[&] {
            seenWhileAsked = messages.texts;
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        }});
        QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
        EXPECT_EQ(script.showings(), 1);
        EXPECT_TRUE(seenWhileAsked.isEmpty());
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
            continue;
        }
        // One message: its first line names the imported file, and each further line maps a quoted
        // name to its vertex number.
        ASSERT_EQ(messages.texts.size(), 1);
        QStringList lines = messages.texts[0].split(u'\n');
        EXPECT_TRUE(lines.takeFirst().contains(QString::fromLatin1(c.file)));
        EXPECT_EQ(lines, c.lines);
    }
    // K4 plus the two imported graphs.
    EXPECT_EQ(grid().entryCount(), 3);

    // Many names follow one another in one paragraph, each kept whole where the box wraps it.
    QByteArray ring = "graph {";
    // A ring of 30 vertices: vertex v joins v % 30 + 1, so v30 closes the ring back to v1 (30 % 30
    // + 1 = 1).
    for (int v = 1; v <= 30; ++v)
        ring += " v" + QByteArray::number(v) + " -- v" + QByteArray::number(v % 30 + 1) + ";";
    writeBytes(QStringLiteral("gyuru.dot"), ring + " }");
    answers.files = {{QStringLiteral("gyuru.dot"), 0}};
    messages.texts.clear();
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    OnShow script(&dialog, {[&] { QTest::mouseClick(dialog.okButton, Qt::LeftButton); }});
    QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
    // The message is a header line plus one paragraph with all 30 names, not one line per name as
    // in the shorter cases.
    ASSERT_EQ(messages.texts.size(), 1);
    const QStringList lines = messages.texts[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    for (int v = 1; v <= 30; ++v)
        EXPECT_TRUE(lines[1].contains(QStringLiteral("„v%1”\u00A0→\u00A0%1").arg(v))) << v;
    EXPECT_EQ(grid().entryCount(), 4);
}

TEST_F(ExchangeUi, ImportThatEndsEarlyWritesNothing)
{
    // Each case stops the import at a different point; only the last one reaches the new-graph
    // dialog, and none may write a file or change the catalogue.
    const struct {
        const char* name;
        QByteArray text; // of the file chosen, "" for a cancelled file dialog
        bool dialogShown;
        QString message; // part of the one message, or empty
    } cases[] = {
        {"file dialog cancelled", "", false, {}},
        {"bad input", "graph {\n a -- ", false, QStringLiteral("2. sorban")},
        {"braces 3331 deep", "digraph { a -> b; " + QByteArray(3331, '{') + "c" + QByteArray(3331, '}') + " }", false,
         QStringLiteral("64 szintnél mélyebb")},
        {"a second graph", "digraph { a -> b } digraph { c -> d }", false, QStringLiteral("újabb gráf")},
        {"new-graph dialog cancelled", "graph { a -- b }", true, {}},
    };
    start({{"K4", "k4.txt", 4, 6, false, false}});
    // A byte snapshot of the catalogue, compared after every case.
    const QByteArray catalogue = readBytes(QStringLiteral("grafok.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        // A case with empty text writes no file and queues no answer; the table marks this as a
        // cancelled file dialog.
        if (!c.text.isEmpty()) {
            writeBytes(QStringLiteral("be.dot"), c.text);
            answers.files = {{QStringLiteral("be.dot"), 0}};
        }
        editor::NewGraphDialog& dialog = *windows->newGraphDialog;
        // With no action queued, any showing fails the test and closes the dialog; only the case
        // that expects the dialog adds a Cancel click.
        OnShow script(&dialog, {});
        if (c.dialogShown)
            script.add([&] { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); });
        QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
        EXPECT_EQ(script.showings(), c.dialogShown ? 1 : 0);
        if (c.message.isEmpty())
            EXPECT_TRUE(messages.texts.isEmpty());
        else
            EXPECT_TRUE(messages.texts.size() == 1 && messages.texts[0].contains(c.message))
                << messages.texts.join(u'\n').toStdString();
        // "be.txt" is the graph file the import would suggest for "be.dot", so it must not exist
        // after an early end.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("be.txt")));
        EXPECT_EQ(grid().entryCount(), 1);
        EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogue);
    }
}

// The suggested "k4.txt" is already in the catalogue, so OK must be refused, with a message, just
// as for "Új".
TEST_F(ExchangeUi, ImportKeepsTheRulesOfNewGraph)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    writeBytes(QStringLiteral("k4.dot"), "graph { a -- b }");
    answers.files = {{QStringLiteral("k4.dot"), 0}};
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    bool stayedOpen = false;
    OnShow script(&dialog, {[&] {
        // The suggested file name is already in the catalogue.
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        // Read right after the OK click: a refused OK leaves the dialog open, and the Cancel click
        // then ends it.
        stayedOpen = dialog.isVisible();
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().importButton, Qt::LeftButton);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], QStringLiteral("A „k4.txt” fájl már szerepel a katalógusban."));
    EXPECT_EQ(grid().entryCount(), 1);
}

TEST_F(ExchangeUi, ExportWritesTheSelectedGraphInTheChosenFormat)
{
    startWithRoads();
    // The graph as stored on disk is the reference that the DOT and GraphML outputs are checked
    // against.
    const graph::Graph g = readGraph(QStringLiteral("utak.txt"));
    const struct {
        const char* name;
        widgets::FileChoice choice;
        QString written; // the file that must appear
        std::function<void(const QByteArray&)> check;
    } cases[] = {
        {"DOT",
         {QStringLiteral("ki.dot"), 0},
         QStringLiteral("ki.dot"),
         [&](const QByteArray& b) { EXPECT_EQ(b, exchange::toDot(g, QStringLiteral("ki"), QStringLiteral("Utak"))); }},
        {"GraphML",
         {QStringLiteral("ki.graphml"), 1},
         QStringLiteral("ki.graphml"),
         [&](const QByteArray& b) {
             // GraphML is checked by reading it back and comparing the graph's bytes, not the XML
             // text.
             EXPECT_EQ(exchange::fromGraphml(b, QStringLiteral("ki.graphml")).toBytes(), g.toBytes());
         }},
        {"PNG",
         {QStringLiteral("ki.png"), 2},
         QStringLiteral("ki.png"),
         [](const QByteArray& b) { EXPECT_EQ(QImage::fromData(b).size(), QSize(378, 516)); }},
        {"PNG twice the size",
         {QStringLiteral("ki2.png"), 3},
         QStringLiteral("ki2.png"),
         [](const QByteArray& b) { EXPECT_EQ(QImage::fromData(b).size(), QSize(756, 1032)); }},
        {"SVG, extension from the filter",
         {QStringLiteral("rajz"), 4},
         QStringLiteral("rajz.svg"),
         [](const QByteArray& b) { EXPECT_EQ(ellipses(b), 3); }},
    };
    // The filter index picks the format: 0 DOT, 1 GraphML, 2 PNG, 3 PNG at double size (378×516
    // becomes 756×1032), 4 SVG; a name without an extension, "rajz", takes ".svg" from its filter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers.files = {c.choice};
        QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        // ASSERT, so a missing file stops the case before its check reads it.
        ASSERT_TRUE(QFileInfo::exists(c.written));
        c.check(readBytes(c.written));
    }
    // The suggested name is the base of the selected entry's file, "utak.txt".
    EXPECT_EQ(answers.lastSuggested, QStringLiteral("utak"));
    // Every output was new, so no overwrite question came up.
    EXPECT_TRUE(answers.questions.isEmpty());
}

TEST_F(ExchangeUi, ExportAsksBeforeReplacingAFileAndRefusesUnknownKinds)
{
    startWithRoads();
    writeBytes(QStringLiteral("ki.dot"), "régi");
    // The first export is answered "no", so the old content must stay.
    answers.yes = false;
    answers.files = {{QStringLiteral("ki.dot"), 0}};
    QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton);
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(answers.questions[0], QStringLiteral("A „ki.dot” fájl már létezik. Felülírja?"));
    EXPECT_EQ(readBytes(QStringLiteral("ki.dot")), QByteArray("régi"));
    answers.yes = true;
    answers.files = {{QStringLiteral("ki.dot"), 0}};
    QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton);
    // After "yes" the file is replaced; roads is directed, so the DOT output starts with
    // "digraph".
    EXPECT_TRUE(readBytes(QStringLiteral("ki.dot")).startsWith("digraph"));

    // The PNG filter does not replace an extension that is already given: "ki.jpg" keeps it and is
    // refused, unlike "rajz" above, which had none.
    answers.files = {{QStringLiteral("ki.jpg"), 2}};
    QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("„ki.jpg” fájl kiterjesztése ismeretlen")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.jpg")));
}

TEST_F(ExchangeUi, FormPictureIsWhatTheSurfaceShows)
{
    writeGraph(QStringLiteral("utak.txt"), roads);
    start({{"Utak", "utak.txt", 3, 3, true, true}});
    // The form is shown without its modal loop, so the test can keep clicking its controls.
    openForm(1);
    editor::GraphEditDialog& f = form();
    const FormControls c(f);
    EXPECT_EQ(c.pictureGroup->title(), QStringLiteral("Kép"));
    EXPECT_EQ(c.pictureButton->text(), QStringLiteral("Kép mentése…"));
    EXPECT_LE(c.pictureButton->fontMetrics().horizontalAdvance(c.pictureButton->text()) + 4, c.pictureButton->width());
    // Below every other box of the command panel, and within it.
    for (const QWidget* box : {c.settingsGroup, static_cast<QGroupBox*>(c.undoBox)})
        EXPECT_GT(c.pictureGroup->y(), box->geometry().bottom());
    // The picture box ends within the command panel's height, so it is not cut off.
    EXPECT_LE(c.pictureGroup->geometry().bottom(), c.commandPanel->height());
    // A vertex in the first-pick colour shows so in the picture too; the pick goes on.
    c.hintsBox->setChecked(false);
    // A new edge's first end is picked and left waiting, so the picture must show vertex 2 in the
    // pick colour.
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    clickMarker(f, 2);
    ASSERT_EQ(f.marker(2)->brushColor(), editor::GraphEditDialog::moneyGreen);
    answers.files = {{QStringLiteral("kep.png"), 0}, {QStringLiteral("kep.svg"), 2}};
    QTest::mouseClick(c.pictureButton, Qt::LeftButton);
    QTest::mouseClick(c.pictureButton, Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    // Both images are brought to one pixel format so that only their pixels are compared.
    const QImage own = c.surface->picture().convertToFormat(QImage::Format_RGB32);
    const QImage saved = QImage(QStringLiteral("kep.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, own);
    EXPECT_EQ(ellipses(readBytes(QStringLiteral("kep.svg"))), 3);
    // Saving a picture leaves the pick running: the edge still waits for its other end.
    EXPECT_EQ(f.pick(), editor::GraphEditDialog::Pick::NewEdgeEnd);
    EXPECT_EQ(answers.lastFilters.size(), 3);
    EXPECT_EQ(answers.lastMode, widgets::FileDialogMode::Save);
}

TEST_F(ExchangeUi, CommandLineImportsAndExports)
{
    writeGraph(QStringLiteral("utak.txt"), roads);
    writeBytes(QStringLiteral("be.dot"), "graph { a -- b; b -- c }");
    writeBytes(QStringLiteral("rossz.dot"), "graph {\n\n a -- ");
    writeBytes(QStringLiteral("van.txt"), "régi");
    const struct {
        const char* name;
        QStringList args;
        int status;
        QString message; // part of it; empty: no message
        QString written; // a file that must then exist
    } cases[] = {
        {"import", {"--import", "be.dot", "be.txt"}, 0, {}, "be.txt"},
        {"export DOT", {"--export", "utak.txt", "utak.dot"}, 0, {}, "utak.dot"},
        {"export GraphML, options anywhere", {"utak.txt", "--export", "utak.graphml"}, 0, {}, "utak.graphml"},
        {"export PNG", {"--export", "utak.txt", "utak.png"}, 0, {}, "utak.png"},
        {"export SVG", {"--export", "utak.txt", "utak.svg"}, 0, {}, "utak.svg"},
        {"existing output", {"--import", "be.dot", "van.txt"}, 2, "„van.txt” fájl már létezik", {}},
        {"existing output with --force", {"--import", "be.dot", "van.txt", "--force"}, 0, {}, "van.txt"},
        {"catalogue as output", {"--import", "be.dot", "grafok.txt", "--force"}, 2, "katalógus fájlja", {}},
        {"parse error", {"--import", "rossz.dot", "r.txt"}, 2, "3. sorban", {}},
        {"unknown input kind", {"--import", "utak.txt", "u.txt"}, 2, "„utak.txt” fájl kiterjesztése ismeretlen", {}},
        {"unknown output kind",
         {"--export", "utak.txt", "utak.jpg"},
         2,
         "„utak.jpg” fájl kiterjesztése ismeretlen",
         {}},
        {"missing input", {"--export", "nincs.txt", "n.dot"}, 2, "„nincs.txt”", {}},
        {"both commands", {"--import", "--export", "a", "b"}, 2, "pontosan egyet", {}},
        {"no command", {"--force", "a", "b"}, 2, "pontosan egyet", {}},
        {"one file", {"--export", "utak.txt"}, 2, "két fájlnevet", {}},
        {"unknown option", {"--help-me"}, 2, "„--help-me”", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        // runCommand returns the exit status, 0 on success and 2 on every error here, and fills
        // message instead of printing it.
        EXPECT_EQ(editor::runCommand(c.args, message), c.status);
        if (c.message.isEmpty())
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        else
            EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(c.written));
        }
    }
    // be.dot's three vertices a, b and c replaced the old text.
    EXPECT_EQ(readGraph(QStringLiteral("van.txt")).count, 3);
    // The failed parse and the missing input left no output behind.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("r.txt")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("n.dot")));
    // A graph read back from its own export is the same graph.
    QString message;
    // utak.dot was written by the "export DOT" case above, so this round trip depends on that case
    // running first; the re-imported file must match the original byte for byte.
    ASSERT_EQ(editor::runCommand({"--import", "utak.dot", "vissza.txt"}, message), 0);
    EXPECT_EQ(readBytes(QStringLiteral("vissza.txt")), readBytes(QStringLiteral("utak.txt")));
    using Kind = startup::Request::Kind;
    // No arguments is not a command, but a lone --export already counts as one, though it names no
    // files.
    EXPECT_NE(startup::parseArguments(editor::program(), {}).kind, Kind::Command);
    EXPECT_EQ(startup::parseArguments(editor::program(), {"--export"}).kind, Kind::Command);
}

// szerkeszto --import lists the vertex names on standard output, in UTF-8, and nothing for a
// file that numbers its vertices.
TEST_F(ExchangeUi, TheCommandLineImportListsTheVertexNames)
{
    // The node ids include one written in UTF-8 and "n1"; both are listed as names, "n1" too.
    writeBytes(QStringLiteral("nevek.graphml"), R"(<graphml><graph edgedefault="undirected">
        <node id="Győr"/><node id="n1"/><edge source="Győr" target="n1"/></graph></graphml>)");
    writeBytes(QStringLiteral("szamok.dot"), "graph { 1 -- 2 }");
    const struct {
        const char* name;
        QStringList args;
        QStringList lines; // of standard output, after the first
    } cases[] = {
        {"names", {"--import", "nevek.graphml", "nevek.txt"}, {"„Győr” → 1", "„n1” → 2"}},
        {"numbers", {"--import", "szamok.dot", "szamok.txt"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The built program runs in the working folder as a child process; the 60-second wait is
        // asserted so that a hang fails the case.
        QProcess program;
        program.setWorkingDirectory(dir.root());
        program.start(QStringLiteral(SZERKESZTO_PATH), c.args);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(program.readAllStandardError().isEmpty());
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(output.isEmpty()) << output.toStdString();
            continue;
        }
        // Output is checked to end with a newline, then that newline is dropped so the split gives
        // no empty last line.
        ASSERT_TRUE(output.endsWith(u'\n'));
        QStringList lines = output.chopped(1).split(u'\n');
        EXPECT_TRUE(lines.takeFirst().contains(QStringLiteral("„nevek.graphml”")));
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(readGraph(QStringLiteral("nevek.txt")).count, 2);
}

TEST_F(ExchangeUi, TheProgramRunsTheCommandLineWithoutADisplay)
{
    writeGraph(QStringLiteral("utak.txt"), roads);
    // Removing these variables leaves the child with no display to connect to, so drawing and
    // saving a PNG must work without one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const struct {
        const char* name;
        QStringList args;
        int status;
        QString stderrPart; // empty: nothing on standard error
    } cases[] = {
        {"picture", {"--export", "utak.txt", "utak.png"}, 0, {}},
        {"existing file", {"--export", "utak.txt", "utak.png"}, 2, "„utak.png” fájl már létezik"},
    };
    // The second case repeats the first export without --force, so it depends on the first having
    // written utak.png.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(dir.root());
        program.start(QStringLiteral(SZERKESZTO_PATH), c.args);
        ASSERT_TRUE(program.waitForFinished(60000));
        // NormalExit rules out a crash, which would leave the exit code meaningless.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status);
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        if (c.stderrPart.isEmpty())
            EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
        else
            EXPECT_TRUE(errors.contains(c.stderrPart)) << errors.toStdString();
    }
    // Same size as the window's PNG export of roads.
    EXPECT_EQ(QImage(QStringLiteral("utak.png")).size(), QSize(378, 516));
}

// Not even --force writes through a link to a catalogue or out of the output's folder (the real
// path may be given), and no input or output that is not a regular file is read or replaced.
TEST_F(ExchangeUi, CommandLineWritesNoLinkAndReadsNoSpecialFile)
{
    // A folder outside the working folder, holding the file that the links point to.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath(QStringLiteral("kint.txt"));
    writeBytes(outside, "kint");
    writeGraph(QStringLiteral("utak.txt"), roads);
    writeCatalogue({{"Utak", "utak.txt", 3, 3, true, true}});
    writeBytes(QStringLiteral("be.dot"), "graph { a -- b; b -- c }");
    // Symbolic links: one to the catalogue, two out of the folder, and one to a device.
    QFile::link(QStringLiteral("grafok.txt"), QStringLiteral("kat.txt"));
    QFile::link(outside, QStringLiteral("ki.txt"));
    QFile::link(outside, QStringLiteral("ki.dot"));
    QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("nulla.graphml"));
    // Two FIFOs, one used as an input and one as an output; asserted, since the FIFO cases need
    // them.
    ASSERT_EQ(::mkfifo("cso.dot", 0600), 0);
    ASSERT_EQ(::mkfifo("cso.txt", 0600), 0);
    {
        QFile sparse(QStringLiteral("ritka.txt"));
        // qint64(2) << 30 is 2147483648 bytes; resize sets the size without writing data, so the
        // size limit must be enforced before any read.
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(2) << 30));
    }
    // The catalogue bytes before the cases; the link case must leave them unchanged.
    const QByteArray catalogue = readBytes(QStringLiteral("grafok.txt"));
    const struct {
        const char* name;
        QStringList args;
        int status;
        QString message; // part of it; empty: no message
    } cases[] = {
        {"import into a link to the catalogue", {"--import", "be.dot", "kat.txt", "--force"}, 2, "katalógusra mutat"},
        {"import into a link out of the folder",
         {"--import", "be.dot", "ki.txt", "--force"},
         2,
         QStringLiteral("adja meg a valódi útvonalat: „%1”").arg(QFileInfo(outside).canonicalFilePath())},
        {"export into a link out of the folder", {"--export", "utak.txt", "ki.dot", "--force"}, 2, "kívülre mutat"},
        {"import from a FIFO", {"--import", "cso.dot", "c.txt"}, 2, "„cso.dot” nem olvasható be: ez nem közönséges"},
        {"export from a FIFO", {"--export", "cso.txt", "c.dot"}, 2, "(FIFO)"},
        {"import from a device", {"--import", "nulla.graphml", "n.txt"}, 2, "eszközfájl"},
        {"import into a FIFO", {"--import", "be.dot", "cso.txt", "--force"}, 2, "„cso.txt” nem írható"},
        {"import into the real path", {"--import", "be.dot", outside, "--force"}, 0, {}},
        {"export from a sparse file of 2 GB", {"--export", "ritka.txt", "r.dot"}, 2, "a fájl nagyobb, mint 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        // Every refused case returns 2 even with --force; only the write through the real path
        // succeeds.
        EXPECT_EQ(editor::runCommand(c.args, message), c.status);
        if (c.message.isEmpty())
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        else
            EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
    }
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogue);
    // The count of 3 comes from be.dot's a, b and c, written through the canonical path of the
    // outside file.
    EXPECT_EQ(readGraph(outside).count, 3); // written only by its real path
    for (const char* file : {"c.txt", "c.dot", "n.txt", "r.dot"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(file))) << file;
    // The FIFO output is still a FIFO: it was neither written to nor replaced by a regular file.
    struct stat info {};
    ASSERT_EQ(::stat("cso.txt", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // The window's export keeps the same rule.
    start({{"Utak", "utak.txt", 3, 3, true, true}});
    // Restores the outside file's content, which the real-path import replaced, so the check below
    // can tell whether the window wrote through the link.
    writeBytes(outside, "kint");
    // ki.dot is the link that points out of the folder; the window must refuse it with a message
    // and leave the outside file as it is.
    answers.files = {{QStringLiteral("ki.dot"), 0}};
    QTest::mouseClick(mainWindow().exportButton, Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("A „ki.dot” nem írható: ")))
        << messages.texts[0].toStdString();
    EXPECT_EQ(readBytes(outside), QByteArray("kint"));
}
