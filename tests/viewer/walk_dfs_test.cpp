// The depth-first walkthrough: whole runs played through the wait seam and compared with the
// pauses and displays the window must show.
#include "viewer/depthfirstwindow.h"
#include "walk/depthfirst.h"
#include "walk_test_support.h"
#include "widgets/qcolor.h"

#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::DepthFirstWindow;
namespace colors = viewer::colors;

namespace {

constexpr toolkit::Color W = colors::white;
constexpr toolkit::Color Seen = colors::visited;
constexpr toolkit::Color Cur = colors::current;

QStringList stackLines(const DepthFirstWindow& form)
{
    QStringList lines;
    for (int k = 0; k < form.stackList->count(); ++k)
        lines << form.stackList->item(k)->text();
    return lines;
}

struct DfsCase {
    const char* name;
    int count;
    bool directed;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    QString output;
    QStringList seenRow;
    std::vector<toolkit::Color> finalColours;
};

void PrintTo(const DfsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DfsRun : public ::testing::TestWithParam<DfsCase> {};

} // namespace

TEST_P(DfsRun, PausesAtEveryStatementAndEndsInTheFinalState)
{
    const DfsCase& c = GetParam();
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("g.grf"), c.count, c.directed, c.edges);

    DepthFirstWindow form;
    form.prepare(QStringLiteral("g.grf"));
    form.show();
    RunDriver driver(form, c.start);
    driver.run();

    EXPECT_EQ(driver.picks, 1);
    EXPECT_EQ(driver.lines, c.pauses);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, válassza ki a kezdő szögpontot!")});
    EXPECT_EQ(form.outputLabel->text(), c.output);
    EXPECT_EQ(gridRow(*form.visitedGrid, 1, c.count), c.seenRow);
    EXPECT_EQ(vertexColours(form), c.finalColours);
    EXPECT_EQ(form.stackList->count(), 0);
    EXPECT_EQ(form.currentLine, -1);
    EXPECT_EQ(selectedListingLine(form), -1);
    EXPECT_TRUE(form.startButton->isEnabled());
    EXPECT_FALSE(form.nextButton->isEnabled());
    EXPECT_FALSE(form.endButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, DfsRun,
    ::testing::Values(DfsCase{"OneVertex", 1, false, {}, 1, {3, 4, 5, 6, 8}, QStringLiteral(" 1 _"), {"T"}, {Seen}},
                      DfsCase{"UndirectedPathFrom1",
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 6, 7, 3, 4, 5, 6, 6, 6, 8, 8, 6, 8},
                              QStringLiteral(" 1 2 3 _"),
                              {"T", "T", "T"},
                              {Seen, Seen, Seen}},
                      DfsCase{"UndirectedPathFromMiddle",
                              3,
                              false,
                              {{1, 2}, {2, 3}},
                              2,
                              {3, 4, 5, 6, 7, 3, 4, 5, 6, 6, 6, 8, 6, 6, 7, 3, 4, 5, 6, 6, 6, 8, 8},
                              QStringLiteral(" 2 1 3 _"),
                              {"T", "T", "T"},
                              {Seen, Seen, Seen}},
                      // 3 and 4 cannot be reached from 1; the loop on 1 never causes a call.
                      DfsCase{"DirectedWithUnreachable",
                              4,
                              true,
                              {{1, 1}, {1, 2}, {3, 1}, {4, 3}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 6, 6, 8, 6, 6, 8},
                              QStringLiteral(" 1 2 _"),
                              {"T", "T", "F", "F"},
                              {Seen, Seen, W, W}},
                      // A negative weight is an edge like any other.
                      DfsCase{"NegativeWeightIsAnEdge",
                              2,
                              true,
                              {{1, 2, -4}},
                              1,
                              {3, 4, 5, 6, 6, 7, 3, 4, 5, 6, 6, 8, 8},
                              QStringLiteral(" 1 2 _"),
                              {"T", "T"},
                              {Seen, Seen}}),
    [](const auto& info) { return std::string(info.param.name); });

// The displays at chosen pauses of the path 1 - 2 - 3 started at 1.
TEST(DfsWalkthrough, DisplaysAtThePausesOfThePath)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    DepthFirstWindow form;
    form.prepare(QStringLiteral("p.grf"));
    form.show();
    const auto& ec = form.graphPanel->edgeColors;
    int checked = 0;

    RunDriver driver(form, 1);
    driver.atPick = [&] {
        // Until a vertex is pressed the displays stay as the opening left them; the visited
        // grid and the output are reset right after the pick.
        EXPECT_EQ(gridRow(*form.visitedGrid, 1, 3), (QStringList{"F", "F", "F"}));
    };
    driver.atPause = [&](int pause) {
        switch (pause) {
        case 0: // line 3 of visit(1)
            EXPECT_EQ(stackLines(form), QStringList{QStringLiteral("1. Bejár_Mélységben(1) i:0")});
            EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{Cur, W, W}));
            EXPECT_EQ(gridRow(*form.visitedGrid, 1, 3), (QStringList{"F", "F", "F"}));
            EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" _"));
            EXPECT_EQ(selectedListingLine(form), 3);
            ++checked;
            break;
        case 1: // line 4: "T" under 1
            EXPECT_EQ(gridRow(*form.visitedGrid, 1, 3), (QStringList{"T", "F", "F"}));
            EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" _"));
            ++checked;
            break;
        case 2: // line 5: 1 written
            EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" 1 _"));
            ++checked;
            break;
        case 4: // line 6 of visit(1), i = 2: the edge 1 - 2 examined
            EXPECT_EQ(stackLines(form), QStringList{QStringLiteral("1. Bejár_Mélységben(1) i:2")});
            EXPECT_EQ(ec[1][2], colors::edgeExamined);
            EXPECT_EQ(ec[2][1], colors::edgeExamined);
            EXPECT_EQ(ec[2][3], colors::edgeIdle);
            ++checked;
            break;
        case 6: // line 3 of visit(2)
            EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{Seen, Cur, W}));
            ++checked;
            break;
        case 13: // line 3 of visit(3)
            EXPECT_EQ(stackLines(form), (QStringList{QStringLiteral("1. Bejár_Mélységben(1) i:2"),
                                                     QStringLiteral(" 2. Bejár_Mélységben(2) i:3"),
                                                     QStringLiteral("  3. Bejár_Mélységben(3) i:0")}));
            EXPECT_EQ(ec[1][2], colors::edgePath);
            EXPECT_EQ(ec[2][1], colors::edgePath);
            EXPECT_EQ(ec[2][3], colors::edgeExamined); // still from the caller's line-6 step
            EXPECT_EQ(ec[3][2], colors::edgeExamined);
            EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{Seen, Seen, Cur}));
            EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" 1 2 _"));
            ++checked;
            break;
        case 16: // line 6 of visit(3), i = 1
            EXPECT_EQ(ec[1][2], colors::edgePath);
            EXPECT_EQ(ec[2][3], colors::edgePath);
            EXPECT_EQ(ec[3][2], colors::edgePath);
            EXPECT_EQ(ec[3][1], colors::edgeExamined); // no such edge: nothing visible
            ++checked;
            break;
        case 19: // line 8 of visit(3): the finished call is gone, 2 is current again
            EXPECT_EQ(stackLines(form), (QStringList{QStringLiteral("1. Bejár_Mélységben(1) i:2"),
                                                     QStringLiteral(" 2. Bejár_Mélységben(2) i:3")}));
            EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{Seen, Cur, Seen}));
            ++checked;
            break;
        case 22: // line 8 of visit(1): no call left, no current vertex
            EXPECT_EQ(form.stackList->count(), 0);
            EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{Seen, Seen, Seen}));
            ++checked;
            break;
        default:
            break;
        }
        return true;
    };
    driver.run();
    EXPECT_EQ(checked, 9);
    // After the run the edges keep the colouring of the last line-6 step: visit(1) with i = 3.
    EXPECT_EQ(ec[1][2], colors::edgeIdle);
    EXPECT_EQ(ec[2][3], colors::edgeIdle);
    EXPECT_EQ(ec[1][3], colors::edgeExamined);
}

// The graph panel shows the colours: after a repaint the pixels of the edges are blue and red.
TEST(DfsWalkthrough, EdgesAreDrawnInTheirColours)
{
    WorkDir dir;
    MessageRecorder messages;
    graph::Graph g;
    g.count = 3;
    g.matrix[1][2] = g.matrix[2][1] = 1;
    g.matrix[2][3] = g.matrix[3][2] = 1;
    g.coords[1] = {40, 60};
    g.coords[2] = {160, 60};
    g.coords[3] = {280, 60};
    test_graphs::writeGraphFile(QStringLiteral("p.grf"), g);
    DepthFirstWindow form;
    form.prepare(QStringLiteral("p.grf"));
    form.show();
    RunDriver driver(form, 1);
    bool looked = false;
    driver.atPause = [&](int pause) {
        if (pause == 13) {
            const QImage picture = form.graphPanel->drawing();
            EXPECT_EQ(widgets::fromQColor(picture.pixelColor(100, 60)), colors::edgePath);
            EXPECT_EQ(widgets::fromQColor(picture.pixelColor(220, 60)), colors::edgeExamined);
            looked = true;
        }
        return true;
    };
    driver.run();
    EXPECT_TRUE(looked);
}

TEST(DfsWalkthrough, SecondRunKeepsTheFirstRunsEdgeColoursUntilItsFirstLine6Pause)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    DepthFirstWindow form;
    form.prepare(QStringLiteral("p.grf"));
    form.show();
    const auto& ec = form.graphPanel->edgeColors;

    // The first run, from 2, ends with its last line-6 step in visit(3) called from 2, i = 3:
    // the edge 2 - 3 is on the path (blue), the loop 3 - 3 examined does not exist.
    RunDriver first(form, 2);
    first.run();
    ASSERT_EQ(ec[2][3], colors::edgePath);
    ASSERT_EQ(ec[3][2], colors::edgePath);
    ASSERT_EQ(ec[3][3], colors::edgeExamined);

    RunDriver second(form, 1);
    QString outputAtPick;
    second.atPick = [&] { outputAtPick = form.outputLabel->text(); };
    std::vector<toolkit::Color> seenColour;
    second.atPause = [&](int pause) {
        if (pause <= 3)
            seenColour.push_back(ec[2][3]);
        return true;
    };
    second.run();
    EXPECT_EQ(second.lines.at(3), 6);
    EXPECT_EQ(seenColour,
              (std::vector<toolkit::Color>{colors::edgePath, colors::edgePath, colors::edgePath, colors::edgeIdle}));
    // The output of the first run shows until the second is pickedVertex.
    EXPECT_EQ(outputAtPick, QStringLiteral(" 2 1 3 _"));
    EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" 1 2 3 _"));
}

TEST(DfsWalkthrough, ChainOf100ReachesDepth100)
{
    WorkDir dir;
    MessageRecorder messages;
    writeChain(QStringLiteral("c.grf"), 100);
    DepthFirstWindow form;
    form.prepare(QStringLiteral("c.grf"));
    // Stepped down to depth 100 (some 5000 pauses) while hidden: a shown window would be
    // painted at every pause, which only costs time here.
    RunDriver driver(form, 1);
    int deepest = 0;
    QString deepestLine;
    driver.atPause = [&](int) {
        deepest = std::max(deepest, walk::DepthFirst::depth(form.scene()));
        if (walk::DepthFirst::depth(form.scene()) == 100 && deepestLine.isEmpty()) {
            deepestLine = form.stackList->item(99)->text();
            QTest::mouseClick(form.endButton, Qt::LeftButton);
            return false;
        }
        return true;
    };
    driver.run();
    EXPECT_EQ(deepest, 100);
    EXPECT_EQ(deepestLine, QString(99, QLatin1Char(' ')) + QStringLiteral("100. Bejár_Mélységben(100) i:0"));
    EXPECT_EQ(messages.texts.size(), 1); // the pick request only: no run-time error
    EXPECT_EQ(walk::DepthFirst::outcount(form.scene()), 100);
    QString expected = QStringLiteral(" ");
    for (int v = 1; v <= 100; ++v)
        expected += QString::number(v) + QLatin1Char(' ');
    EXPECT_EQ(form.outputLabel->text(), expected + QLatin1Char('_'));
    EXPECT_EQ(form.stackList->count(), 0);
    EXPECT_EQ(walk::DepthFirst::depth(form.scene()), 0);
}

TEST(DfsWalkthrough, OpeningClearsTheStackTheGraphAndTheOutputOfTheRunBefore)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    writeGraph(QStringLiteral("q.grf"), 2, true, {{2, 1}});
    DepthFirstWindow form;
    EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" _"));
    form.prepare(QStringLiteral("p.grf"));
    form.show();
    RunDriver driver(form, 1);
    driver.atPause = [&](int pause) {
        if (pause == 13) { // deep inside: three calls on the stack, edges coloured
            QTest::mouseClick(form.endButton, Qt::LeftButton);
            return false;
        }
        return true;
    };
    driver.run();
    form.hide();

    form.prepare(QStringLiteral("q.grf"));
    EXPECT_EQ(form.stackList->count(), 0);
    // The output of the run on the graph before is not shown on this one.
    EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" _"));
    EXPECT_EQ(gridRow(*form.visitedGrid, 0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(gridRow(*form.visitedGrid, 1, 2), (QStringList{"F", "F"}));
    EXPECT_EQ(form.visitedGrid->colCount(), 2);
    EXPECT_EQ(vertexColours(form), (std::vector<toolkit::Color>{W, W}));
    EXPECT_EQ(form.graphPanel->edgeColors[2][1], colors::edgeIdle);
    EXPECT_EQ(form.matrixGrid->cell(1, 2), QStringLiteral("1"));

    // A new run on the new graph builds its stack from the first line again.
    form.show();
    RunDriver again(form, 2);
    QStringList firstStack;
    again.atPause = [&](int pause) {
        if (pause == 0)
            firstStack = stackLines(form);
        return true;
    };
    again.run();
    EXPECT_EQ(firstStack, QStringList{QStringLiteral("1. Bejár_Mélységben(2) i:0")});
    EXPECT_EQ(form.outputLabel->text(), QStringLiteral(" 2 1 _"));
}

TEST(DfsWalkthrough, LayoutAndTexts)
{
    DepthFirstWindow form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mélységi bejárás"));
    const QStringList listing = {
        QStringLiteral("procedure Bejár_Mélységben(Szögpont:Integer);"),
        QStringLiteral("var i:integer;"),
        QStringLiteral("begin"),
        QStringLiteral("     Láttam[Szögpont]:=true;"),
        QStringLiteral("     Write(Szögpont,' ');"),
        QStringLiteral("     for i:=1 to Szögpontszám do"),
        QStringLiteral("         if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then"),
        QStringLiteral("          Bejár_Mélységben(i);"),
        QStringLiteral("end;"),
    };
    QStringList shown;
    for (int k = 0; k < form.listing->count(); ++k)
        shown << form.listing->item(k)->text();
    EXPECT_EQ(shown, listing);
    // The explanation, one paragraph flowed to the memo's width, names what the listing names.
    const QString memo = form.explanation;
    EXPECT_EQ(form.explanationText->toPlainText(), memo);
    EXPECT_EQ(form.explanationText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(memo.startsWith(QStringLiteral("A mélységi bejárás lényege, hogy egy adott szögpontból")));
    EXPECT_TRUE(memo.contains(QStringLiteral("A Bejár_Mélységben eljárás"))) << memo.toStdString();
    EXPECT_FALSE(memo.contains(QStringLiteral("csúcs"))) << memo.toStdString();
    EXPECT_TRUE(form.explanationText->isReadOnly());

    struct Place {
        int left, top, width, height;
        const char* caption;
        bool variant;
    };
    const Place places[8] = {{8, 8, 369, 257, "A gráf", false},
                             {384, 8, 369, 257, "A gráf szomszédsági mátrixa", false},
                             // as wide as the longest listing line
                             {8, 384, 271, 148, "Az algoritmus", false},
                             {280, 440, 473, 92, "A „Láttam” tömb", false},
                             {280, 272, 217, 161, "Verem", false},
                             // a strip along the bottom, with room for every control
                             {8, 540, 745, 92, "Vezérlés", false},
                             {504, 272, 249, 161, "Magyarázat", false},
                             {8, 336, 265, 42, "Kimenet:", true}};
    for (int k = 1; k <= 8; ++k) {
        const Place& p = places[k - 1];
        const viewer::FramePanel* panel = form.panel(k);
        EXPECT_EQ(panel->geometry(), QRect(p.left, p.top, p.width, p.height)) << k;
        EXPECT_EQ(panel->bar->caption(), QString::fromUtf8(p.caption)) << k;
        EXPECT_EQ(panel->variant(), p.variant) << k;
        // Every panel lies inside the window.
        EXPECT_TRUE(form.rect().contains(panel->geometry())) << k;
    }
    EXPECT_EQ(form.panel(viewer::WalkFrame::OwnPlace)->content, form.stackList);
    EXPECT_EQ(form.panel(viewer::WalkFrame::SecondOwnPlace)->content, form.outputLabel);
    EXPECT_EQ(form.stackList->itemHeight(), 13);
    EXPECT_EQ(form.outputLabel->font().pixelSize(), 13);
    EXPECT_EQ(widgets::fromQColor(form.outputLabel->palette().color(QPalette::Window)), toolkit::clBlack);
    EXPECT_EQ(widgets::fromQColor(form.outputLabel->palette().color(QPalette::WindowText)), toolkit::clWhite);
}
