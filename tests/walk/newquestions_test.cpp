// The questions of Prim, Kruskal, Bellman-Ford and the topological order on small graphs worked
// out by hand: where each is asked and shown, its answer, why, and the hints for wrong answers.
#include "questions_support.h"
#include "walk/bellmanford.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"

#include <gtest/gtest.h>

using namespace questions_support;
using walk::Answer;
using walk_support::recordFresh;

namespace {

// Expected prompt for each of the four Prim questions below. Every Prim entry passes this same
// text, so any change to the wording of the question has to be made here too.
const char* const primQuestion = "Melyik él kerül következőnek a fába? Írja be a két végét, például: 1 3.";
// Expected prompt for the five topological-order questions in NextTaken, shared by every one of
// them.
const char* const topoQuestion = "Melyik szögpontot veszi ki következőnek a sorból az algoritmus?";

// Undirected, weighted: 1-2 (4), 1-3 (1), 1-5 (1), 2-3 (2), 2-4 (3), 3-4 (5). From 1 Prim takes
// 1-3 (a tie with 1-5), 1-5, 2-3 (Kulcs[2] went from 4 to 2 through 3), 2-4 (from 5 to 3).
::graph::Graph primGraph()
{
    // Five vertices, undirected, each edge given as {a, b, weight}. Worked keys from 1: Kulcs 0 4
    // 1 ∞ 1. After 1-3, Kulcs[2] = min(4, 2) = 2 and Kulcs[4] = 5. 1-5 keeps the key of 1. After
    // 2-3, Kulcs[4] = min(5, 3) = 3, which makes the last edge 2-4.
    return makeGraph(5, false, {{1, 2, 4}, {1, 3, 1}, {1, 5, 1}, {2, 3, 2}, {2, 4, 3}, {3, 4, 5}}, true);
}

} // namespace

// The two leading numbers of each expected entry are where the question is asked and where its
// answer is shown. Here each answer is shown one pause after its question.
TEST(PrimQuestions, NextEdge)
{
    const auto g = primGraph();
    walk::Prim prim;
    // The questions are read off this recording of a fresh run from vertex 1, so every position in
    // them counts pauses of this recording.
    walk::Recording r = recordFresh(prim, g, 1);
    const auto q = prim.questions(g, r);
    expectQuestions(
        q, {{28, 29, "következő él", primQuestion, "1 3",
             "Az 1-3 él, mert a fán kívüli szögpontok közül a 3-as szögpont kulcsa a legkisebb (Kulcs[3] = 1), az "
             "ugyanekkora kulcsúak közül ennek a legkisebb a sorszáma, és ezt a kulcsot az 1-3 él adta: Szülő[3] = 1."},
            {47, 48, "következő él", primQuestion, "1 5", nullptr},
            {58, 59, "következő él", primQuestion, "2 3",
             "A 2-3 él, mert a fán kívüli szögpontok közül a 2-es szögpont kulcsa a legkisebb (Kulcs[2] = 2), és ezt "
             "a kulcsot a 2-3 él adta: Szülő[2] = 3."},
            {73, 74, "következő él", primQuestion, "2 4", nullptr}});
    // Asserted rather than expected because the hints below index q[0] and q[2]. With fewer
    // questions they would read past the end.
    ASSERT_EQ(q.size(), 4u);
    // Either order of the ends is right.
    EXPECT_TRUE(walk::check(q[2], Answer::vertices({3, 2})).right);
    // At 2-3: 1, 3 and 5 are in the tree; Kulcs = 0 2 1 5 1.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({1, 2})),
              QStringLiteral("Az 1-es szögpont a fában van, de nem belőle indul a fán kívülre vezető legkönnyebb él. A "
                             "válaszból még hiányzik 1 szögpont."));
    // 3 is a right end, so only 4 draws a remark. The hint still reports the one vertex of the
    // right edge that the answer lacks, which is 2.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({3, 4})),
              QStringLiteral("A 4-es szögpont kulcsa (Kulcs[4] = 5) nem a legkisebb a fán kívüli szögpontok között. A "
                             "válaszból még hiányzik 1 szögpont."));
    // At the first choice: 5 ties with 3.
    EXPECT_EQ(hintFor(q[0], Answer::vertices({1, 5})),
              QStringLiteral("Az 5-ös szögpont kulcsa (Kulcs[5] = 1) a legkisebb, de ugyanekkora egy kisebb sorszámú "
                             "szögpontnak is, és ilyenkor a kisebb sorszámút választjuk. A válaszból még hiányzik 1 "
                             "szögpont."));
    // At the first choice only 1 is in the tree and no edge joins 1 and 4, so Kulcs[4] is still ∞.
    EXPECT_EQ(hintFor(q[0], Answer::vertices({1, 4})),
              QStringLiteral("A 4-es szögpont kulcsa még ∞: a fából nem vezet hozzá él. A válaszból még hiányzik 1 "
                             "szögpont."));
}

// A graph that is not connected: no question after the start vertex's component is done.
TEST(PrimQuestions, NoneBeyondTheComponent)
{
    // Two components, {1, 2} and {3, 4}. From 1 the tree can only take 1-2. That gives a single
    // question, and 3-4 is never asked about.
    const auto g = makeGraph(4, false, {{1, 2, 3}, {3, 4, 1}}, true);
    walk::Prim prim;
    walk::Recording r = recordFresh(prim, g, 1);
    const auto q = prim.questions(g, r);
    // Checked before q[0] is read.
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].answer.text(), QStringLiteral("1 2"));
}

// Undirected, weighted: 1-2 (1), 2-3 (1), 1-3 (2), 3-4 (3): accepted, accepted, rejected, accepted.
TEST(KruskalQuestions, IsTheEdgeAccepted)
{
    // Edges go by weight, and 1-2 comes before 2-3 of the same weight. 1-3 (2) meets 1 and 3
    // already joined through 2, so it is rejected, and its right answer is the dash. 3-4 (3) comes
    // last.
    const auto g = makeGraph(4, false, {{1, 2, 1}, {2, 3, 1}, {1, 3, 2}, {3, 4, 3}}, true);
    walk::Kruskal kruskal;
    walk::Recording r = recordFresh(kruskal, g, 1);
    const auto q = kruskal.questions(g, r);
    expectQuestions(q, {{4, 5, "elfogad",
                         "Elfogadja-e az algoritmus az 1-2 élt? Ha igen, írja be a két végét (1 2), ha nem, egy "
                         "kötőjelet (-).",
                         "1 2", "Igen: az 1 és a 2 különböző halmazban van ({1} és {2}), így az él nem zár kört."},
                        {8, 9, "elfogad", nullptr, "2 3",
                         "Igen: a 2 és a 3 különböző halmazban van ({1, 2} és {3}), így az él nem zár kört."},
                        {12, 13, "elfogad",
                         "Elfogadja-e az algoritmus az 1-3 élt? Ha igen, írja be a két végét (1 3), ha nem, egy "
                         "kötőjelet (-).",
                         "-", "Nem: az 1 és a 3 ugyanabban a halmazban van ({1, 2, 3}), így az él kört zárna."},
                        {15, 16, "elfogad", nullptr, "3 4", nullptr}});
    // Guards the q[1] and q[2] lookups below.
    ASSERT_EQ(q.size(), 4u);
    // Answering a rejected edge with its two ends draws the cycle hint, which names the shared set
    // {1, 2, 3}.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({1, 3})),
              QStringLiteral("Az él két vége ugyanabban a halmazban van ({1, 2, 3}): az él kört zárna, ezért az "
                             "algoritmus elveti."));
    // An empty answer to an accepted edge gets the hint that its ends lie in different sets, {1,
    // 2} and {3}.
    EXPECT_EQ(hintFor(q[1], Answer::vertices({})),
              QStringLiteral("Az él két vége különböző halmazban van ({1, 2} és {3}): az él nem zár kört, ezért az "
                             "algoritmus elfogadja."));
    // For an accepted edge, naming the wrong pair draws a hint that spells out the right ends, 2
    // 3.
    EXPECT_EQ(hintFor(q[1], Answer::vertices({2, 4})),
              QStringLiteral("Elfogadott élnél a vizsgált él két végét írja be: 2 3."));
}

// Directed, weighted: 1 -> 2 (4), 1 -> 3 (5), 3 -> 2 (-3), 2 -> 4 (1), in the order of the edges 1 -> 2,
// 1 -> 3, 2 -> 4, 3 -> 2: round 1 sets 2 to 4, 3 to 5, 4 to 5, then 2 to 2; round 2 sets 4 to 3.
TEST(BellmanFordQuestions, NewDistances)
{
    // Directed, four vertices. In round 2 the distances are 0 2 5 5, so along 2→4 the new value is
    // 2 + 1 = 3 < 5. That is the only change in round 2. One question per change gives five
    // questions, and none is asked for round 3 or later.
    const auto g = makeGraph(4, true, {{1, 2, 4}, {1, 3, 5}, {3, 2, -3}, {2, 4, 1}}, true);
    walk::BellmanFord bellmanFord;
    walk::Recording r = recordFresh(bellmanFord, g, 1);
    // Each answer is a vertex and its new distance, like "2 4".
    const auto q = bellmanFord.questions(g, r);
    expectQuestions(
        q, {{8, 9, "távolság", "Mi lesz Távolság[2] új értéke?", "2 4",
             "Távolság[2] = 4, mert az 1. körben az 1→2 él mentén Távolság[1] + Mátrix[1,2] = 0 + 4 = 4, és ez kisebb, "
             "mint az eddigi érték (∞)."},
            {11, 12, "távolság", "Mi lesz Távolság[3] új értéke?", "3 5", nullptr},
            {14, 15, "távolság", "Mi lesz Távolság[4] új értéke?", "4 5", nullptr},
            {17, 18, "távolság", "Mi lesz Távolság[2] új értéke?", "2 2",
             "Távolság[2] = 2, mert az 1. körben a 3→2 él mentén Távolság[3] + Mátrix[3,2] = 5 + (-3) = 2, és ez "
             "kisebb, mint az eddigi érték (4)."},
            {23, 24, "távolság", "Mi lesz Távolság[4] új értéke?", "4 3",
             "Távolság[4] = 3, mert a 2. körben a 2→4 él mentén Távolság[2] + Mátrix[2,4] = 2 + 1 = 3, és ez kisebb, "
             "mint az eddigi érték (5)."}});
    // Guards the q[3] lookups below.
    ASSERT_EQ(q.size(), 5u);
    // Right vertex with a wrong value: the hint gives the formula, whose value is 5 + (-3) = 2,
    // not the number.
    EXPECT_EQ(hintFor(q[3], Answer::vertexValue(2, 1)),
              QStringLiteral("A megadott 1 nem jó: Távolság[2] új értéke Távolság[3] + Mátrix[3,2], a mostani "
                             "értékekből."));
    // Wrong vertex: the hint names the distance that does change, Távolság[2], and the edge 3→2
    // being examined.
    EXPECT_EQ(hintFor(q[3], Answer::vertexValue(4, 2)),
              QStringLiteral("Most Távolság[2] változik, nem Távolság[4]: az algoritmus a 3→2 élt vizsgálja."));
}

// Directed: 2 -> 1, 2 -> 3, 5 -> 3, 3 -> 4, 1 -> 4: the queue 2 5, then 1 5, 5, 3, 4; the order
// 2 1 5 3 4.
TEST(TopologicalOrderQuestions, NextTaken)
{
    // Directed, no weights. The in-degrees are 1:1, 2:0, 3:2, 4:2, 5:0, so the queue starts as {2,
    // 5}. Taking 2 drops 1 to 0 and 3 to 1. Taking 1 drops 4 to 1. Taking 5 drops 3 to 0, then 3
    // drops 4 to 0.
    const auto g = makeGraph(5, true, {{2, 1}, {2, 3}, {5, 3}, {3, 4}, {1, 4}});
    walk::TopologicalOrder topo;
    // The start vertex 1 is passed, yet the order begins with 2. This walk's questions do not
    // begin at the start vertex.
    walk::Recording r = recordFresh(topo, g, 1);
    const auto q = topo.questions(g, r);
    expectQuestions(q, {{8, 9, "következő", topoQuestion, "2",
                         "A 2-es szögpont, mert a sorban várók (2, 5) közül ennek a legkisebb a sorszáma, és a sorból "
                         "mindig a legkisebb sorszámút vesszük ki."},
                        {21, 22, "következő", topoQuestion, "1", nullptr},
                        {32, 33, "következő", topoQuestion, "5",
                         "Az 5-ös szögpont, mert egyedül ez vár a sorban: a még be nem soroltak közül csak ennek 0 a "
                         "befoka."},
                        {43, 44, "következő", topoQuestion, "3", nullptr},
                        {54, 55, "következő", topoQuestion, "4", nullptr}});
    // Guards the q[0] and q[2] lookups below.
    ASSERT_EQ(q.size(), 5u);
    // 5 is a legal queue member but not the smallest, so the hint explains the smallest-first
    // rule.
    EXPECT_EQ(hintFor(q[0], Answer::vertex(5)),
              QStringLiteral("Az 5-ös szögpont is a sorban vár, de a sorból mindig a legkisebb sorszámút vesszük ki."));
    // At the first step 3 still has in-degree 2, from 2 and 5, so it is not in the queue.
    EXPECT_EQ(hintFor(q[0], Answer::vertex(3)),
              QStringLiteral("A 3-as szögpont nincs a sorban: a befoka még 2, mert él vezet bele egy még be nem sorolt "
                             "szögpontból."));
    // The third question comes after 2 and 1 were taken, so naming 2 is answered with "already in
    // the order".
    EXPECT_EQ(hintFor(q[2], Answer::vertex(2)), QStringLiteral("A 2-es szögpont már a sorrendben van."));
}

// A graph with a cycle: the questions up to the stop.
TEST(TopologicalOrderQuestions, UpToTheCycle)
{
    // 2, 3 and 4 form a cycle. After 1 is taken, 2 keeps in-degree 1 from 4, and the queue runs
    // empty. So only the question for 1 is asked before the stop.
    const auto g = makeGraph(4, true, {{1, 2}, {2, 3}, {3, 4}, {4, 2}});
    walk::TopologicalOrder topo;
    walk::Recording r = recordFresh(topo, g, 1);
    const auto q = topo.questions(g, r);
    // Checked before q[0] is read.
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].answer.text(), QStringLiteral("1"));
}
