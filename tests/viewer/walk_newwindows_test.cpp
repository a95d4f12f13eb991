// The walkthroughs of Prim, Kruskal, Bellman-Ford and the topological order: runs stepped through
// as the user does, their arrays and panels against the walk's values and result lines, the
// refusals, the stops on a cycle drawn on the graph, the saved steps; and Floyd-Warshall's
// "Minden összehasonlítás".
#include "toolkit/articles.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "walk/bellmanford.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"
#include "walk/trace.h"
#include "walk_test_support.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::NumberGrid;

namespace {

// Collects the text of every column of one grid row, left to right, so a whole row can be compared
// with one list.
QStringList gridTexts(const NumberGrid& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.columns(); ++c)
        texts << grid.text(row, c);
    return texts;
}

// Collects the item texts of a list widget in display order.
QStringList listTexts(const QListWidget& list)
{
    QStringList texts;
    for (int k = 0; k < list.count(); ++k)
        texts << list.item(k)->text();
    return texts;
}

// The result lines of the walk's own run on the file, as `--trace` prints them.
QStringList traceResult(const char* walkName, const QString& file, int start, int lines)
{
    // Splits the walk's trace into lines, dropping empty ones, so the last entries are the result
    // lines whatever the trace ends with.
    const QStringList all =
        QString::fromUtf8(walk::traceOfFile(QString::fromLatin1(walkName), file, QString::number(start)))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Keeps only the last `lines` entries: with lines = 2 a Prim trace gives its "fa" and "súly"
    // lines.
    return all.mid(all.size() - lines);
}

// The edges of the graph panel drawn in a colour, as "a-b" with a < b for an undirected graph.
QStringList edgesIn(const viewer::WalkFrame& frame, toolkit::Color colour)
{
    // The edges come out ordered by first endpoint, then second, which is why the expected lists
    // read "1-3", "1-5", "2-3", "2-4".
    QStringList edges;
    const graph::Graph& g = frame.graphPanel->graph;
    // Vertices are numbered from 1, so both loops run up to and including g.count. A non-zero
    // matrix entry is an edge. On an undirected graph only a < b is kept, so each edge is listed
    // once.
    for (int a = 1; a <= g.count; ++a)
        for (int b = 1; b <= g.count; ++b)
            if (g.matrix[std::size_t(a)][std::size_t(b)] != 0 &&
                frame.graphPanel->edgeColors[std::size_t(a)][std::size_t(b)] == colour && (g.directed || a < b))
                edges << QStringLiteral("%1-%2").arg(a).arg(b);
    return edges;
}

// Saves the steps into a file and returns its bytes.
QByteArray savedSteps(viewer::WalkFrame& window)
{
    // The dialog answer is set before the click so that the save dialog the click opens is
    // answered with lepesek.txt.
    testing_support::FileDialogAnswers answers;
    answers.files = {{QStringLiteral("lepesek.txt"), 0}};
    QTest::mouseClick(window.saveStepsButton, Qt::LeftButton);
    // The file is read back from the test's working directory.
    return testing_support::readBytes(QStringLiteral("lepesek.txt"));
}

// Each test gets its own working directory for the graph and step files. It also gets a recorder
// of the message texts shown, which the tests count and compare.
class NewWindowsTest : public ::testing::Test {
protected:
    WorkDir dir;
    MessageRecorder messages;
};

} // namespace

// Undirected, weighted: 1-2 (4), 1-3 (1), 1-5 (1), 2-3 (2), 2-4 (3), 3-4 (5). From 1 Prim chooses
// 1, then 3 (a tie with 5), 5, 2, 4: the tree 1-3 1-5 2-3 2-4 of weight 7.
TEST_F(NewWindowsTest, PrimRunAndItsDisplays)
{
    writeGraph(QStringLiteral("p.grf"), 5, false, {{1, 2, 4}, {1, 3, 1}, {1, 5, 1}, {2, 3, 2}, {2, 4, 3}, {3, 4, 5}},
               true);
    viewer::PrimWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Prim-algoritmus"));
    EXPECT_EQ(window.explanation, walk::Prim().explanation().join(QString()));
    window.prepare(QStringLiteral("p.grf"));
    window.show();
    // The driver answers a start-vertex question with 1; picks counts how often the run asked.
    RunDriver driver(window, 1);
    QStringList keysAtSecondChoice;
    // Called at every pause of the run; it only copies the key row once the condition below
    // matches.
    driver.atPause = [&](int) {
        // The second choice: 3 is in the tree, 2 and 4 have their keys through 3.
        if (window.currentLine == walk::Prim::LineChoose && window.rounds->text(0, 1) == QStringLiteral("3") &&
            window.rounds->text(0, 2).isEmpty())
            keysAtSecondChoice = gridTexts(*window.arrays, 0);
        return true;
    };
    driver.run();
    EXPECT_EQ(driver.picks, 1);
    // Through 3: key[2] drops from 4 to 2 (edge 2-3) and key[4] becomes 5 (edge 3-4). Key[5] is
    // still 1 from vertex 1.
    EXPECT_EQ(keysAtSecondChoice, (QStringList{"0", "2", "1", "5", "1"}));
    // Once 2 joins, key[4] drops from 5 to 3 through edge 2-4.
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "2", "1", "3", "1"}));
    // The parent row: 0 for the start, then 2 via 3, 3 via 1, 4 via 2, 5 via 1.
    EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"0", "3", "1", "2", "1"}));
    // Row 0 is the order of choice; row 1 is the tree vertex each was joined through, empty for
    // the start.
    EXPECT_EQ(gridTexts(*window.rounds, 0), (QStringList{"1", "3", "5", "2", "4"}));
    EXPECT_EQ(gridTexts(*window.rounds, 1), (QStringList{"", "1", "1", "3", "2"}));
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, 5), (QStringList{"T", "T", "T", "T", "T"}));
    // Weight 7 = 1 (1-3) + 1 (1-5) + 2 (2-3) + 3 (2-4).
    EXPECT_EQ(window.note(), QStringLiteral("Kész a minimális feszítőfa: 4 éle van, összsúlya 7."));
    EXPECT_EQ(traceResult("prim", QStringLiteral("p.grf"), 1, 2),
              (QStringList{QStringLiteral("fa\t1-3\t1-5\t2-3\t2-4"), QStringLiteral("súly\t7")}));
    EXPECT_EQ(edgesIn(window, walk::colors::treeEdge), (QStringList{"1-3", "1-5", "2-3", "2-4"}));
    // The saved steps must equal, byte for byte, the trace of the same walk from vertex 1.
    EXPECT_EQ(savedSteps(window),
              walk::traceOfFile(QStringLiteral("prim"), QStringLiteral("p.grf"), QStringLiteral("1")));
    EXPECT_TRUE(messages.texts.size() == 1) << "only the pick's prompt";
}

// A graph that is not connected: the tree of the start vertex's component, and the note says so.
TEST_F(NewWindowsTest, PrimOnADisconnectedGraphSaysWhatIsLeftOut)
{
    // Two components, {1, 2} and {3, 4}, so from 1 the tree cannot reach 3 or 4.
    writeGraph(QStringLiteral("d.grf"), 4, false, {{1, 2, 3}, {3, 4, 1}}, true);
    viewer::PrimWindow window;
    window.prepare(QStringLiteral("d.grf"));
    window.show();
    RunDriver(window, 1).run();
    // Vertices 3 and 4 are never reached, so their keys stay ∞ and they stay unvisited.
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "3", "∞", "∞"}));
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, 4), (QStringList{"T", "T", "F", "F"}));
    walk::Prim prim;
    const auto g = window.graphPanel->graph;
    // Records the walk itself on the loaded graph so that the window's note can be compared with
    // the walk's note at the end position.
    walk::Recording r = prim.record(g, 1, prim.opening(g, walk::Scene()));
    EXPECT_EQ(window.note(), prim.note(r.seek(r.endPosition())));
    EXPECT_TRUE(window.note().contains(QStringLiteral("nem összefüggő"))) << window.note().toStdString();
}

// Undirected, weighted: 1-2 (1), 2-3 (1), 1-3 (2), 3-4 (3). Kruskal accepts 1-2 and 2-3, rejects
// 1-3 (it would close a cycle), accepts 3-4.
TEST_F(NewWindowsTest, KruskalRunAndItsDisplays)
{
    writeGraph(QStringLiteral("k.grf"), 4, false, {{1, 2, 1}, {2, 3, 1}, {1, 3, 2}, {3, 4, 3}}, true);
    viewer::KruskalWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kruskal-algoritmus"));
    window.prepare(QStringLiteral("k.grf"));
    window.show();
    RunDriver driver(window, 1);
    // Before the run starts the edge table has no columns. By the end it holds one column per
    // edge: row 0 is one end, row 1 the other, row 2 the weight, in weight order.
    EXPECT_EQ(window.edges->columns(), 0);
    QStringList setsAtReject;
    QString verdictAtReject;
    std::vector<toolkit::Color> backgroundsAtReject;
    driver.atPause = [&](int) {
        // Every pause on the reject line overwrites the captured values; here there is only one
        // rejection, of 1-3.
        if (window.currentLine == walk::Kruskal::LineReject) {
            setsAtReject = listTexts(*window.sets);
            verdictAtReject = window.verdict->text();
            for (int c = 0; c < window.edges->columns(); ++c)
                backgroundsAtReject.push_back(window.edges->background(0, c));
        }
        return true;
    };
    driver.run();
    EXPECT_EQ(driver.picks, 0);
    EXPECT_EQ(gridTexts(*window.edges, 0), (QStringList{"1", "2", "1", "3"}));
    EXPECT_EQ(gridTexts(*window.edges, 1), (QStringList{"2", "3", "3", "4"}));
    EXPECT_EQ(gridTexts(*window.edges, 2), (QStringList{"1", "1", "2", "3"}));
    // At the rejection 1, 2 and 3 are already merged by 1-2 and 2-3, while 4 is still alone.
    EXPECT_EQ(setsAtReject, (QStringList{"{1, 2, 3}", "{4}"}));
    EXPECT_EQ(verdictAtReject, QStringLiteral("Az 1-3 él két vége ugyanabban a halmazban van ({1, 2, 3}): az él kört "
                                              "zárna, ezért kimarad."));
    using viewer::KruskalWindow;
    // Row-0 colours at that pause: the two accepted edges, the edge under examination (1-3) as
    // taken, and 3-4 not yet reached in white.
    EXPECT_EQ(backgroundsAtReject,
              (std::vector<toolkit::Color>{KruskalWindow::acceptedEdge, KruskalWindow::acceptedEdge,
                                           KruskalWindow::takenEdge, toolkit::clWhite}));
    // After the run the rejected edge's column (index 2) is coloured rejected in all three rows.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(window.edges->background(row, 2), KruskalWindow::rejectedEdge);
    EXPECT_EQ(listTexts(*window.sets), (QStringList{"{1, 2, 3, 4}"}));
    // Weight 5 = 1 (1-2) + 1 (2-3) + 3 (3-4).
    EXPECT_EQ(traceResult("kruskal", QStringLiteral("k.grf"), 1, 2),
              (QStringList{QStringLiteral("fa\t1-2\t2-3\t3-4"), QStringLiteral("súly\t5")}));
    EXPECT_EQ(edgesIn(window, walk::colors::treeEdge), (QStringList{"1-2", "2-3", "3-4"}));
    EXPECT_EQ(edgesIn(window, walk::colors::discardedEdge), (QStringList{"1-3"}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Directed, weighted, a negative edge: 1 -> 2 (4), 1 -> 3 (5), 3 -> 2 (-3), 2 -> 4 (1). Round 1
// sets 4, 5, 5 and then improves Távolság[2] to 2; round 2 improves Távolság[4] to 3; round 3
// changes nothing.
TEST_F(NewWindowsTest, BellmanFordRunAndItsDisplays)
{
    writeGraph(QStringLiteral("b.grf"), 4, true, {{1, 2, 4}, {1, 3, 5}, {3, 2, -3}, {2, 4, 1}}, true);
    viewer::BellmanFordWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Bellman–Ford-algoritmus"));
    window.prepare(QStringLiteral("b.grf"));
    window.show();
    RunDriver driver(window, 1);
    QStringList atRound2;
    QString labelAtRound2;
    std::vector<toolkit::Color> columnsAtRound2;
    driver.atPause = [&](int) {
        // There is no guard against overwriting, so the captured values are those of the last
        // set-distance pause whose label shows round 2.
        if (window.currentLine == walk::BellmanFord::LineSetDistance &&
            window.roundLabel->text().contains(QStringLiteral("kör: 2"))) {
            atRound2 = gridTexts(*window.arrays, 0);
            labelAtRound2 = window.roundLabel->text();
            for (int c = 0; c < 4; ++c)
                columnsAtRound2.push_back(window.arrays->background(0, c));
        }
        return true;
    };
    driver.run();
    // At that pause Távolság[4] still shows 5, the 4 + 1 from round 1, before the round-2 value 2
    // + 1 = 3 appears in the final row.
    EXPECT_EQ(atRound2, (QStringList{"0", "2", "5", "5"}));
    EXPECT_EQ(labelAtRound2, QStringLiteral("   kör: 2   u: 2   v: 4   Változott: nem"));
    using viewer::BellmanFordWindow;
    // Columns are vertices from 1, so index 1 (vertex 2) is coloured as u and index 3 (vertex 4)
    // as v.
    EXPECT_EQ(columnsAtRound2, (std::vector<toolkit::Color>{toolkit::clWhite, BellmanFordWindow::uColumn,
                                                            toolkit::clWhite, BellmanFordWindow::vColumn}));
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "2", "5", "3"}));
    // The previous-vertex row: 2 is reached via 3, 3 via 1, 4 via 2, with 0 for the start.
    EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"0", "3", "1", "2"}));
    EXPECT_EQ(traceResult("bellman-ford", QStringLiteral("b.grf"), 1, 2),
              (QStringList{QStringLiteral("távolság\t0\t2\t5\t3"), QStringLiteral("előző\t0\t3\t1\t2")}));
    EXPECT_EQ(savedSteps(window),
              walk::traceOfFile(QStringLiteral("bellman-ford"), QStringLiteral("b.grf"), QStringLiteral("1")));
}

// Directed: 2 -> 1, 2 -> 3, 5 -> 3, 3 -> 4, 1 -> 4. The queue starts as 2 5; the order is 2 1 5 3 4.
TEST_F(NewWindowsTest, TopologicalOrderRunAndItsDisplays)
{
    writeGraph(QStringLiteral("t.grf"), 5, true, {{2, 1}, {2, 3}, {5, 3}, {3, 4}, {1, 4}});
    viewer::TopologicalOrderWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Topologikus rendezés"));
    window.prepare(QStringLiteral("t.grf"));
    window.show();
    RunDriver driver(window, 1);
    QStringList queueAtFirstTake;
    QStringList inDegreesAtFirstTake;
    toolkit::Color firstBackground = 0;
    driver.atPause = [&](int) {
        // The isEmpty guard keeps only the first pause on the take line.
        if (window.currentLine == walk::TopologicalOrder::LineTake && queueAtFirstTake.isEmpty()) {
            queueAtFirstTake = gridTexts(*window.queue, 0);
            inDegreesAtFirstTake = gridTexts(*window.inDegrees, 0);
            firstBackground = window.queue->background(0, 0);
        }
        return true;
    };
    driver.run();
    EXPECT_EQ(driver.picks, 0);
    // The queue grid has one slot per vertex; at the first take only 2 and 5, the vertices without
    // incoming edges, are in it.
    EXPECT_EQ(queueAtFirstTake, (QStringList{"2", "5", "", "", ""}));
    // In-degrees: 1 has one (from 2), 3 has two (from 2 and 5), 4 has two (from 3 and 1).
    EXPECT_EQ(inDegreesAtFirstTake, (QStringList{"1", "0", "2", "2", "0"}));
    EXPECT_EQ(firstBackground, viewer::TopologicalOrderWindow::firstInQueue);
    EXPECT_EQ(gridTexts(*window.order, 0), (QStringList{"2", "1", "5", "3", "4"}));
    // At the end the queue is empty and every in-degree has been counted down to 0.
    EXPECT_EQ(gridTexts(*window.queue, 0), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(gridTexts(*window.inDegrees, 0), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(traceResult("topo", QStringLiteral("t.grf"), 1, 1),
              (QStringList{QStringLiteral("sorrend\t2\t1\t5\t3\t4")}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A graph the walk does not run on is refused at "|<< Indítás" with the walk's message, and no
// run starts.
TEST_F(NewWindowsTest, RefusalsGiveTheWalksMessage)
{
    // The directed graph is given to the walks that need an undirected one (Prim, Kruskal), and
    // the undirected one to the topological order.
    writeGraph(QStringLiteral("directed.grf"), 3, true, {{1, 2}, {2, 3}});
    writeGraph(QStringLiteral("undirected.grf"), 3, false, {{1, 2}, {2, 3}});
    struct Case {
        const char* name;
        std::function<std::unique_ptr<viewer::WalkFrame>()> make;
        QString file;
        QString start; // the start vertex the message names, if any
    };
    const Case cases[] = {
        {"Prim", [] { return std::make_unique<viewer::PrimWindow>(); }, QStringLiteral("directed.grf"), "1"},
        {"Kruskal", [] { return std::make_unique<viewer::KruskalWindow>(); }, QStringLiteral("directed.grf"), "1"},
        {"TopologicalOrder", [] { return std::make_unique<viewer::TopologicalOrderWindow>(); },
         QStringLiteral("undirected.grf"), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        // A fresh window per case, so no state carries over from the previous case.
        const auto window = c.make();
        window->prepare(c.file);
        window->show();
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        EXPECT_FALSE(window->running());
        EXPECT_FALSE(window->hasRun());
        // Exactly one message: the refusal, with no start-vertex prompt before it.
        ASSERT_EQ(messages.texts.size(), 1);
        try {
            // Asks the walk's own check for its refusal so the window's message can be compared
            // with it exactly. If check does not throw, the case fails.
            window->walk().check(window->graphPanel->graph);
            ADD_FAILURE() << "the walk does not refuse";
        } catch (const walk::Refused& e) {
            EXPECT_EQ(messages.texts[0], e.message());
        }
        // Every refusal here concerns directedness, so each message contains "irányít".
        EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("irányít"))) << messages.texts[0].toStdString();
    }
}

// A run that stops on a cycle: the message box once at the end, the note, and the cycle drawn on
// the graph in its colours.
TEST_F(NewWindowsTest, CyclesStopTheRunAndAreDrawn)
{
    // Bellman-Ford: 2 -> 3 (-3), 3 -> 2 (1) is a negative cycle reachable from 1.
    writeGraph(QStringLiteral("neg.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    // Topological order: 2 -> 3 -> 4 -> 2 is a cycle.
    writeGraph(QStringLiteral("cyc.grf"), 4, true, {{1, 2}, {2, 3}, {3, 4}, {4, 2}});
    struct Case {
        const char* name;
        std::function<std::unique_ptr<viewer::WalkFrame>()> make;
        QString file;
        QStringList cycleEdges;
    };
    const Case cases[] = {
        {"BellmanFord",
         [] { return std::make_unique<viewer::BellmanFordWindow>(); },
         QStringLiteral("neg.grf"),
         {"2-3", "3-2"}},
        {"TopologicalOrder",
         [] { return std::make_unique<viewer::TopologicalOrderWindow>(); },
         QStringLiteral("cyc.grf"),
         {"2-3", "3-4", "4-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.texts.clear();
        const auto window = c.make();
        window->prepare(c.file);
        window->show();
        // The driver answers a start-vertex prompt with 1 if the walk asks for one.
        RunDriver(*window, 1).run();
        const walk::Scene end = window->scene();
        // Two messages (prompt and failure) when the walk needs a start vertex, one otherwise: 2
        // for Bellman-Ford, 1 for the topological order.
        ASSERT_EQ(messages.texts.size(), 2 - int(!window->walk().needsStart())); // the pick's prompt
        // The last message is the walk's failure text for the final scene, after chooseArticles
        // has been applied to it.
        EXPECT_EQ(messages.texts.back(), toolkit::chooseArticles(window->walk().failure(end)));
        EXPECT_FALSE(window->note().isEmpty());
        // On these directed graphs both directions are listed, so the Bellman-Ford cycle appears
        // as 2-3 and 3-2.
        EXPECT_EQ(edgesIn(*window, walk::colors::cycleEdge), c.cycleEdges);
    }
}

// "Minden összehasonlítás": the runs pause at every comparison too, as the floyd-all walk does, the
// `if` line highlighted; on a graph of more than 20 vertices it is off and disabled, with why.
TEST_F(NewWindowsTest, FloydEveryComparison)
{
    writeGraph(QStringLiteral("f.grf"), 3, true, {{1, 2, 4}, {2, 3, 1}, {1, 3, 7}}, true);
    viewer::FloydWindow window;
    window.prepare(QStringLiteral("f.grf"));
    window.show();
    EXPECT_EQ(window.everyComparisonBox->text(), QStringLiteral("Minden összehasonlítás"));
    EXPECT_TRUE(window.everyComparisonBox->isEnabled());
    EXPECT_FALSE(window.everyComparisonBox->isChecked());
    const graph::Graph g = window.graphPanel->graph;
    // Records the walk without the window, from start 0, and lists the code line of each pause;
    // this is the reference the window's runs must match.
    auto pausesOf = [&](const walk::FloydWarshall& walk) {
        walk::Recording r = walk.record(g, 0, walk.opening(g, walk::Scene()));
        std::vector<int> lines;
        for (int k = 0; k < r.pauseCount(); ++k)
            lines.push_back(r.seek(k).line());
        return lines;
    };
    const std::vector<int> few = pausesOf(walk::FloydWarshall(false));
    const std::vector<int> all = pausesOf(walk::FloydWarshall(true));
    // Pausing at every comparison must add pauses, or the comparisons below would prove nothing.
    ASSERT_GT(all.size(), few.size());

    RunDriver plain(window, 1);
    plain.run();
    // With the box unchecked the window pauses exactly where the plain walk does.
    EXPECT_EQ(plain.lines, few);

    window.everyComparisonBox->click();
    EXPECT_TRUE(window.everyComparisonBox->isChecked());
    RunDriver every(window, 1);
    every.run();
    EXPECT_EQ(every.lines, all);
    // 27 comparisons, each on the `if` line.
    EXPECT_EQ(std::count(every.lines.begin(), every.lines.end(), int(walk::FloydWarshall::LineIf)), 27);
    // With the box checked the saved steps follow the floyd-all trace, not the plain floyd one.
    EXPECT_EQ(savedSteps(window),
              walk::traceOfFile(QStringLiteral("floyd-all"), QStringLiteral("f.grf"), QStringLiteral("1")));

    // Changing it during a run gives the run up.
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    ASSERT_TRUE(window.running());
    // Toggling the box while a run is going stops the run and leaves no finished run behind.
    window.everyComparisonBox->click();
    EXPECT_FALSE(window.running());
    EXPECT_FALSE(window.hasRun());

    // On 21 vertices it is off and disabled, and says why.
    window.everyComparisonBox->click();
    ASSERT_TRUE(window.everyComparisonBox->isChecked());
    writeChain(QStringLiteral("big.grf"), 21);
    window.prepare(QStringLiteral("big.grf"));
    EXPECT_FALSE(window.everyComparisonBox->isChecked());
    EXPECT_FALSE(window.everyComparisonBox->isEnabled());
    EXPECT_TRUE(window.everyComparisonBox->toolTip().contains(QStringLiteral("20")))
        << window.everyComparisonBox->toolTip().toStdString();
    // The larger graph still runs without a message; only the option is refused.
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    EXPECT_TRUE(window.running());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// With every comparison, a negative cycle stops the run and is drawn on the graph.
TEST_F(NewWindowsTest, FloydEveryComparisonDrawsTheNegativeCycle)
{
    // The same negative cycle, 2 -> 3 -> 2 of weight -2, that stops Bellman-Ford.
    writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    viewer::FloydWindow window;
    window.prepare(QStringLiteral("n.grf"));
    window.show();
    window.everyComparisonBox->click();
    RunDriver(window, 1).run();
    // One message only: the failure, with no start-vertex prompt counted.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], toolkit::chooseArticles(window.walk().failure(window.scene())));
    // The cycle is drawn in both directions, as 2-3 and 3-2.
    EXPECT_EQ(edgesIn(window, walk::colors::cycleEdge), (QStringList{"2-3", "3-2"}));
}
