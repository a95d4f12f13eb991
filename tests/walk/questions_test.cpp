// The questions of the four walks on small graphs worked out by hand: where each is asked and
// shown, its text, its answer, why; the hints for wrong answers; reading a typed answer.
#include "questions_support.h"
#include "toolkit/error.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"

#include <gtest/gtest.h>

using namespace questions_support;
using walk::Answer;
using walk_support::recordFresh;

namespace {

// Each question of a kind carries this exact text, and `expectQuestions` compares texts exactly. A
// change of wording in the walks must be copied here.
const char* const dfsQuestion = "Melyik szögpontot járja be következőnek a mélységi bejárás?";
// Only the breadth-first questions about the vertex taken next share one text. Each question about
// entering the queue names its own vertex.
const char* const bfsNext = "Melyik szögpont kerül ki következőnek a sorból?";
// This text is shared by every Dijkstra question about the vertex chosen next. The distance
// questions each name their own `Távolság` entry.
const char* const dijkstraNext = "Melyik szögpontot választja ki következőnek az algoritmus?";

} // namespace

// On `branches()` from 1 there is one question per vertex visited after the start: 2, 3, 4 and
// then 5. The why of 4 tells of going back from 3 to 2. The why of 5 tells of going back past 2
// and 4 to 1, as the graph's comment traces it.
TEST(DepthFirstQuestions, NextVisitedVertex)
{
    const auto g = branches();
    walk::DepthFirst dfs;
    // The questions are read from this finished recording, so every position below counts pauses
    // of this run from vertex 1.
    walk::Recording r = recordFresh(dfs, g, 1);
    // Asked after the vertex before was written (line 5), shown when the call on the next begins
    // (line 3).
    expectQuestions(
        dfs.questions(g, r),
        {{2, 6, "következő", dfsQuestion, "2",
          "A 2-es szögpont, mert ez a legkisebb sorszámú még be nem járt szögpont, amelybe az 1-es szögpontból él "
          "vezet."},
         {8, 13, "következő", dfsQuestion, "3",
          "A 3-as szögpont, mert ez a legkisebb sorszámú még be nem járt szögpont, amelybe a 2-es szögpontból él "
          "vezet."},
         {15, 24, "következő", dfsQuestion, "4",
          "A 4-es szögpont: a 3-as szögpontból már nem vezet él be nem járt szögpontba, ezért a bejárás visszalép a "
          "2-es szögponthoz, és ez a legkisebb sorszámú még be nem járt szögpont, amelybe onnan él vezet."},
         {26, 39, "következő", dfsQuestion, "5",
          "Az 5-ös szögpont: a 2-es és a 4-es szögpontból már nem vezet él be nem járt szögpontba, ezért a bejárás "
          "visszalép az 1-es szögponthoz, és ez a legkisebb sorszámú még be nem járt szögpont, amelybe onnan él "
          "vezet."}});
    // The asking positions seek to steps on `DepthFirst::LineFor`. Moving that line or adding
    // pauses in the walk shifts every expected position and reveal above.
    for (int k : {2, 8, 15, 26})
        EXPECT_EQ(r.seek(k).line(), walk::DepthFirst::LineFor);
}

// `q[0]` asks for 2 from 1. Vertex 5 is also a neighbour of 1 but has a larger number, and 3 is
// not a neighbour of any vertex on the stack. `q[2]` asks for 4 after going back to 2. There, 1 is
// already visited and 5 waits because 2 is above 1 on the stack.
TEST(DepthFirstQuestions, HintsSayWhyAVertexIsNotNext)
{
    const auto g = branches();
    walk::DepthFirst dfs;
    walk::Recording r = recordFresh(dfs, g, 1);
    const auto q = dfs.questions(g, r);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(hintFor(q[0], Answer::vertex(5)), QStringLiteral("Az 5-ös szögpontba is vezet él az 1-es szögpontból, de "
                                                               "a ciklus egy kisebb sorszámú, még be nem járt "
                                                               "szögpontot ér el előbb."));
    EXPECT_EQ(hintFor(q[0], Answer::vertex(3)), QStringLiteral("A 3-as szögpontba a veremben lévő szögpontok "
                                                               "egyikéből sem vezet él, ezért most nem kerülhet "
                                                               "sorra."));
    EXPECT_EQ(hintFor(q[2], Answer::vertex(1)),
              QStringLiteral("Az 1-es szögpontot már bejártuk, másodszor nem kerül sorra."));
    EXPECT_EQ(hintFor(q[2], Answer::vertex(5)), QStringLiteral("Az 5-ös szögpontra csak később kerülhet sor: előbb a "
                                                               "2-es szögpontból vezető éleket vizsgálja a bejárás, "
                                                               "mert az feljebb van a veremben."));
    // With five vertices, 9 is out of range. It gets the not-a-vertex hint instead of a reason
    // about the walk.
    EXPECT_EQ(hintFor(q[2], Answer::vertex(9)), QStringLiteral("A 9 nem szögpontja a gráfnak."));
    // `vertices({4})` holds the right vertex but in the set form, so it is wrong and the hint only
    // asks for a single vertex.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({4})), QStringLiteral("Most egy szögpontot kell választani."));
}

// There are nine questions: one enqueue question for each of the five vertices processed, and one
// take question for each of the four vertices taken after the start. An enqueue question is
// revealed when processing ends, while a take question is revealed at the very next position. An
// empty set is written as `-`.
TEST(BreadthFirstQuestions, NextTakenAndEnqueued)
{
    const auto g = branches();
    walk::BreadthFirst bfs;
    walk::Recording r = recordFresh(bfs, g, 1);
    expectQuestions(
        bfs.questions(g, r),
        {{3, 15, "sorba", "Mely szögpontok kerülnek a sorba az 1-es szögpont feldolgozása közben?", "2 5",
          "A 2-es és az 5-ös szögpont, ebben a sorrendben, mert ezekbe vezet él az 1-es szögpontból, és még nem "
          "láttuk őket."},
         {16, 17, "következő", bfsNext, "2",
          "A 2-es szögpont, mert ez áll a sor elején: a sorban várók közül ez került be legkorábban."},
         {17, 29, "sorba", "Mely szögpontok kerülnek a sorba a 2-es szögpont feldolgozása közben?", "3 4", nullptr},
         {30, 31, "következő", bfsNext, "5", nullptr},
         {31, 37, "sorba", "Mely szögpontok kerülnek a sorba az 5-ös szögpont feldolgozása közben?", "-",
          "Egyik sem, mert az 5-ös szögpontból csak már látott szögpontokba vezet él."},
         {38, 39, "következő", bfsNext, "3", nullptr},
         {39, 45, "sorba", nullptr, "-", nullptr},
         {46, 47, "következő", bfsNext, "4", nullptr},
         {47, 53, "sorba", nullptr, "-", nullptr}});

    // One vertex enters, and a vertex without any edge.
    const auto single = makeGraph(3, true, {{1, 3}});
    // In this graph 1 -> 3 is the only edge, so 2 is never reached. The first why uses the
    // one-vertex wording, and the last speaks of 3 having no edge out.
    walk::Recording s = recordFresh(bfs, single, 1);
    const auto qs = bfs.questions(single, s);
    ASSERT_FALSE(qs.empty());
    EXPECT_EQ(qs[0].why, QStringLiteral("A 3-as szögpont, mert ebbe vezet él az 1-es szögpontból, és még nem láttuk."));
    EXPECT_EQ(qs.back().why, QStringLiteral("Egyik sem, mert a 3-as szögpontból nem vezet ki él."));
}

// In this run the queue is 1 2 5 3 4. `q[0]` and `q[2]` are the enqueue questions while 1 and 2
// are processed. `q[1]` and `q[3]` take 2 and 5, and `q[4]` is the enqueue question while 5 is
// processed.
TEST(BreadthFirstQuestions, HintsSayWhyAVertexIsNotNextOrDoesNotEnter)
{
    const auto g = branches();
    walk::BreadthFirst bfs;
    walk::Recording r = recordFresh(bfs, g, 1);
    const auto q = bfs.questions(g, r);
    ASSERT_EQ(q.size(), 9u);
    // Taking 5 (queue 1 2 5 3 4, head at 5).
    EXPECT_EQ(hintFor(q[3], Answer::vertex(1)), QStringLiteral("Az 1-es szögpontot már kivettük a sorból."));
    EXPECT_EQ(hintFor(q[3], Answer::vertex(3)), QStringLiteral("A 3-as szögpont is a sorban vár, de később került "
                                                               "bele: a sorból mindig a legrégebben bekerült "
                                                               "szögpont jön ki."));
    EXPECT_EQ(hintFor(q[1], Answer::vertex(4)), QStringLiteral("A 4-es szögpont nincs a sorban: még nem láttuk."));
    // Entering while 1 and 2 are processed; the order of a set does not matter.
    EXPECT_TRUE(walk::check(q[2], Answer::vertices({4, 3})).right);
    EXPECT_TRUE(walk::check(q[2], Answer::vertices({3, 4, 3})).right);
    // For {2, 3} against the right {2, 5}, the hint names the wrong 3 and counts the one missing
    // vertex. It does not name which vertex is missing.
    EXPECT_EQ(hintFor(q[0], Answer::vertices({2, 3})), QStringLiteral("A 3-as szögpontba nem vezet él az 1-es "
                                                                      "szögpontból. A válaszból még hiányzik 1 "
                                                                      "szögpont."));
    // For {2, 3, 4, 5} only the wrong members, 2 and 5, get sentences. The right 3 and 4 are
    // passed over.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({2, 3, 4, 5})),
              QStringLiteral("A 2-es szögpontot éppen most vettük ki a sorból, nem kerül vissza bele. Az 5-ös "
                             "szögpontot már láttuk, ezért nem kerül újra a sorba."));
    EXPECT_EQ(hintFor(q[4], Answer::vertices({1})),
              QStringLiteral("Az 1-es szögpontot már láttuk, ezért nem kerül újra a sorba."));
    // An empty answer gets only the count of missing vertices, 2, since nothing given is wrong.
    EXPECT_EQ(hintFor(q[2], Answer::vertices({})), QStringLiteral("A válaszból még hiányzik 2 szögpont."));
}

// From 1 the edges give Távolság 5, 2 and 4 to vertices 2, 3 and 5, and 3 is chosen. Through 3,
// vertex 2 gets 2+2=4 and vertex 4 gets 2+5=7. Vertex 5 would get 2+9=11, which is not below 4, so
// no question is asked for it. Choosing 2 beats 5 on the tie at 4, then 4 drops to 4+1=5. After
// that 5 and 4 are chosen with no change. Each reveal is the position after the question.
TEST(DijkstraQuestions, NextChosenAndNewDistances)
{
    const auto g = roads();
    walk::Dijkstra dijkstra;
    walk::Recording r = recordFresh(dijkstra, g, 1);
    expectQuestions(
        dijkstra.questions(g, r),
        {{12, 13, "távolság", "Mi lesz Távolság[2] új értéke?", "2 5",
          "Távolság[2] = 5, mert Távolság[1] + Mátrix[1,2] = 0 + 5 = 5, és ez kisebb, mint az eddigi érték (∞)."},
         {17, 18, "távolság", "Mi lesz Távolság[3] új értéke?", "3 2", nullptr},
         {23, 24, "távolság", "Mi lesz Távolság[5] új értéke?", "5 4", nullptr},
         {27, 28, "következő", dijkstraNext, "3",
          "A 3-as szögpont, mert Távolság[3] = 2 a legkisebb a még nem kész szögpontok között."},
         {34, 35, "távolság", "Mi lesz Távolság[2] új értéke?", "2 4",
          "Távolság[2] = 4, mert Távolság[3] + Mátrix[3,2] = 2 + 2 = 4, és ez kisebb, mint az eddigi érték (5)."},
         {40, 41, "távolság", "Mi lesz Távolság[4] új értéke?", "4 7", nullptr},
         {46, 47, "következő", dijkstraNext, "2",
          "A 2-es szögpont, mert Távolság[2] = 4 a legkisebb a még nem kész szögpontok között, és az ugyanekkora "
          "távolságúak közül ennek a legkisebb a sorszáma."},
         {55, 56, "távolság", "Mi lesz Távolság[4] új értéke?", "4 5", nullptr},
         {60, 61, "következő", dijkstraNext, "5", nullptr},
         {70, 71, "következő", dijkstraNext, "4",
          "A 4-es szögpont, mert Távolság[4] = 5 a legkisebb a még nem kész szögpontok között."}});
}

// `q[3]` chooses 3, `q[6]` chooses 2 and `q[4]` lowers Távolság[2] from 5 to 4, with the distances
// written in the comments. Both a wrong value and a wrong vertex get their own hint, and a bare
// vertex is the wrong form.
TEST(DijkstraQuestions, HintsSayWhyAVertexOrValueIsWrong)
{
    const auto g = roads();
    walk::Dijkstra dijkstra;
    walk::Recording r = recordFresh(dijkstra, g, 1);
    const auto q = dijkstra.questions(g, r);
    ASSERT_EQ(q.size(), 10u);
    // Choosing 3: Távolság = 0 5 2 ∞ 4, 1 finished.
    EXPECT_EQ(hintFor(q[3], Answer::vertex(4)),
              QStringLiteral("A 4-es szögpont távolsága még ∞: még nem találtunk hozzá utat."));
    EXPECT_EQ(hintFor(q[3], Answer::vertex(1)), QStringLiteral("Az 1-es szögpont már kész: a távolsága végleges."));
    // Choosing 2: Távolság = 0 4 2 7 4, 1 and 3 finished.
    EXPECT_EQ(hintFor(q[6], Answer::vertex(4)), QStringLiteral("A 4-es szögpont távolsága (Távolság[4] = 7) nem a "
                                                               "legkisebb a még nem kész szögpontok között."));
    EXPECT_EQ(hintFor(q[6], Answer::vertex(5)),
              QStringLiteral("Az 5-ös szögpont távolsága (Távolság[5] = 4) a legkisebb, de ugyanekkora egy kisebb "
                             "sorszámú szögpontnak is, és ilyenkor a kisebb sorszámút választjuk."));
    // Távolság[2] from 5 to 4.
    EXPECT_EQ(hintFor(q[4], Answer::vertexValue(2, 5)), QStringLiteral("A megadott 5 nem jó: Távolság[2] új értéke "
                                                                       "Távolság[3] + Mátrix[3,2], a mostani "
                                                                       "értékekből."));
    EXPECT_EQ(hintFor(q[4], Answer::vertexValue(4, 4)), QStringLiteral("Most Távolság[2] változik, nem Távolság[4]."));
    EXPECT_EQ(hintFor(q[4], Answer::vertex(2)), QStringLiteral("Most egy szögpont új értékét kell megadni."));
}

// Floyd-Warshall uses no start, so 0 is passed. For k = 1 it gives D[3,2]=2+4=6, D[4,2]=1+4=5 and
// D[4,3]=1+7=8. For k = 2 it gives D[1,3]=4+1=5 and D[4,3]=5+1=6. For k = 3 it gives D[2,1]=1+2=3.
// There is nothing for k = 4, since no edge enters 4. Answers read row, column, value.
TEST(FloydQuestions, NewValuesOfD)
{
    const auto g = matrixGraph();
    walk::FloydWarshall floyd;
    walk::Recording r = recordFresh(floyd, g, 0);
    expectQuestions(floyd.questions(g, r),
                    {{2, 3, "új érték", "Mi lesz D[3,2] új értéke (k = 1)?", "3 2 6",
                      "D[3,2] = 6, mert D[3,1] + D[1,2] = 2 + 4 = 6, és ez kisebb, mint az eddigi érték (∞)."},
                     {5, 6, "új érték", "Mi lesz D[4,2] új értéke (k = 1)?", "4 2 5", nullptr},
                     {8, 9, "új érték", "Mi lesz D[4,3] új értéke (k = 1)?", "4 3 8", nullptr},
                     {12, 13, "új érték", "Mi lesz D[1,3] új értéke (k = 2)?", "1 3 5",
                      "D[1,3] = 5, mert D[1,2] + D[2,3] = 4 + 1 = 5, és ez kisebb, mint az eddigi érték (7)."},
                     {15, 16, "új érték", "Mi lesz D[4,3] új értéke (k = 2)?", "4 3 6",
                      "D[4,3] = 6, mert D[4,2] + D[2,3] = 5 + 1 = 6, és ez kisebb, mint az eddigi érték (8)."},
                     {19, 20, "új érték", "Mi lesz D[2,1] új értéke (k = 3)?", "2 1 3", nullptr}});
    // The questions are derived again to index the hints. `q[3]` is D[1,3] at k = 2: the old value
    // 7 gets the value hint, and cell 1,2 gets the which-cell hint.
    const auto q = floyd.questions(g, r);
    EXPECT_EQ(hintFor(q[3], Answer::cellValue(1, 3, 7)),
              QStringLiteral("A megadott 7 nem jó: D[1,3] új értéke D[1,2] + D[2,3], a mátrix mostani értékeiből."));
    EXPECT_EQ(hintFor(q[3], Answer::cellValue(1, 2, 5)), QStringLiteral("Most D[1,3] változik, nem D[1,2]."));
}

// A negative edge is written in brackets in the sum.
TEST(FloydQuestions, NegativeEdgeInTheSum)
{
    // Vertex 1 has no edge in and 3 has no edge out, so only k = 2 lowers a cell: D[1,3] = 4 +
    // (-3) = 1. That is exactly one question.
    const auto g = makeGraph(3, true, {{1, 2, 4}, {2, 3, -3}}, true);
    walk::FloydWarshall floyd;
    walk::Recording r = recordFresh(floyd, g, 0);
    const auto q = floyd.questions(g, r);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].why,
              QStringLiteral(
                  "D[1,3] = 1, mert D[1,2] + D[2,3] = 4 + (-3) = 1, és ez kisebb, mint az eddigi érték (∞)."));
}

// Deriving the questions and the hand run leaves the recording where it was.
TEST(Questions, KeepTheRecordingPosition)
{
    // All four walks run on `roads()`; Floyd-Warshall ignores the start 1. Each must yield
    // questions and a hand run. Both read the recording by seeking, so they must return it to the
    // position it had, 7 here.
    const auto g = roads();
    const walk::DepthFirst dfs;
    const walk::BreadthFirst bfs;
    const walk::Dijkstra dijkstra;
    const walk::FloydWarshall floyd;
    for (const walk::Walk* w : std::initializer_list<const walk::Walk*>{&dfs, &bfs, &dijkstra, &floyd}) {
        walk::Recording r = recordFresh(*w, g, 1);
        r.seek(7);
        EXPECT_FALSE(w->questions(g, r).empty());
        EXPECT_FALSE(w->practice(g, r).empty());
        EXPECT_EQ(r.position(), 7);
    }
}

namespace {

// `right` sets the form in which the typed text is read, and its vertex or cell fills in a lone
// value. `message` only has to be contained in the error's message.
struct TypedCase {
    const char* name;
    Answer right;
    const char* typed;
    std::optional<Answer> read; // none: refused
    const char* message;        // a part of the refusal's message
};

// Without this, googletest would print each parameter as raw bytes in failure output; the case
// name is printed instead.
void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedAnswer : public ::testing::TestWithParam<TypedCase> {};

} // namespace

// Reading needs only the right answer's form and `vertexCount`. The count gives the 1 to 6 range
// against which typed vertices and cell indices are checked.
TEST_P(TypedAnswer, ReadOrRefused)
{
    const TypedCase& c = GetParam();
    walk::Question q;
    q.answer = c.right;
    q.vertexCount = 6;
    if (c.read) {
        EXPECT_EQ(walk::readAnswer(q, QString::fromUtf8(c.typed)), *c.read);
        return;
    }
    // A refusal is a thrown `toolkit::Error`. A text that is read where a refusal was expected
    // fails the test through `ADD_FAILURE`.
    try {
        walk::readAnswer(q, QString::fromUtf8(c.typed));
        ADD_FAILURE() << "read";
    } catch (const toolkit::Error& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
    }
}

// A lone number replaces only the value: 130 keeps vertex 5, and 9 keeps cell 2 4. Typed vertex
// sets keep their order and extra members. Both `-` and an empty text read as the empty set. Cells
// are split by `;` or `,`, and a cell shorter than three numbers is refused. The case name also
// names each instance.
INSTANTIATE_TEST_SUITE_P(
    Questions, TypedAnswer,
    ::testing::Values(
        TypedCase{"Vertex", Answer::vertex(4), " 3 ", Answer::vertex(3), ""},
        TypedCase{"VertexNotOfTheGraph", Answer::vertex(4), "7", std::nullopt,
                  "A 7 nem szögpontja a gráfnak: a szögpontok számai 1 és 6 között vannak."},
        TypedCase{"VertexZero", Answer::vertex(4), "0", std::nullopt, "A 0 nem szögpontja"},
        TypedCase{"VertexNotANumber", Answer::vertex(4), "négy", std::nullopt, "Egy szögpont számát írja be"},
        TypedCase{"TwoVertices", Answer::vertex(4), "4 5", std::nullopt, "Egy szögpont számát írja be"},
        TypedCase{"Vertices", Answer::vertices({2, 5}), "5, 2 3", Answer::vertices({5, 2, 3}), ""},
        TypedCase{"NoVertex", Answer::vertices({2}), " - ", Answer::vertices({}), ""},
        TypedCase{"NothingTyped", Answer::vertices({2}), "", Answer::vertices({}), ""},
        TypedCase{"VerticesWithALetter", Answer::vertices({2}), "2 x", std::nullopt, "szóközzel elválasztva"},
        TypedCase{"ValueAlone", Answer::vertexValue(5, 120), "130", Answer::vertexValue(5, 130), ""},
        TypedCase{"VertexAndValue", Answer::vertexValue(5, 120), "4 -7", Answer::vertexValue(4, -7), ""},
        TypedCase{"ValueNotANumber", Answer::vertexValue(5, 120), "∞", std::nullopt,
                  "(vagy a szögpontot és az értéket: 5 120)"},
        TypedCase{"CellValueAlone", Answer::cellValue(2, 4, 7), "9", Answer::cellValue(2, 4, 9), ""},
        TypedCase{"CellAndValue", Answer::cellValue(2, 4, 7), "1 4 9", Answer::cellValue(1, 4, 9), ""},
        TypedCase{"CellTwoNumbers", Answer::cellValue(2, 4, 7), "2 4", std::nullopt,
                  "(vagy a cellát és az értéket: 2 4 7)"},
        TypedCase{"Cells", Answer::cellValues({}), "1 3 7; 2 4 9", Answer::cellValues({{1, 3, 7}, {2, 4, 9}}), ""},
        TypedCase{"NoCell", Answer::cellValues({{1, 3, 7}}), "-", Answer::cellValues({}), ""},
        TypedCase{"CellOutside", Answer::cellValues({}), "1 8 7", std::nullopt, "A 8 nem szögpontja"},
        TypedCase{"CellShort", Answer::cellValues({}), "1 3 7, 2 4", std::nullopt, "sor, oszlop és érték szerint"}),
    [](const auto& info) { return std::string(info.param.name); });

// The answers as the command line prints them, and sets compared as sets.
TEST(AnswerText, AsPrintedAndCompared)
{
    // The empty vertex set and the empty cell list both print as `-`. Cells are joined by a comma
    // and a space, and a vertex with a value prints as two numbers.
    EXPECT_EQ(Answer::vertex(4).text(), QStringLiteral("4"));
    EXPECT_EQ(Answer::vertices({2, 5}).text(), QStringLiteral("2 5"));
    EXPECT_EQ(Answer::vertices({}).text(), QStringLiteral("-"));
    EXPECT_EQ(Answer::vertexValue(5, 120).text(), QStringLiteral("5 120"));
    EXPECT_EQ(Answer::cellValue(2, 4, -7).text(), QStringLiteral("2 4 -7"));
    EXPECT_EQ(Answer::cellValues({{1, 3, 7}, {2, 4, 9}}).text(), QStringLiteral("1 3 7, 2 4 9"));
    EXPECT_EQ(Answer::cellValues({}).text(), QStringLiteral("-"));

    // `matches` ignores the order of sets but not their size or values. A single vertex never
    // matches a set holding that same vertex.
    EXPECT_TRUE(Answer::vertices({2, 5}).matches(Answer::vertices({5, 2})));
    EXPECT_FALSE(Answer::vertices({2, 5}).matches(Answer::vertices({2})));
    EXPECT_TRUE(Answer::cellValues({{1, 3, 7}, {2, 4, 9}}).matches(Answer::cellValues({{2, 4, 9}, {1, 3, 7}})));
    EXPECT_FALSE(Answer::cellValues({{1, 3, 7}}).matches(Answer::cellValues({{1, 3, 8}})));
    EXPECT_FALSE(Answer::vertex(4).matches(Answer::vertices({4})));
    EXPECT_FALSE(Answer::vertexValue(5, 120).matches(Answer::vertexValue(5, 121)));
}
