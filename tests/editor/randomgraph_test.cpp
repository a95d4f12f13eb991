// Random graphs in the editor: szerkeszto --random (exact bytes, bad arguments), the layout that
// places them in the viewer's graph panel, and "Véletlen gráf…" in the main window.
#include "editor_support.h"

#include "editor/cli.h"
#include "editor/randomgraphdialog.h"
#include "exchange/exchange.h"

#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <cmath>

#ifndef SZERKESZTO_PATH
#error "SZERKESZTO_PATH must name the editor program"
#endif

using namespace editor_testing;
using testing_support::readBytes;
using testing_support::writeBytes;
using Options = graph::RandomGraphOptions;

namespace {

// The tests use the fixture's working folder (dir), its windows and its message and dialog
// recorders; this class adds nothing of its own.
class RandomGraphs : public EditorFixture {};

// The whole file: the matrix is the generator's (see tests/graph), the positions Graphviz's
// layout fitted into the viewer's graph panel.
const struct {
    // Each case has a name for the trace, the arguments given before the output file, and the
    // whole expected file: the count line, the direction line, the weight line, one matrix row per
    // vertex, then one line of x y pairs.
    const char* name;
    QStringList args;
    // The tree case has 10 ones in its symmetric matrix, the 5 edges a 6-vertex tree has. The
    // directed case has 5 nonzero weights, all within -3..5.
    QByteArray bytes;
} pinned[] = {
    {"8 vertices, seed 2024",
     {"--random", "8", "--seed", "2024"},
     "8\r\n0\r\n0\r\n0 0 0 0 0 1 0 1 \r\n0 0 0 0 0 0 0 0 \r\n0 0 0 0 1 0 1 0 \r\n0 0 0 0 0 0 1 0 \r\n0 0 1 0 0 0 1 0 "
     "\r\n1 0 0 0 0 0 0 0 \r\n0 0 1 1 1 0 0 0 \r\n1 0 0 0 0 0 0 0 \r\n179 63 239 191 128 171 225 131 161 213 212 20 "
     "181 163 161 113 "},
    {"directed, weights -3..5, density 0,4, seed 7",
     {"--random", "5", "--directed", "--weights", "-3..5", "--density", "0,4", "--seed", "7"},
     "5\r\n1\r\n1\r\n0 0 0 0 0 \r\n0 0 0 2 0 \r\n0 0 0 0 -3 \r\n5 0 0 0 5 \r\n0 2 0 0 0 \r\n111 20 256 65 226 213 "
     "177 65 217 134 "},
    {"tree, seed 1",
     {"--random", "6", "--tree", "--seed", "1"},
     "6\r\n0\r\n0\r\n0 0 1 0 1 0 \r\n0 0 0 1 0 1 \r\n1 0 0 0 0 1 \r\n0 1 0 0 0 0 \r\n1 0 0 0 0 0 \r\n0 1 1 0 0 0 "
     "\r\n163 173 197 59 170 134 204 20 164 213 182 96 "},
};

// The markers lie inside the graph panel, with the room the layout leaves at its edges, and apart.
void expectReadablyPlaced(const graph::Graph& g)
{
    // The bounds keep each marker centre at least 9 pixels from the left and top edges of the
    // viewer's panel and 10 from the right and bottom edges.
    const QSize area = exchange::viewerPanelArea;
    // Vertices count from 1 and coords is indexed by vertex number, so index 0 is never read.
    for (int v = 1; v <= g.count; ++v) {
        const graph::Coord c = g.coords[std::size_t(v)];
        EXPECT_GE(c.x, 9) << v;
        EXPECT_GE(c.y, 9) << v;
        EXPECT_LE(c.x, area.width() - 10) << v;
        EXPECT_LE(c.y, area.height() - 10) << v;
        // Each pair is checked once, with w above v, so 100 vertices make 4950 pairs; every pair
        // needs at least 23 pixels between centres.
        for (int w = v + 1; w <= g.count; ++w) {
            const graph::Coord d = g.coords[std::size_t(w)];
            EXPECT_GE(std::hypot(c.x - d.x, c.y - d.y), 23.0) << v << " and " << w;
        }
    }
}

} // namespace

TEST_F(RandomGraphs, CommandLineWritesTheDocumentedBytes)
{
    for (const auto& c : pinned) {
        SCOPED_TRACE(c.name);
        QString message;
        // --force lets each case write over the ki.txt left by the one before. The call returns
        // the exit status, and message must stay empty on success.
        ASSERT_EQ(editor::runCommand(c.args + QStringList{"ki.txt", "--force"}, message), 0) << message.toStdString();
        EXPECT_TRUE(message.isEmpty());
        EXPECT_EQ(readBytes(QStringLiteral("ki.txt")), c.bytes);
    }
    // The program itself, in a process of its own, writes the same bytes.
    QProcess program;
    // The process runs in the fixture's working folder, so sajat.txt lands where readBytes looks.
    // No --force is needed because the file is new.
    program.setWorkingDirectory(dir.root());
    program.start(QStringLiteral(SZERKESZTO_PATH), pinned[0].args + QStringList{"sajat.txt"});
    // The test waits up to sixty seconds for the whole run, then fails instead of hanging.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardError().isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("sajat.txt")), pinned[0].bytes);
}

// Every kind and size, the largest included, is laid out readably in the viewer's graph panel;
// a different seed gives a different file.
TEST_F(RandomGraphs, GraphsAreLaidOutInTheViewersPanel)
{
    const struct {
        const char* name;
        QStringList args;
    } cases[] = {
        {"2 vertices", {"--random", "2", "--seed", "0"}},
        {"no edge at all", {"--random", "12", "--density", "0", "--seed", "3"}},
        {"complete", {"--random", "20", "--density", "1", "--seed", "3"}},
        {"tree of 100", {"--random", "100", "--tree", "--seed", "11"}},
        {"connected directed 100", {"--random", "100", "--connected", "--directed", "--seed", "12"}},
        {"dense 100", {"--random", "100", "--density", "0.5", "--weights", "-9..9", "--seed", "13"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        ASSERT_EQ(editor::runCommand(c.args + QStringList{"ki.txt", "--force"}, message), 0) << message.toStdString();
        const graph::Graph g = readGraph(QStringLiteral("ki.txt"));
        // The count is the second argument in every case, going up to 100, the largest count the
        // command accepts.
        EXPECT_EQ(g.count, c.args[1].toInt());
        expectReadablyPlaced(g);
    }
    QString message;
    // Seed 2025 against pinned[0]'s 2024, with the same count and options otherwise: the file must
    // differ.
    ASSERT_EQ(editor::runCommand({"--random", "8", "--seed", "2025", "masik.txt"}, message), 0);
    EXPECT_NE(readBytes(QStringLiteral("masik.txt")), pinned[0].bytes);
}

// Bad arguments: exit status 2, a Hungarian message that says what is wrong, and nothing written.
TEST_F(RandomGraphs, BadArgumentsWriteNothing)
{
    // van.txt exists from the start, so the case without --force must refuse it, and the file must
    // keep its text.
    writeBytes(QStringLiteral("van.txt"), "régi");
    const struct {
        const char* name;
        QStringList args;
        // Only a part of the message is matched, enough to show which fault was found.
        QString message; // part of it
    } cases[] = {
        {"one vertex", {"--random", "1", "--seed", "2", "ki.txt"}, "„1” nem ilyen szám"},
        {"101 vertices", {"--random", "101", "--seed", "2", "ki.txt"}, "2 és 100 között"},
        {"count not a number", {"--random", "nyolc", "--seed", "2", "ki.txt"}, "„nyolc”"},
        {"count missing", {"ki.txt", "--random"}, "„--random” kapcsoló után meg kell adni"},
        {"count is an option", {"--random", "--seed", "2", "ki.txt"}, "„--random” kapcsoló után"},
        {"no seed", {"--random", "8", "ki.txt"}, "a magot is meg kell adni"},
        {"negative seed", {"--random", "8", "--seed", "-1", "ki.txt"}, "„-1” nem ilyen"},
        {"seed too large", {"--random", "8", "--seed", "4294967296", "ki.txt"}, "0 és 4294967295 közötti"},
        {"seed not a number", {"--random", "8", "--seed", "12a", "ki.txt"}, "„12a”"},
        {"seed twice", {"--random", "8", "--seed", "1", "--seed", "2", "ki.txt"}, "„--seed” kapcsoló többször"},
        {"weights without range", {"--random", "8", "--seed", "1", "--weights", "5", "ki.txt"}, "MIN..MAX alakban"},
        {"weights beyond 32 bits",
         {"--random", "8", "--seed", "1", "--weights", "1..3000000000", "ki.txt"},
         "32 bites"},
        {"weights upside down", {"--random", "8", "--seed", "1", "--weights", "5..-5", "ki.txt"}, "nagyobb a felsőnél"},
        {"weights only 0", {"--random", "8", "--seed", "1", "--weights", "0..0", "ki.txt"}, "nincs él"},
        {"density above 1", {"--random", "8", "--seed", "1", "--density", "1.5", "ki.txt"}, "„1.5” nem ilyen"},
        {"density as percent", {"--random", "8", "--seed", "1", "--density", "30%", "ki.txt"}, "0 és 1 közötti"},
        {"density with 7 decimals",
         {"--random", "8", "--seed", "1", "--density", "0.1234567", "ki.txt"},
         "hat tizedesjeggyel"},
        {"tree and density",
         {"--random", "8", "--seed", "1", "--tree", "--density", "0.2", "ki.txt"},
         "legfeljebb egyet"},
        {"tree and connected", {"--random", "8", "--seed", "1", "--tree", "--connected", "ki.txt"}, "legfeljebb egyet"},
        {"no file", {"--random", "8", "--seed", "1"}, "pontosan egy fájlnevet"},
        {"two files", {"--random", "8", "--seed", "1", "a.txt", "ki.txt"}, "pontosan egy fájlnevet"},
        {"with import", {"--random", "8", "--seed", "1", "--import", "ki.txt"}, "pontosan egyet"},
        {"unknown option", {"--random", "8", "--seed", "1", "--sparse", "ki.txt"}, "„--sparse”"},
        {"seed without random", {"--import", "be.dot", "--seed", "1", "ki.txt"}, "csak a --random mellett"},
        {"tree without random", {"--tree", "ki.txt"}, "csak a --random mellett"},
        {"existing file", {"--random", "8", "--seed", "1", "van.txt"}, "„van.txt” fájl már létezik"},
        {"the catalogue", {"--random", "8", "--seed", "1", "grafok.txt", "--force"}, "katalógus fájlja"},
    };
    // The absence checks cover every output name the cases use: ki.txt, a.txt, and grafok.txt,
    // even when it is given with --force.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        // exitBadInput is the status of every refusal; it is 2, as the check further down expects.
        EXPECT_EQ(editor::runCommand(c.args, message), editor::exitBadInput);
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.txt")));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("a.txt")));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("grafok.txt")));
    }
    EXPECT_EQ(readBytes(QStringLiteral("van.txt")), QByteArray("régi"));
    // With --force the existing file is replaced; a density given with a comma or a point is the
    // same chance.
    QString message;
    // Here van.txt is replaced because --force is given, and the density is written with a comma.
    ASSERT_EQ(editor::runCommand({"--random", "9", "--seed", "4", "--density", "0,25", "van.txt", "--force"}, message),
              0);
    // A density with no digit before the point is refused with status 2 and writes nothing, so
    // pont.txt is first written by the next call.
    ASSERT_EQ(editor::runCommand({"--random", "9", "--seed", "4", "--density", ".25", "pont.txt"}, message), 2);
    // Three decimals with a point are accepted. The equal bytes show that 0,25 and 0.250 are read
    // as the same density.
    ASSERT_EQ(editor::runCommand({"--random", "9", "--seed", "4", "--density", "0.250", "pont.txt"}, message), 0);
    EXPECT_EQ(readBytes(QStringLiteral("van.txt")), readBytes(QStringLiteral("pont.txt")));
    // The start sends every option of the random graph to the command, not to the windows.
    using Kind = startup::Request::Kind;
    // Each option on its own, even one the command will then refuse, is routed to the command
    // instead of opening the windows.
    for (const char* option : {"--random", "--seed", "--directed", "--weights", "--density", "--tree", "--connected"})
        EXPECT_EQ(startup::parseArguments(editor::program(), {option}).kind, Kind::Command) << option;
}

TEST_F(RandomGraphs, TheButtonStandsBesideUjAndTheWindowFitsTheScreen)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    editor::EditorMainWindow& w = mainWindow();
    QPushButton* b = w.randomButton;
    EXPECT_EQ(b->text(), QStringLiteral("Véletlen gráf…"));
    // The button sits on the same row as "Új" and starts to its right. Its text has 8 pixels of
    // room, and its right edge stays inside the window.
    EXPECT_EQ(b->y(), w.newButton->y());
    EXPECT_GT(b->x(), w.newButton->geometry().right());
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width());
    EXPECT_LE(b->geometry().right(), w.width() - 1);
    // The whole frame, borders included, must fit within 1366 by 768 pixels.
    EXPECT_LE(w.frameGeometry().width(), 1366);
    EXPECT_LE(w.frameGeometry().height(), 768);
    // The place and size of "Új" are pinned to the pixel.
    EXPECT_EQ(w.newButton->geometry(), QRect(512, 16, 57, 22));
}

// The dialog's choices make the same graph as the command line with the same arguments; the
// suggested name mentions the seed, and the entry is added as "Új" adds one.
TEST_F(RandomGraphs, DialogMakesTheCommandLinesGraphAndAddsTheEntry)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    // Two dialogs take part: the choices dialog first, then the new-graph dialog, reused to ask
    // for the name and file.
    editor::RandomGraphDialog& choices = *windows->randomGraphDialog;
    editor::NewGraphDialog& names = *windows->newGraphDialog;
    QString suggestedName, suggestedFile, namesCaption;
    bool checksHidden = false;
    OnShow chooser(&choices, {[&] {
        // These choices repeat pinned[1]'s arguments (5 vertices, directed, weights -3..5, density
        // 0.4, seed 7), so the written file must equal its bytes.
        choices.countBox->setValue(5);
        QTest::mouseClick(choices.directedBox, Qt::LeftButton, {}, QPoint(7, choices.directedBox->height() / 2));
        QTest::mouseClick(choices.weightedBox, Qt::LeftButton, {}, QPoint(7, choices.weightedBox->height() / 2));
        choices.minWeightBox->setValue(-3);
        choices.maxWeightBox->setValue(5);
        choices.densityButton->setChecked(true);
        choices.densityBox->setValue(0.4);
        // The seed field is selected first so the typed 7 replaces whatever seed the dialog
        // suggested.
        choices.seedEdit->selectAll();
        typeText(choices.seedEdit, QStringLiteral("7"));
        QTest::mouseClick(choices.okButton, Qt::LeftButton);
    }});
    OnShow namer(&names, {[&] {
        suggestedName = names.nameEdit->text();
        suggestedFile = names.fileEdit->text();
        namesCaption = names.windowTitle();
        // Direction and weight come from the choices, so the name dialog hides its two check boxes
        // while it names a random graph.
        checksHidden = !names.directedBox->isVisible() && !names.weightedBox->isVisible();
        QTest::mouseClick(names.okButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().randomButton, Qt::LeftButton);
    EXPECT_EQ(chooser.showings(), 1);
    EXPECT_EQ(namer.showings(), 1);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(suggestedName, QStringLiteral("Véletlen 5 (mag 7)"));
    EXPECT_EQ(suggestedFile, QStringLiteral("v5_7.txt"));
    EXPECT_EQ(namesCaption, QStringLiteral("Véletlen gráf"));
    EXPECT_TRUE(checksHidden);
    // The dialog is the new-graph dialog again for "Új".
    EXPECT_EQ(names.windowTitle(), QStringLiteral("Új Gráf"));
    // isVisibleTo asks whether the box would show along with the dialog, since the dialog itself
    // is closed by now.
    EXPECT_TRUE(names.directedBox->isVisibleTo(&names));
    ASSERT_EQ(grid().entryCount(), 2);
    // The row shows 5 vertices and the 5 edges found in pinned[1]'s matrix.
    EXPECT_EQ(grid().rowTexts(2), (QStringList{"Véletlen 5 (mag 7)", "v5_7.txt", "5", "5", "Irányított", "Súlyzott"}));
    EXPECT_EQ(readBytes(QStringLiteral("v5_7.txt")), pinned[1].bytes);
    // The catalogue entry lists the file, the vertex count, the edge count and the two flags, in
    // that order.
    EXPECT_TRUE(readBytes(QStringLiteral("grafok.txt")).contains("v5_7.txt\r\n5\r\n5\r\n1\r\n1\r\n"));
}

// Choices that make no graph are refused with a message and the dialog stays open; "Mégse" in
// either dialog adds nothing.
TEST_F(RandomGraphs, DialogRefusesBadChoicesAndCancelAddsNothing)
{
    start({{"K4", "k4.txt", 4, 6, false, false}});
    editor::RandomGraphDialog& choices = *windows->randomGraphDialog;
    editor::NewGraphDialog& names = *windows->newGraphDialog;
    const QByteArray catalogue = readBytes(QStringLiteral("grafok.txt"));
    QStringList stillOpen;
    // OnShow runs its first function at the first showing and its second at the second, as the
    // showings() of 2 further down confirms.
    OnShow chooser(&choices, {[&] {
                                  // One above the largest 32-bit unsigned value, then an empty
                                  // seed, then weights of only 0. Each is refused with a message
                                  // while the dialog stays visible.
                                  choices.seedEdit->setText(QStringLiteral("4294967296"));
                                  QTest::mouseClick(choices.okButton, Qt::LeftButton);
                                  stillOpen << QString::number(choices.isVisible());
                                  choices.seedEdit->setText(QString());
                                  QTest::mouseClick(choices.okButton, Qt::LeftButton);
                                  stillOpen << QString::number(choices.isVisible());
                                  choices.seedEdit->setText(QStringLiteral("5"));
                                  choices.weightedBox->setChecked(true);
                                  choices.minWeightBox->setValue(0);
                                  choices.maxWeightBox->setValue(0);
                                  QTest::mouseClick(choices.okButton, Qt::LeftButton);
                                  stillOpen << QString::number(choices.isVisible());
                                  // Cancelling here ends the first click with nothing added and no
                                  // name asked for.
                                  QTest::mouseClick(choices.cancelButton, Qt::LeftButton);
                              },
                              [&] {
                                  // On the second showing the weights are switched off so the
                                  // choices pass; the name dialog then cancels.
                                  choices.weightedBox->setChecked(false);
                                  QTest::mouseClick(choices.okButton, Qt::LeftButton);
                              }});
    OnShow namer(&names, {[&] { QTest::mouseClick(names.cancelButton, Qt::LeftButton); }});
    QTest::mouseClick(mainWindow().randomButton, Qt::LeftButton);
    EXPECT_EQ(stillOpen, (QStringList{"1", "1", "1"}));
    ASSERT_EQ(messages.texts.size(), 3);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("0 és 4294967295"))) << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("0 és 4294967295")));
    EXPECT_TRUE(messages.texts[2].contains(QStringLiteral("nincs él")));
    // Once more, "Mégse" at the name.
    QTest::mouseClick(mainWindow().randomButton, Qt::LeftButton);
    // Two showings of the choices but only one of the name dialog, because the first round was
    // cancelled before naming.
    EXPECT_EQ(chooser.showings(), 2);
    EXPECT_EQ(namer.showings(), 1);
    EXPECT_EQ(grid().entryCount(), 1);
    EXPECT_EQ(readBytes(QStringLiteral("grafok.txt")), catalogue);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("v8_5.txt")));
    // The choices stay for the next graph.
    EXPECT_EQ(choices.options().seed, 5u);
}

// Only the controls that count are enabled; a new seed is a different number, and the choices
// read back as they were set.
TEST_F(RandomGraphs, DialogControlsFollowTheChoices)
{
    editor::RandomGraphDialog dialog;
    Options o;
    o.count = 100;
    o.seed = 4294967295u;
    o.directed = true;
    o.weighted = true;
    // The smallest 32-bit int, written as -2147483647 - 1 so that the expression stays within int.
    o.minWeight = -2147483647 - 1;
    o.maxWeight = 2147483647;
    o.shape = Options::Shape::Tree;
    o.density = 125'000;
    // Every field sits at an edge of its range, and options() must give each one back unchanged.
    dialog.setOptions(o);
    const Options back = dialog.options();
    EXPECT_EQ(back.count, 100);
    EXPECT_EQ(back.seed, 4294967295u);
    EXPECT_TRUE(back.directed);
    EXPECT_EQ(back.minWeight, o.minWeight);
    EXPECT_EQ(back.maxWeight, o.maxWeight);
    EXPECT_EQ(back.shape, Options::Shape::Tree);
    EXPECT_EQ(back.density, 125'000);
    // refusal() is empty, so these choices would be accepted.
    EXPECT_TRUE(dialog.refusal().isEmpty()) << dialog.refusal().toStdString();
    // The tree shape disables the density box, while the weight boxes stay enabled because
    // weighted is checked.
    EXPECT_FALSE(dialog.densityBox->isEnabled());
    EXPECT_TRUE(dialog.minWeightBox->isEnabled());
    dialog.weightedBox->setChecked(false);
    // Unweighted with a chosen density reverses both: the density box is enabled and the weight
    // limits are disabled.
    dialog.densityButton->setChecked(true);
    EXPECT_TRUE(dialog.densityBox->isEnabled());
    EXPECT_FALSE(dialog.minWeightBox->isEnabled());
    EXPECT_FALSE(dialog.maxWeightBox->isEnabled());
    // Twenty new seeds in a row, each different from the one before it and below 10000.
    for (int k = 0; k < 20; ++k) {
        const QString before = dialog.seedEdit->text();
        QTest::mouseClick(dialog.newSeedButton, Qt::LeftButton);
        EXPECT_NE(dialog.seedEdit->text(), before);
        EXPECT_LT(dialog.seedEdit->text().toUInt(), 10000u);
    }
    // The suggested names fit the catalogue, the largest numbers included.
    for (auto [count, seed] : {std::pair{8, 2024u}, {100, 999999u}, {100, 4294967295u}}) {
        o.count = count;
        o.seed = seed;
        EXPECT_LE(editor::randomGraphName(o).size(), 20);
        EXPECT_TRUE(editor::randomGraphName(o).contains(QString::number(seed)));
        EXPECT_LE(editor::randomGraphFileName(o).size(), 20);
    }
}
