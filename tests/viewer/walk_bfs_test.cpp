// The breadth-first walkthrough: whole runs played through the wait seam and compared with the
// pauses, the queue grid with its marks, the loop variable and the vertex colours.
#include "viewer/breadthfirstwindow.h"
#include "walk/breadthfirst.h"
#include "walk_test_support.h"
#include "widgets/qcolor.h"

#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::BreadthFirstWindow;
namespace colors = viewer::colors;

namespace {

// The four colours a vertex takes in this walkthrough, under short names so the expected colour
// rows below stay readable: W never queued, Wait in the queue, Last just taken from it, Earlier
// taken before that.
constexpr toolkit::Color W = colors::white;
constexpr toolkit::Color Last = colors::visited;    // taken from the queue last
constexpr toolkit::Color Earlier = colors::current; // taken earlier
constexpr toolkit::Color Wait = colors::waiting;

// One whole run: the graph written to a file, the start vertex picked, and what the window must
// hold once the run is over.
struct BfsCase {
    const char* name;
    int count;
    bool directed;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    // Row 1 of the queue grid: the vertices in the order they were queued, empty past the last
    // one.
    QStringList queueRow;
    // Row 2 of the queue grid: "V" under the last queued entry and "K" under the position taken
    // next; where both fall on one column only "V" shows, and "K" shows nowhere once it would lie
    // past the last column.
    QStringList markRow;
    // Row 1 of the visited grid, "T" for each vertex that was queued and "F" for the rest.
    QStringList seenRow;
    // The loop label's text after the run, holding the last value of i.
    QString loopCaption;
};

// GoogleTest calls this to name a parameter in its messages; without it a BfsCase would be printed
// as raw bytes.
void PrintTo(const BfsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Parameterised fixture: each BfsCase in the instantiation below runs the test once.
class BfsRun : public ::testing::TestWithParam<BfsCase> {};

} // namespace

TEST_P(BfsRun, PausesAtEveryStatementAndEndsInTheFinalState)
{
    const BfsCase& c = GetParam();
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("g.grf"), c.count, c.directed, c.edges);

    BreadthFirstWindow window;
    window.prepare(QStringLiteral("g.grf"));
    window.show();
    // The driver answers the start-vertex request with c.start; the test then expects exactly one
    // such request and the pause lines to equal c.pauses.
    RunDriver driver(window, c.start);
    driver.run();

    EXPECT_EQ(driver.picks, 1);
    EXPECT_EQ(driver.lines, c.pauses);
    // The pick request is the only message of a whole run.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, válassza ki a kezdő szögpontot!")});
    EXPECT_EQ(gridRow(*window.queueGrid, 1, c.count), c.queueRow);
    EXPECT_EQ(gridRow(*window.queueGrid, 2, c.count), c.markRow);
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, c.count), c.seenRow);
    EXPECT_EQ(window.loopLabel->text(), c.loopCaption);
    // After the run every vertex is white again, whatever it was at the last pause, while the
    // grids and the loop label keep the run's final values.
    EXPECT_EQ(vertexColours(window), std::vector<toolkit::Color>(std::size_t(c.count), W));
    // No line is current or selected, and only Start is enabled again.
    EXPECT_EQ(window.currentLine, -1);
    EXPECT_EQ(selectedListingLine(window), -1);
    EXPECT_TRUE(window.startButton->isEnabled());
    EXPECT_FALSE(window.nextButton->isEnabled());
    EXPECT_FALSE(window.endButton->isEnabled());
}

// The last argument names each instance after its case. OneVertex traced: 3 queues vertex 1, 4
// enters the repeat, 5 takes 1, 6 enters the for, 7 tests i = 1 once (no loop edge, so no Push),
// and 11 ends with the queue empty.
INSTANTIATE_TEST_SUITE_P(
    Graphs, BfsRun,
    ::testing::Values(
        // The grid has a single column: no "K" once the vertex is taken.
        BfsCase{"OneVertex", 1, false, {}, 1, {3, 4, 5, 6, 7, 11}, {"1"}, {"V"}, {"T"}, QStringLiteral("   i: 1")},
        BfsCase{"UndirectedPathFrom1",
                3,
                false,
                {{1, 2}, {2, 3}},
                1,
                {3, 4, 5, 6, 7, 7, 8, 9, 10, 7, 11, 5, 6, 7, 7, 7, 8, 9, 10, 11, 5, 6, 7, 7, 7, 11},
                {"1", "2", "3"},
                {"", "", "V"},
                {"T", "T", "T"},
                QStringLiteral("   i: 3")},
        BfsCase{"UndirectedPathFromMiddle",
                3,
                false,
                {{1, 2}, {2, 3}},
                2,
                {3, 4, 5, 6, 7, 8, 9, 10, 7, 7, 8, 9, 10, 11, 5, 6, 7, 7, 7, 11, 5, 6, 7, 7, 7, 11},
                {"2", "1", "3"},
                {"", "", "V"},
                {"T", "T", "T"},
                QStringLiteral("   i: 3")},
        // 3 and 4 are never queued; the loop on 2 is not followed again. "K" stays under the
        // position after the last one, which the grid still has.
        BfsCase{"DirectedWithUnreachable",
                4,
                true,
                {{1, 2}, {2, 2}, {3, 1}, {4, 3}},
                1,
                {3, 4, 5, 6, 7, 7, 8, 9, 10, 7, 7, 11, 5, 6, 7, 7, 7, 7, 11},
                {"1", "2", "", ""},
                {"", "V", "K", ""},
                {"T", "T", "F", "F"},
                QStringLiteral("   i: 4")}),
    [](const auto& info) { return std::string(info.param.name); });

// The displays at chosen pauses of the path 1 - 2 - 3 started at 1.
TEST(BfsWalkthrough, DisplaysAtThePausesOfThePath)
{
    WorkDir dir;
    MessageRecorder messages;
    // The path 1 - 2 - 3, the same graph as the UndirectedPathFrom1 case.
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    BreadthFirstWindow window;
    window.prepare(QStringLiteral("p.grf"));
    window.show();
    // Both lambdas read the grid when called, so each pause sees the rows as they are then.
    auto queueRow = [&] { return gridRow(*window.queueGrid, 1, 3); };
    auto markRow = [&] { return gridRow(*window.queueGrid, 2, 3); };
    using Colours = std::vector<toolkit::Color>;
    // Counts the cases below that were reached; the final check of 10 fails if the run stops
    // before pause 21 or skips a case.
    int checked = 0;

    RunDriver driver(window, 1);
    driver.atPause = [&](int pause) {
        switch (pause) {
        case 0: // line 3
            EXPECT_EQ(vertexColours(window), (Colours{W, W, W}));
            // Before the for loop has run, the label shows i as 0.
            EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i: 0"));
            EXPECT_EQ(queueRow(), (QStringList{"", "", ""}));
            EXPECT_EQ(gridRow(*window.queueGrid, 0, 3), (QStringList{"1", "2", "3"}));
            EXPECT_EQ(selectedListingLine(window), 3);
            ++checked;
            break;
        case 1: // line 4: the start vertex queued; "K" and "V" share its column
            EXPECT_EQ(queueRow(), (QStringList{"1", "", ""}));
            EXPECT_EQ(markRow(), (QStringList{"V", "", ""}));
            EXPECT_EQ(vertexColours(window), (Colours{Wait, W, W}));
            EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"T", "F", "F"}));
            ++checked;
            break;
        case 3: // line 6: 1 taken, "K" one position further
            EXPECT_EQ(markRow(), (QStringList{"V", "K", ""}));
            EXPECT_EQ(vertexColours(window), (Colours{Last, W, W}));
            ++checked;
            break;
        case 4:
            EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i: 1"));
            ++checked;
            break;
        case 5:
            EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i: 2"));
            ++checked;
            break;
        case 7: // line 9: 2 appended, "V" under it (sharing with "K")
            EXPECT_EQ(queueRow(), (QStringList{"1", "2", ""}));
            EXPECT_EQ(markRow(), (QStringList{"", "V", ""}));
            EXPECT_EQ(vertexColours(window), (Colours{Last, Wait, W}));
            EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"T", "F", "F"}));
            ++checked;
            break;
        case 8: // line 10: "T" under 2
            EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"T", "T", "F"}));
            ++checked;
            break;
        case 12: // line 6: 2 taken
            EXPECT_EQ(markRow(), (QStringList{"", "V", "K"}));
            EXPECT_EQ(vertexColours(window), (Colours{Earlier, Last, W}));
            ++checked;
            break;
        case 17: // line 9: 3 appended
            EXPECT_EQ(queueRow(), (QStringList{"1", "2", "3"}));
            EXPECT_EQ(markRow(), (QStringList{"", "", "V"}));
            EXPECT_EQ(vertexColours(window), (Colours{Earlier, Last, Wait}));
            ++checked;
            break;
        case 21: // line 6: 3 taken; "K" would stand beyond the last column
            EXPECT_EQ(markRow(), (QStringList{"", "", "V"}));
            EXPECT_EQ(vertexColours(window), (Colours{Earlier, Earlier, Last}));
            ++checked;
            break;
        default:
            break;
        }
        // The traversal never changes edge colours.
        EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::edgeIdle);
        EXPECT_EQ(window.graphPanel->edgeColors[2][3], colors::edgeIdle);
        return true;
    };
    driver.run();
    // Ten cases reached, one for each case label in the switch.
    EXPECT_EQ(checked, 10);
}

TEST(BfsWalkthrough, UnreachableVerticesStayWhiteAndUnseenAtEveryPause)
{
    WorkDir dir;
    MessageRecorder messages;
    // Directed edges 1→2, 3→1 and 4→3: from 1 only 2 can be reached, so vertices 3 and 4 (indices
    // 2 and 3 here) must stay white and "F" at every pause.
    writeGraph(QStringLiteral("d.grf"), 4, true, {{1, 2}, {3, 1}, {4, 3}});
    BreadthFirstWindow window;
    window.prepare(QStringLiteral("d.grf"));
    window.show();
    RunDriver driver(window, 1);
    driver.atPause = [&](int) {
        const auto colours = vertexColours(window);
        EXPECT_EQ(colours[2], W);
        EXPECT_EQ(colours[3], W);
        // The grid's cell takes the column first, then the row.
        EXPECT_EQ(window.visitedGrid->cell(2, 1), QStringLiteral("F"));
        EXPECT_EQ(window.visitedGrid->cell(3, 1), QStringLiteral("F"));
        return true;
    };
    driver.run();
    // Two vertices were ever queued, 1 and 2.
    EXPECT_EQ(walk::BreadthFirst::qtail(window.scene()), 2);
}

TEST(BfsWalkthrough, SecondRunStartsWhiteWhileTheQueueGridShowsTheFirstRun)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    BreadthFirstWindow window;
    window.prepare(QStringLiteral("p.grf"));
    window.show();
    // From 2 the queue becomes 2, 1, 3.
    RunDriver first(window, 2);
    first.run();
    ASSERT_EQ(gridRow(*window.queueGrid, 1, 3), (QStringList{"2", "1", "3"}));

    RunDriver second(window, 3);
    QStringList queueAtFirstPause;
    std::vector<toolkit::Color> coloursAtFirstPause;
    QString loopAtPick;
    // Runs when the start vertex is asked for, before the second run's first pause.
    second.atPick = [&] { loopAtPick = window.loopLabel->text(); };
    second.atPause = [&](int pause) {
        if (pause == 0) {
            queueAtFirstPause = gridRow(*window.queueGrid, 1, 3);
            coloursAtFirstPause = vertexColours(window);
        }
        return true;
    };
    second.run();
    // At the pick the label still shows the first run's last i.
    EXPECT_EQ(loopAtPick, QStringLiteral("   i: 3"));
    // The queue grid still shows the first run at the first pause, while the vertex colours
    // already start white.
    EXPECT_EQ(queueAtFirstPause, (QStringList{"2", "1", "3"}));
    EXPECT_EQ(coloursAtFirstPause, (std::vector<toolkit::Color>{W, W, W}));
    // From 3 the second run queues 3, then 2, then 1.
    EXPECT_EQ(gridRow(*window.queueGrid, 1, 3), (QStringList{"3", "2", "1"}));
}

TEST(BfsWalkthrough, CompleteGraphOf100FillsTheQueue)
{
    WorkDir dir;
    MessageRecorder messages;
    graph::Graph g;
    g.count = 100;
    // Every ordered pair of distinct vertices gets an edge of weight 1 and the diagonal stays 0,
    // so no vertex has a loop.
    g.directed = true;
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b)
            g.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : 1;
        g.coords[std::size_t(a)] = {10 + 3 * a, 10 + 2 * a};
    }
    test_graphs::writeGraphFile(QStringLiteral("k.grf"), g);
    BreadthFirstWindow window;
    window.prepare(QStringLiteral("k.grf"));
    window.show();
    RunDriver driver(window, 5);
    // End is clicked as soon as the start is picked; the test then expects no pause to have been
    // recorded.
    driver.atPick = [&] { QTest::mouseClick(window.endButton, Qt::LeftButton); };
    driver.run();
    EXPECT_TRUE(driver.lines.empty());
    EXPECT_EQ(messages.texts.size(), 1); // the pick request only: no run-time error
    // From 5 the queue is 5, then 1 to 4 and 6 to 100 in the for loop's order: 100 entries in 100
    // columns, so 1 lands in column 1 and 100 in column 99.
    EXPECT_EQ(walk::BreadthFirst::qtail(window.scene()), 100);
    EXPECT_EQ(window.queueGrid->cell(0, 1), QStringLiteral("5"));
    EXPECT_EQ(window.queueGrid->cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(window.queueGrid->cell(99, 1), QStringLiteral("100"));
    // "V" stands under the last column; "K" would lie past it after the last take, so no column
    // shows it and column 98 stays empty.
    EXPECT_EQ(window.queueGrid->cell(99, 2), QStringLiteral("V"));
    EXPECT_EQ(window.queueGrid->cell(98, 2), QString());
    EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i: 100"));
}

TEST(BfsWalkthrough, OpeningResetsTheQueueGridAndTheLoopVariable)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    writeGraph(QStringLiteral("two.grf"), 2, false, {});
    BreadthFirstWindow window;
    // Before any graph is opened, the label names i with no value.
    EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i:"));
    window.prepare(QStringLiteral("p.grf"));
    window.show();
    RunDriver driver(window, 1);
    driver.run();
    window.hide();

    // Opening a 2-vertex graph rebuilds the queue grid to 2 columns, vertex numbers in its row 0
    // and rows 1 and 2 empty, and clears what the run on the 3-vertex graph left.
    window.prepare(QStringLiteral("two.grf"));
    EXPECT_EQ(window.queueGrid->colCount(), 2);
    EXPECT_EQ(gridRow(*window.queueGrid, 0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(gridRow(*window.queueGrid, 1, 2), (QStringList{"", ""}));
    EXPECT_EQ(gridRow(*window.queueGrid, 2, 2), (QStringList{"", ""}));
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, 2), (QStringList{"F", "F"}));
    // The loop variable of the run on the graph before is not shown on this one.
    EXPECT_EQ(window.loopLabel->text(), QStringLiteral("   i:"));
    EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{W, W}));
}

TEST(BfsWalkthrough, LayoutAndTexts)
{
    BreadthFirstWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Szélességi bejárás"));
    // The window's listing line by line, indexed from 0 as the pause lines of the tests above
    // count it.
    const QStringList listing = {
        QStringLiteral("procedure Bejár_Szélességben(Szögpont:Integer);"),
        QStringLiteral("var i:integer;"),
        QStringLiteral("begin"),
        QStringLiteral("     Push(Szögpont); Láttam[Szögpont]:=true;"),
        QStringLiteral("     repeat"),
        QStringLiteral("        Szögpont:=Pop();"),
        QStringLiteral("        for i:=1 to Szögpontszám do"),
        QStringLiteral("            if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then begin"),
        QStringLiteral("                 Push(i);"),
        QStringLiteral("                 Láttam[i]:=true"),
        QStringLiteral("            end;"),
        QStringLiteral("     until a_sor_ures();"),
        QStringLiteral("end;"),
    };
    QStringList shown;
    for (int k = 0; k < window.listing->count(); ++k)
        shown << window.listing->item(k)->text();
    EXPECT_EQ(shown, listing);
    // The explanation, one paragraph flowed to the memo's width, names what the listing names.
    const QString memo = window.explanation;
    EXPECT_EQ(window.explanationText->toPlainText(), memo);
    EXPECT_EQ(window.explanationText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(memo.contains(QStringLiteral("Miután az eljárás lefutott")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Az a_sor_ures függvény megadja")));

    struct Place {
        int left, top, width, height;
        const char* caption;
        bool variant;
    };
    // panel(k) numbers the panels from 1, so places[k - 1] describes panel k; only the queue panel
    // and the loop-variable panel are expected to be the variant kind.
    const Place places[8] = {{8, 8, 369, 257, "A gráf", false},
                             {384, 8, 369, 257, "A gráf szomszédsági mátrixa", false},
                             // as wide as the longest listing line; the panels right of it
                             // start further right, their right edges where they were
                             {8, 272, 310, 201, "Az algoritmus", false},
                             {325, 400, 428, 92, "A „Láttam” tömb", false},
                             {325, 496, 428, 113, "A várakozási sor", true},
                             // a strip along the bottom, with room for every control
                             {8, 616, 745, 92, "Vezérlés", false},
                             {325, 272, 428, 121, "Magyarázat", false},
                             // as wide as "   i: 100"
                             {136, 488, 74, 57, "i", true}};
    for (int k = 1; k <= 8; ++k) {
        const Place& p = places[k - 1];
        const viewer::FramePanel* panel = window.panel(k);
        EXPECT_EQ(panel->geometry(), QRect(p.left, p.top, p.width, p.height)) << k;
        EXPECT_EQ(panel->bar->caption(), QString::fromUtf8(p.caption)) << k;
        EXPECT_EQ(panel->variant(), p.variant) << k;
        // Each panel must lie wholly inside the window.
        EXPECT_TRUE(window.rect().contains(panel->geometry())) << k;
    }
    EXPECT_EQ(window.panel(viewer::WalkFrame::OwnPlace)->content, window.queueGrid);
    EXPECT_EQ(window.panel(viewer::WalkFrame::SecondOwnPlace)->content, window.loopLabel);
    // Row 0 is the fixed row of vertex numbers, row 1 the queue and row 2 its marks; no column is
    // fixed.
    EXPECT_EQ(window.queueGrid->rowCountAll(), 3);
    EXPECT_EQ(window.queueGrid->fixedRows(), 1);
    EXPECT_EQ(window.queueGrid->fixedCols(), 0);
    EXPECT_EQ(window.loopLabel->font().pixelSize(), 20);
    EXPECT_EQ(widgets::fromQColor(window.loopLabel->palette().color(QPalette::Window)), toolkit::clWhite);
}
