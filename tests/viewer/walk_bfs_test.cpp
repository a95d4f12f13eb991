// The breadth-first walkthrough: whole runs played through the wait seam and compared with the
// pauses, the queue grid with its marks, the loop variable and the vertex colours.
#include "viewer/szel.h"
#include "walk_test_support.h"
#include "widgets/qcolor.h"

#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::Tszel;
namespace colors = viewer::colors;

namespace {

constexpr toolkit::Color W = colors::white;
constexpr toolkit::Color Last = colors::visited;    // taken from the queue last
constexpr toolkit::Color Earlier = colors::current; // taken earlier
constexpr toolkit::Color Wait = colors::waiting;

struct BfsCase {
    const char* name;
    int count;
    bool directed;
    std::vector<Edge> edges;
    int start;
    std::vector<int> pauses;
    QStringList queueRow;
    QStringList markRow;
    QStringList seenRow;
    QString loopCaption;
};

void PrintTo(const BfsCase& c, std::ostream* os)
{
    *os << c.name;
}

class BfsRun : public ::testing::TestWithParam<BfsCase> {};

} // namespace

TEST_P(BfsRun, PausesAtEveryStatementAndEndsInTheFinalState)
{
    const BfsCase& c = GetParam();
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("g.grf"), c.count, c.directed, c.edges);

    Tszel szel;
    szel.prepare(QStringLiteral("g.grf"));
    szel.show();
    RunDriver driver(szel, c.start);
    driver.run();

    EXPECT_EQ(driver.picks, 1);
    EXPECT_EQ(driver.lines, c.pauses);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem válassza ki a kezdő szögpontot!")});
    EXPECT_EQ(gridRow(*szel.fiffo, 1, c.count), c.queueRow);
    EXPECT_EQ(gridRow(*szel.fiffo, 2, c.count), c.markRow);
    EXPECT_EQ(gridRow(*szel.lattam, 1, c.count), c.seenRow);
    EXPECT_EQ(szel.iii->text(), c.loopCaption);
    EXPECT_EQ(vertexColours(szel), std::vector<toolkit::Color>(std::size_t(c.count), W));
    EXPECT_EQ(szel.curline, -1);
    EXPECT_EQ(selectedListingLine(szel), -1);
    EXPECT_TRUE(szel.indbutt->isEnabled());
    EXPECT_FALSE(szel.nextbutt->isEnabled());
    EXPECT_FALSE(szel.endbutt->isEnabled());
}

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
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    Tszel szel;
    szel.prepare(QStringLiteral("p.grf"));
    szel.show();
    auto queueRow = [&] { return gridRow(*szel.fiffo, 1, 3); };
    auto markRow = [&] { return gridRow(*szel.fiffo, 2, 3); };
    using Colours = std::vector<toolkit::Color>;
    int checked = 0;

    RunDriver driver(szel, 1);
    driver.atPause = [&](int pause) {
        switch (pause) {
        case 0: // line 3
            EXPECT_EQ(vertexColours(szel), (Colours{W, W, W}));
            EXPECT_EQ(szel.iii->text(), QStringLiteral("   i: 0"));
            EXPECT_EQ(queueRow(), (QStringList{"", "", ""}));
            EXPECT_EQ(gridRow(*szel.fiffo, 0, 3), (QStringList{"1", "2", "3"}));
            EXPECT_EQ(selectedListingLine(szel), 3);
            ++checked;
            break;
        case 1: // line 4: the start vertex queued; "K" and "V" share its column
            EXPECT_EQ(queueRow(), (QStringList{"1", "", ""}));
            EXPECT_EQ(markRow(), (QStringList{"V", "", ""}));
            EXPECT_EQ(vertexColours(szel), (Colours{Wait, W, W}));
            EXPECT_EQ(gridRow(*szel.lattam, 1, 3), (QStringList{"T", "F", "F"}));
            ++checked;
            break;
        case 3: // line 6: 1 taken, "K" one position further
            EXPECT_EQ(markRow(), (QStringList{"V", "K", ""}));
            EXPECT_EQ(vertexColours(szel), (Colours{Last, W, W}));
            ++checked;
            break;
        case 4:
            EXPECT_EQ(szel.iii->text(), QStringLiteral("   i: 1"));
            ++checked;
            break;
        case 5:
            EXPECT_EQ(szel.iii->text(), QStringLiteral("   i: 2"));
            ++checked;
            break;
        case 7: // line 9: 2 appended, "V" under it (sharing with "K")
            EXPECT_EQ(queueRow(), (QStringList{"1", "2", ""}));
            EXPECT_EQ(markRow(), (QStringList{"", "V", ""}));
            EXPECT_EQ(vertexColours(szel), (Colours{Last, Wait, W}));
            EXPECT_EQ(gridRow(*szel.lattam, 1, 3), (QStringList{"T", "F", "F"}));
            ++checked;
            break;
        case 8: // line 10: "T" under 2
            EXPECT_EQ(gridRow(*szel.lattam, 1, 3), (QStringList{"T", "T", "F"}));
            ++checked;
            break;
        case 12: // line 6: 2 taken
            EXPECT_EQ(markRow(), (QStringList{"", "V", "K"}));
            EXPECT_EQ(vertexColours(szel), (Colours{Earlier, Last, W}));
            ++checked;
            break;
        case 17: // line 9: 3 appended
            EXPECT_EQ(queueRow(), (QStringList{"1", "2", "3"}));
            EXPECT_EQ(markRow(), (QStringList{"", "", "V"}));
            EXPECT_EQ(vertexColours(szel), (Colours{Earlier, Last, Wait}));
            ++checked;
            break;
        case 21: // line 6: 3 taken; "K" would stand beyond the last column
            EXPECT_EQ(markRow(), (QStringList{"", "", "V"}));
            EXPECT_EQ(vertexColours(szel), (Colours{Earlier, Earlier, Last}));
            ++checked;
            break;
        default:
            break;
        }
        // The traversal never changes edge colours.
        EXPECT_EQ(szel.dispg->edgecolor[1][2], colors::edgeIdle);
        EXPECT_EQ(szel.dispg->edgecolor[2][3], colors::edgeIdle);
        return true;
    };
    driver.run();
    EXPECT_EQ(checked, 10);
}

TEST(BfsWalkthrough, UnreachableVerticesStayWhiteAndUnseenAtEveryPause)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("d.grf"), 4, true, {{1, 2}, {3, 1}, {4, 3}});
    Tszel szel;
    szel.prepare(QStringLiteral("d.grf"));
    szel.show();
    RunDriver driver(szel, 1);
    driver.atPause = [&](int) {
        const auto colours = vertexColours(szel);
        EXPECT_EQ(colours[2], W);
        EXPECT_EQ(colours[3], W);
        EXPECT_EQ(szel.lattam->cell(2, 1), QStringLiteral("F"));
        EXPECT_EQ(szel.lattam->cell(3, 1), QStringLiteral("F"));
        return true;
    };
    driver.run();
    EXPECT_EQ(szel.qtail, 2);
}

TEST(BfsWalkthrough, SecondRunStartsWhiteWhileTheQueueGridShowsTheFirstRun)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    Tszel szel;
    szel.prepare(QStringLiteral("p.grf"));
    szel.show();
    RunDriver first(szel, 2);
    first.run();
    ASSERT_EQ(gridRow(*szel.fiffo, 1, 3), (QStringList{"2", "1", "3"}));

    RunDriver second(szel, 3);
    QStringList queueAtFirstPause;
    std::vector<toolkit::Color> coloursAtFirstPause;
    QString loopAtPick;
    second.atPick = [&] { loopAtPick = szel.iii->text(); };
    second.atPause = [&](int pause) {
        if (pause == 0) {
            queueAtFirstPause = gridRow(*szel.fiffo, 1, 3);
            coloursAtFirstPause = vertexColours(szel);
        }
        return true;
    };
    second.run();
    EXPECT_EQ(loopAtPick, QStringLiteral("   i: 3"));
    EXPECT_EQ(queueAtFirstPause, (QStringList{"2", "1", "3"}));
    EXPECT_EQ(coloursAtFirstPause, (std::vector<toolkit::Color>{W, W, W}));
    EXPECT_EQ(gridRow(*szel.fiffo, 1, 3), (QStringList{"3", "2", "1"}));
}

TEST(BfsWalkthrough, CompleteGraphOf100FillsTheQueue)
{
    WorkDir dir;
    MessageRecorder messages;
    Tgraf g;
    g.count = 100;
    g.directed = true;
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b)
            g.matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : 1;
        g.coords[std::size_t(a)] = {10 + 3 * a, 10 + 2 * a};
    }
    test_graphs::writeGraphFile(QStringLiteral("k.grf"), g);
    Tszel szel;
    szel.prepare(QStringLiteral("k.grf"));
    szel.show();
    RunDriver driver(szel, 5);
    driver.atPick = [&] { QTest::mouseClick(szel.endbutt, Qt::LeftButton); };
    driver.run();
    EXPECT_TRUE(driver.lines.empty());
    EXPECT_EQ(messages.texts.size(), 1); // the pick request only: no run-time error
    EXPECT_EQ(szel.qtail, 100);
    EXPECT_EQ(szel.fiffo->cell(0, 1), QStringLiteral("5"));
    EXPECT_EQ(szel.fiffo->cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(szel.fiffo->cell(99, 1), QStringLiteral("100"));
    EXPECT_EQ(szel.fiffo->cell(99, 2), QStringLiteral("V"));
    EXPECT_EQ(szel.fiffo->cell(98, 2), QString());
    EXPECT_EQ(szel.iii->text(), QStringLiteral("   i: 100"));
}

TEST(BfsWalkthrough, OpeningResetsTheQueueGridButNotTheLoopVariable)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    writeGraph(QStringLiteral("two.grf"), 2, false, {});
    Tszel szel;
    EXPECT_EQ(szel.iii->text(), QStringLiteral("   i:"));
    szel.prepare(QStringLiteral("p.grf"));
    szel.show();
    RunDriver driver(szel, 1);
    driver.run();
    szel.hide();

    szel.prepare(QStringLiteral("two.grf"));
    EXPECT_EQ(szel.fiffo->colCount(), 2);
    EXPECT_EQ(gridRow(*szel.fiffo, 0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(gridRow(*szel.fiffo, 1, 2), (QStringList{"", ""}));
    EXPECT_EQ(gridRow(*szel.fiffo, 2, 2), (QStringList{"", ""}));
    EXPECT_EQ(gridRow(*szel.lattam, 1, 2), (QStringList{"F", "F"}));
    EXPECT_EQ(szel.iii->text(), QStringLiteral("   i: 3"));
    EXPECT_EQ(vertexColours(szel), (std::vector<toolkit::Color>{W, W}));
}

TEST(BfsWalkthrough, LayoutAndTexts)
{
    Tszel szel;
    EXPECT_EQ(szel.windowTitle(), QStringLiteral("Szélességi bejárás"));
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
    for (int k = 0; k < szel.prg->count(); ++k)
        shown << szel.prg->item(k)->text();
    EXPECT_EQ(shown, listing);
    // The explanation's lines as written, shown as one paragraph flowed to the memo's width.
    const QStringList memo = szel.explanation;
    EXPECT_EQ(szel.Memo1->toPlainText(), memo.join(QString()));
    EXPECT_EQ(szel.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    ASSERT_EQ(memo.size(), 7);
    EXPECT_EQ(memo[4], QStringLiteral("megmaradnak bejárási sorrendben a szögpontok.A Push és a Pop eljárások egy "));
    EXPECT_EQ(memo[6], QStringLiteral("szolgálnak. az a_sor_ures fuggvény visszaadja, hogy a várakozási sor üres-e."));

    struct Place {
        int left, top, width, height;
        const char* caption;
        bool variant;
    };
    const Place places[8] = {{8, 8, 369, 257, "A gráf", false},
                             {384, 8, 369, 257, "A gráf szomszédsági mátrixa", false},
                             // as wide as the longest listing line; the panels right of it
                             // start further right, their right edges where they were
                             {8, 272, 310, 201, "Az algoritmus", false},
                             {325, 400, 428, 92, "A \"Láttam\" tömb", false},
                             {325, 496, 428, 113, "A várakozási sor", true},
                             // a strip along the bottom, with room for every control
                             {8, 616, 745, 92, "Irányítás", false},
                             {325, 272, 428, 121, "Magyarázat", false},
                             // as wide as "   i: 100"
                             {136, 488, 74, 57, "i", true}};
    for (int k = 1; k <= 8; ++k) {
        const Place& p = places[k - 1];
        const viewer::FramePanel* panel = szel.panel(k);
        EXPECT_EQ(panel->geometry(), QRect(p.left, p.top, p.width, p.height)) << k;
        EXPECT_EQ(panel->bar->caption(), QString::fromUtf8(p.caption)) << k;
        EXPECT_EQ(panel->variant(), p.variant) << k;
        EXPECT_TRUE(szel.rect().contains(panel->geometry())) << k;
    }
    EXPECT_EQ(szel.panel(5)->content, szel.fiffo);
    EXPECT_EQ(szel.panel(8)->content, szel.iii);
    EXPECT_EQ(szel.fiffo->rowCountAll(), 3);
    EXPECT_EQ(szel.fiffo->fixedRows(), 1);
    EXPECT_EQ(szel.fiffo->fixedCols(), 0);
    EXPECT_EQ(szel.iii->font().pixelSize(), 20);
    EXPECT_EQ(toolkit::fromQColor(szel.iii->palette().color(QPalette::Window)), toolkit::clWhite);
}
