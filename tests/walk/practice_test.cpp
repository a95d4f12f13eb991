// Hand runs ("Gyakorlás") as data: the steps of the four walks on graphs worked out by hand, the
// hints for wrong actions, and a session with one mistake: its verdicts, where it goes on, its
// summary, its list of mistakes and its result file.
#include "questions_support.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/practicesession.h"

#include <gtest/gtest.h>

using namespace questions_support;
using walk::Answer;
using walk::PracticeSession;
using walk_support::recordFresh;
using Outcome = walk::Verdict::Outcome;

namespace {

// Records a fresh run and returns the hand-run steps of walk w on graph g. It also checks that the
// steps chain.
std::vector<walk::Question> practiceOf(const walk::Walk& w, const graph::Graph& g, int start)
{
    walk::Recording r = recordFresh(w, g, start);
    // The steps are derived from the recording, so their positions are pauses of r.
    std::vector<walk::Question> steps = w.practice(g, r);
    // Each step is asked where the one before it leads.
    for (std::size_t k = 1; k < steps.size(); ++k)
        EXPECT_EQ(steps[k].position, steps[k - 1].revealPosition) << "step " << k + 1;
    // The steps are returned even when the chain check fails, because EXPECT_EQ does not abort.
    // The caller's comparison then still runs and reports its own differences.
    return steps;
}

} // namespace

// One step for each vertex after the start, answered 2, 3, 4, 5. Each step starts at the previous
// step's second number.
TEST(Practice, DepthFirstVisitsInOrder)
{
    const char* prompt = "Kattintson arra a szögpontra, amelyet a bejárás következőnek bejár.";
    // The prompt is passed for every entry here, so each of the four steps carries it.
    expectQuestions(practiceOf(walk::DepthFirst(), branches(), 1), {{2, 8, "következő", prompt, "2", nullptr},
                                                                    {8, 15, "következő", prompt, "3", nullptr},
                                                                    {15, 26, "következő", prompt, "4", nullptr},
                                                                    {26, 41, "következő", prompt, "5", nullptr}});
}

// The first step is asked at position 1, before vertex 1's neighbours are scanned. Its answer is
// the first vertex put in the queue.
TEST(Practice, BreadthFirstVisitsInTheOrderOfTheQueue)
{
    // The whys of the first three steps show that 2 and 5 are reached from 1 and 3 from 2.
    const auto steps = practiceOf(walk::BreadthFirst(), branches(), 1);
    expectQuestions(steps,
                    {{1, 8, "következő", "Kattintson arra a szögpontra, amely következőnek kerül a sorba.", "2",
                      "A 2-es szögpont, mert ez a legkisebb sorszámú még nem látott szögpont, amelybe az 1-es "
                      "szögpontból él vezet."},
                     {8, 14, "következő", nullptr, "5",
                      "Az 5-ös szögpont, mert ez a legkisebb sorszámú még nem látott szögpont, amelybe az 1-es "
                      "szögpontból él vezet."},
                     {14, 23, "következő", nullptr, "3",
                      "A 3-as szögpont: az 1-es szögpontból már nem vezet él még nem látott szögpontba, ezért a "
                      "sorból a 2-es szögpont következik, és ez a legkisebb sorszámú még nem látott szögpont, amelybe "
                      "onnan él vezet."},
                     {23, 27, "következő", nullptr, "4", nullptr}});
    // 5 is also reached from 1, but the loop finds the smaller unseen 2 first. The hint says so
    // rather than calling 5 unreachable.
    EXPECT_EQ(hintFor(steps[0], Answer::vertex(5)), QStringLiteral("Az 5-ös szögpontba is vezet él az 1-es "
                                                                   "szögpontból, de a ciklus egy kisebb sorszámú, még "
                                                                   "nem látott szögpontot talál meg előbb."));
    // At the first step 3 is reached neither from 1 nor from anything in the queue. That draws a
    // different hint from 5's.
    EXPECT_EQ(hintFor(steps[0], Answer::vertex(3)),
              QStringLiteral("A 3-as szögpontba sem a most vizsgált, sem a sorban váró szögpontokból nem vezet él, "
                             "ezért most nem kerülhet a sorba."));
    // At the second step 3 is not yet due, because 1's unseen neighbour 5 comes first.
    EXPECT_EQ(hintFor(steps[1], Answer::vertex(3)), QStringLiteral("A 3-as szögpont csak később kerül a sorba: előbb "
                                                                   "az 1-es szögpont még nem látott szomszédai "
                                                                   "következnek."));
    // 2 was put in the queue at the first step, so naming it again draws the "already seen" hint.
    EXPECT_EQ(hintFor(steps[1], Answer::vertex(2)), QStringLiteral("A 2-es szögpontot már láttuk: már bekerült a "
                                                                   "sorba."));
}

// Two kinds of step alternate. Picking a vertex answers with the vertex alone. An improvement
// answers with a vertex and its new distance.
TEST(Practice, DijkstraPicksAndImprovements)
{
    // The start 1 is not asked for. The first step is its first improvement, at position 8.
    const auto steps = practiceOf(walk::Dijkstra(), roads(), 1);
    const char* pick = "Kattintson arra a szögpontra, amelyet az algoritmus következőnek kiválaszt.";
    const char* type = "Írja be a következő javuló távolságot: a szögpontot és az új értékét.";
    // Worked run: from 1 the distances become 0 5 2 ∞ 4. Pick 3, which improves 2 to 4 and 4 to 7.
    // Pick 2, which improves 4 to 5. Then pick 5, then 4.
    expectQuestions(steps, {{8, 14, "távolság", type, "2 5", nullptr},
                            {14, 19, "távolság", type, "3 2", nullptr},
                            {19, 25, "távolság", type, "5 4", nullptr},
                            {25, 30, "következő", pick, "3", nullptr},
                            {30, 36, "távolság", type, "2 4", nullptr},
                            {36, 42, "távolság", type, "4 7", nullptr},
                            {42, 49, "következő", pick, "2", nullptr},
                            {49, 57, "távolság", type, "4 5", nullptr},
                            {57, 63, "következő", pick, "5", nullptr},
                            {63, 73, "következő", pick, "4", nullptr}});
    // Round of 3: Távolság 0 5 2 ∞ 4 when it starts, then 2 and 4 improve.
    EXPECT_EQ(hintFor(steps[4], Answer::vertex(2)),
              QStringLiteral("Még nem lehet a következő szögpontot kiválasztani: ebben a körben még javul egy "
                             "távolság a 3-as szögpontból vezető él mentén."));
    // 4 improves too, but 2 improves first because the loop goes from 1. So the order of
    // improvements within a round is by vertex number.
    EXPECT_EQ(hintFor(steps[4], Answer::vertexValue(4, 7)),
              QStringLiteral("Távolság[4] is javul ebben a körben, de előbb egy kisebb sorszámú szögponté: a ciklus "
                             "1-től halad."));
    // 11 = 2 + Mátrix[3,5], so Mátrix[3,5] is 9. Since 11 ≥ 4, Távolság[5] keeps its value.
    EXPECT_EQ(hintFor(steps[4], Answer::vertexValue(5, 11)),
              QStringLiteral("Távolság[5] most nem változik: Távolság[3] + Mátrix[3,5] = 11 nem kisebb, mint "
                             "Távolság[5] = 4."));
    // A finished vertex gets its own hint, whatever value is given.
    EXPECT_EQ(hintFor(steps[4], Answer::vertexValue(1, 0)),
              QStringLiteral("Az 1-es szögpont már kész, a távolsága nem változik."));
    // The right value is 4 = 2 + Mátrix[3,2], so Mátrix[3,2] is 2. A wrong value for the right
    // vertex is met with the formula, not the number.
    EXPECT_EQ(hintFor(steps[4], Answer::vertexValue(2, 3)),
              QStringLiteral("A megadott 3 nem jó: Távolság[2] új értéke Távolság[3] + Mátrix[3,2], a mostani "
                             "értékekből."));
    // Step 6 asks for 4 7, so repeating the change of 2 made at step 5 is answered as already
    // done.
    EXPECT_EQ(hintFor(steps[5], Answer::vertexValue(2, 4)),
              QStringLiteral("Távolság[2] ebben a körben már megkapta az új értékét."));
    // Step 8 is in the round of 2. Giving 5 draws a note that no edge leads from 2 to 5.
    EXPECT_EQ(hintFor(steps[7], Answer::vertexValue(5, 3)),
              QStringLiteral("Az 5-ös szögpontba nem vezet él a 2-es szögpontból, így a távolsága most nem változik."));
    // Step 7 is a pick of 2. Giving an improvement there draws the note that the round has none
    // left.
    EXPECT_EQ(hintFor(steps[6], Answer::vertexValue(4, 5)),
              QStringLiteral("Ebben a körben már nem javul több távolság: most a következő szögpontot kell "
                             "kiválasztani."));
}

TEST(Practice, FloydWarshallRoundByRound)
{
    // Start 0 passes no start vertex. Each step is one round k = 1..4, answered as "i j value"
    // cells separated by commas.
    const auto steps = practiceOf(walk::FloydWarshall(), matrixGraph(), 0);
    // The round with no change is answered with the dash and still counts as a step.
    expectQuestions(steps, {{1, 11, "új értékek", "Adja meg a k = 1 körben változó cellákat és új értéküket.",
                             "3 2 6, 4 2 5, 4 3 8",
                             "A k = 1 körben ezek a cellák változnak: D[3,2] = 6, D[4,2] = 5 és D[4,3] = 8, mert "
                             "ezekben D[i,1] + D[1,j] kisebb, mint D[i,j]."},
                            {11, 18, "új értékek", nullptr, "1 3 5, 4 3 6", nullptr},
                            {18, 22, "új értékek", nullptr, "2 1 3",
                             "A k = 3 körben egy cella változik: D[2,1] = 3, mert itt D[i,3] + D[3,j] kisebb, mint "
                             "D[i,j]."},
                            {22, 23, "új értékek", nullptr, "-",
                             "Egyik sem: a k = 4 körben egyik D[i,j] sem lesz rövidebb a 4-es szögponton át."}});
    // Cells may be given in any order, and the check still counts the answer as right.
    EXPECT_TRUE(walk::check(steps[0], Answer::cellValues({{4, 3, 8}, {3, 2, 6}, {4, 2, 5}})).right);
    // Every wrong cell is named in one hint, in the order given. Here that is the unchanged
    // D[1,2], then D[4,3] with the wrong value 9 instead of 8. The right cells 4 2 5 and 3 2 6
    // draw no remark.
    EXPECT_EQ(hintFor(steps[0], Answer::cellValues({{4, 2, 5}, {3, 2, 6}, {1, 2, 3}, {4, 3, 9}})),
              QStringLiteral("D[1,2] nem változik ebben a körben: D[1,1] + D[1,2] nem kisebb, mint D[1,2]. D[4,3] új "
                             "értéke nem 9: D[4,1] + D[1,3], a kör előtti értékekből."));
    // One right cell of three: the hint counts the two still missing.
    EXPECT_EQ(hintFor(steps[0], Answer::cellValues({{3, 2, 6}})),
              QStringLiteral("A válaszból még hiányzik 2 változó cella."));
    // A single-vertex answer to a cells step is met with what kind of answer is wanted.
    EXPECT_EQ(hintFor(steps[3], Answer::vertex(4)), QStringLiteral("Most a körben változó cellákat kell megadni."));
}

// A negative cycle stops the run inside a round: that round is the last step, and it says so.
TEST(Practice, FloydWarshallStopsAtANegativeCycle)
{
    // 2→3→2 weighs -3 + 1 = -2. In k = 1 nothing leads into 1, so nothing changes and the answer
    // is the dash. In k = 2, D[1,3] = 2 + (-3) = -1 and D[3,3] = 1 + (-3) = -2. Then the run
    // stops.
    const auto g = makeGraph(3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    walk::FloydWarshall floyd;
    walk::Recording r = recordFresh(floyd, g, 0);
    const auto steps = floyd.practice(g, r);
    // Only two steps: rounds 3 onward are never reached.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].answer.text(), QStringLiteral("-"));
    EXPECT_EQ(steps[1].answer.text(), QStringLiteral("1 3 -1, 3 3 -2"));
    // The last step's answer is shown at the very end of the recording, where the stop is.
    EXPECT_EQ(steps[1].revealPosition, r.endPosition());
    EXPECT_TRUE(
        steps[1].why.endsWith(QStringLiteral("Itt az algoritmus megáll: D[3,3] negatív, a gráfban negatív kör van.")))
        << steps[1].why.toStdString();
    // No edge leads into 1, so D[3,1] stays ∞ in k = 2 and is rejected with the note about the
    // stop.
    EXPECT_EQ(hintFor(steps[1], Answer::cellValues({{1, 3, -1}, {3, 3, -2}, {3, 1, 0}})),
              QStringLiteral("D[3,1] nem változik ebben a körben, mielőtt az algoritmus megáll."));
}

// The Dijkstra hand run with one wrong choice: the verdicts, the way on, the summary, the
// mistakes and the result file.
TEST(PracticeSessionTest, OneMistake)
{
    // The session starts where the first step is asked, position 8.
    PracticeSession session(practiceOf(walk::Dijkstra(), roads(), 1));
    ASSERT_EQ(session.stepCount(), 10);
    EXPECT_EQ(session.position(), 8);
    EXPECT_EQ(session.summary(), QStringLiteral("10 lépésből 0 kész, mind helyes; még 10 lépés van hátra."));

    // The fourth action picks 5 where 3 is right. Every other action is the right answer.
    const std::vector<Answer> actions = {Answer::vertexValue(2, 5), Answer::vertexValue(3, 2),
                                         Answer::vertexValue(5, 4), Answer::vertex(5),
                                         Answer::vertexValue(2, 4), Answer::vertexValue(4, 7),
                                         Answer::vertex(2),         Answer::vertexValue(4, 5),
                                         Answer::vertex(5),         Answer::vertex(4)};
    for (std::size_t k = 0; k < actions.size(); ++k) {
        SCOPED_TRACE(k + 1);
        ASSERT_FALSE(session.finished());
        // The step is copied before act, because act moves the session on to the next step, or to
        // null at the end.
        const walk::Question step = *session.step();
        const walk::Verdict v = session.act(actions[k]);
        // Right or wrong, the run is shown where the step's answer is shown, and the step's why is
        // given.
        EXPECT_EQ(v.position, step.revealPosition);
        EXPECT_EQ(v.explanation, step.why);
        // k is zero-based, so this is the fourth step, the one with the mistake.
        if (k == 3) {
            EXPECT_EQ(v.outcome, Outcome::Revealed);
            EXPECT_EQ(v.feedback, QStringLiteral("Nem jó. Az 5-ös szögpont távolsága (Távolság[5] = 4) nem a "
                                                 "legkisebb a még nem kész szögpontok között."));
            // The run goes on from the right choice.
            EXPECT_EQ(session.position(), 30);
            // The summary counts steps done (4) and right (3), names the first mistake's step, and
            // counts what remains (6).
            EXPECT_EQ(session.summary(), QStringLiteral("10 lépésből 4 kész, ebből 3 helyes; az első hiba a 4. "
                                                        "lépésnél; még 6 lépés van hátra."));
        } else {
            // A right action gets the short "Helyes!" and no further feedback text.
            EXPECT_EQ(v.outcome, Outcome::Right);
            EXPECT_EQ(v.feedback, QStringLiteral("Helyes!"));
        }
    }
    // After ten actions the session is done and has no current step.
    EXPECT_TRUE(session.finished());
    EXPECT_EQ(session.step(), nullptr);
    // 73 is where the last step's answer is shown.
    EXPECT_EQ(session.position(), 73);
    // Nine right and one mistake add up to the ten steps.
    EXPECT_EQ(session.rightCount(), 9);
    EXPECT_EQ(session.mistakeCount(), 1);
    // Steps are numbered from 1 here, unlike the zero-based k above.
    EXPECT_EQ(session.firstMistake(), 4);
    EXPECT_EQ(session.summary(), QStringLiteral("10 lépésből 9 helyes; az első hiba a 4. lépésnél."));
    // Each mistake is one line: the step, its kind, the given and the right answer, then the right
    // answer's why.
    EXPECT_EQ(session.mistakes(),
              QStringList{QStringLiteral("4. lépés (következő): a megadott válasz „5”, a helyes „3”. A 3-as "
                                         "szögpont, mert Távolság[3] = 2 a legkisebb a még nem kész szögpontok "
                                         "között.")});
    // Acting after the end changes nothing.
    EXPECT_EQ(session.act(Answer::vertex(1)).position, 73);
    // The action after the end was not recorded, so ten actions remain.
    EXPECT_EQ(session.actions().size(), 10u);

    // The header gives the graph name, the algorithm, the start vertex and the time.
    const QByteArray file =
        session.resultFile({QStringLiteral("Utak (utak.txt)"), QStringLiteral("Dijkstra-algoritmus"), 1,
                            QDateTime(QDate(2024, 5, 6), QTime(14, 3))});
    // The time comes out with its minutes padded to two digits. The table is tab-separated, one
    // row per step, and only the wrong step's row carries an explanation.
    EXPECT_EQ(QString::fromUtf8(file),
              QStringLiteral("Gyakorlás eredménye\n"
                             "Gráf: Utak (utak.txt)\n"
                             "Algoritmus: Dijkstra-algoritmus\n"
                             "Kezdő szögpont: 1\n"
                             "Időpont: 2024. 05. 06. 14:03\n"
                             "Eredmény: 10 lépésből 9 helyes; az első hiba a 4. lépésnél.\n"
                             "\n"
                             "Lépés\tEredmény\tFajta\tMegadott válasz\tHelyes válasz\tMagyarázat\n"
                             "1\thelyes\ttávolság\t2 5\t2 5\t\n"
                             "2\thelyes\ttávolság\t3 2\t3 2\t\n"
                             "3\thelyes\ttávolság\t5 4\t5 4\t\n"
                             "4\thibás\tkövetkező\t5\t3\tA 3-as szögpont, mert Távolság[3] = 2 a legkisebb a még "
                             "nem kész szögpontok között.\n"
                             "5\thelyes\ttávolság\t2 4\t2 4\t\n"
                             "6\thelyes\ttávolság\t4 7\t4 7\t\n"
                             "7\thelyes\tkövetkező\t2\t2\t\n"
                             "8\thelyes\ttávolság\t4 5\t4 5\t\n"
                             "9\thelyes\tkövetkező\t5\t5\t\n"
                             "10\thelyes\tkövetkező\t4\t4\t\n"));
}

TEST(PracticeSessionTest, SummaryWithoutMistakesOrSteps)
{
    // Four steps, answered 2, 3, 4, 5 as in DepthFirstVisitsInOrder.
    PracticeSession dfs(practiceOf(walk::DepthFirst(), branches(), 1));
    for (int v : {2, 3})
        dfs.act(Answer::vertex(v));
    // Halfway with no mistake, the summary says "mind helyes" and counts what is left.
    EXPECT_EQ(dfs.summary(), QStringLiteral("4 lépésből 2 kész, mind helyes; még 2 lépés van hátra."));
    for (int v : {4, 5})
        dfs.act(Answer::vertex(v));
    // Finished without a mistake, the summary counts only the right steps.
    EXPECT_EQ(dfs.summary(), QStringLiteral("4 lépésből 4 helyes; nem volt hiba."));
    // firstMistake converts to false when there was no mistake.
    EXPECT_FALSE(dfs.firstMistake());
    EXPECT_TRUE(dfs.mistakes().isEmpty());

    // A single vertex: nothing to do by hand; no start vertex named for Floyd-Warshall.
    PracticeSession none(practiceOf(walk::DepthFirst(), makeGraph(1, false, {}), 1));
    // One vertex gives no step, so the session is finished from the outset.
    EXPECT_TRUE(none.finished());
    // With no step, the position stays at 0.
    EXPECT_EQ(none.position(), 0);
    // An empty run gets its own summary sentence, not a count of zero steps.
    EXPECT_EQ(none.summary(), QStringLiteral("Ebben a futásban nincs kézzel elvégzendő lépés."));
    // The tab in the graph name comes out as a blank in the file. Start 0 omits the "Kezdő
    // szögpont" line.
    const QString file = QString::fromUtf8(
        none.resultFile({QStringLiteral("Pont\t(pont.txt)"), QStringLiteral("Floyd–Warshall-algoritmus"), 0,
                         QDateTime(QDate(2024, 12, 31), QTime(9, 5))}));
    // With no steps, the table header is still written and no rows follow.
    EXPECT_EQ(file, QStringLiteral("Gyakorlás eredménye\nGráf: Pont (pont.txt)\nAlgoritmus: Floyd–Warshall-algoritmus\n"
                                   "Időpont: 2024. 12. 31. 09:05\nEredmény: Ebben a futásban nincs kézzel "
                                   "elvégzendő lépés.\n\nLépés\tEredmény\tFajta\tMegadott válasz\tHelyes "
                                   "válasz\tMagyarázat\n"));
}
