// The questions and hand runs on random graphs, checked against independent readings of the run:
// the visiting order from the printed trace (depth-first: the output; breadth-first: the queue;
// Dijkstra: the chosen vertices), and the Boost Graph Library's distances for Dijkstra and
// Floyd-Warshall. Every right answer checks right, every other vertex wrong with a hint naming it.
#include "boost_oracle.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/hungarian.h"
#include "walk/shortest.h"
#include "walk/trace.h"
#include "walk_support.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <random>

using walk::Answer;
using walk::Question;
using walk_support::recordFresh;

namespace {

// The fields of the printed trace's pause lines (the result lines left out).
std::vector<QStringList> traceFields(const walk::Walk& w, walk::Recording& r)
{
    std::vector<QStringList> lines;
    const QStringList all = QString::fromUtf8(walk::trace(w, r)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < r.pauseCount(); ++k)
        lines.push_back(all.at(k).split(QLatin1Char('\t')));
    return lines;
}

// The numbers in a text, in order ("1 | 2 | 3 V" gives 1 2 3).
std::vector<int> numbersIn(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& token : text.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
        numbers.push_back(token.toInt());
    return numbers;
}

std::vector<int> answersOf(const std::vector<Question>& questions, const QString& kind)
{
    std::vector<int> answers;
    for (const Question& q : questions)
        if (q.kind == kind)
            for (int v : q.answer.vertices())
                answers.push_back(v);
    return answers;
}

// What holds for every question of a run: in order of their pauses, asked before they are shown,
// the right answer checks right; any other vertex checks wrong with a hint that names it.
void expectSound(const std::vector<Question>& questions, const walk::Recording& r, int n)
{
    int last = 0;
    for (const Question& q : questions) {
        EXPECT_GE(q.position, last);
        last = q.position;
        EXPECT_LT(q.position, q.revealPosition);
        EXPECT_LE(q.revealPosition, r.endPosition());
        EXPECT_FALSE(q.text.isEmpty());
        EXPECT_FALSE(q.why.isEmpty());
        EXPECT_TRUE(walk::check(q, q.answer).right);
        if (q.answer.form() != Answer::Form::Vertex)
            continue;
        for (int v = 0; v <= n + 1; ++v) {
            if (v == q.answer.vertex())
                continue;
            const walk::Check c = walk::check(q, Answer::vertex(v));
            EXPECT_FALSE(c.right);
            EXPECT_TRUE(c.hint.contains(v >= 1 && v <= n ? walk::sentenceCase(walk::numbered(v))
                                                         : walk::sentenceCase(walk::theNumber(v))))
                << c.hint.toStdString();
        }
        EXPECT_TRUE(q.why.startsWith(walk::sentenceCase(walk::numbered(q.answer.vertex())))) << q.why.toStdString();
    }
}

} // namespace

TEST(QuestionsOnRandomGraphs, DepthFirstFollowsTheOutput)
{
    std::mt19937 rng(20);
    const walk::DepthFirst dfs;
    for (int round = 0; round < 60; ++round) {
        const graph::Graph g = walk_support::randomGraph(rng, 12);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        walk::Recording r = recordFresh(dfs, g, s);
        const auto lines = traceFields(dfs, r);
        std::vector<int> order = numbersIn(lines.back().at(6));
        ASSERT_EQ(order.front(), s);
        order.erase(order.begin());

        const auto questions = dfs.questions(g, r);
        EXPECT_EQ(answersOf(questions, walk::kinds::next), order);
        expectSound(questions, r, g.count);
        for (const Question& q : questions) {
            // Asked at the line after a write; shown when the call on the answer begins.
            EXPECT_EQ(lines.at(std::size_t(q.position)).at(1), QStringLiteral("5"));
            const QStringList& shown = lines.at(std::size_t(q.revealPosition));
            EXPECT_EQ(shown.at(1), QStringLiteral("3"));
            EXPECT_TRUE(shown.at(3).endsWith(QStringLiteral("(%1) i:0").arg(q.answer.vertex())));
        }
        const auto steps = dfs.practice(g, r);
        EXPECT_EQ(answersOf(steps, walk::kinds::next), order);
        expectSound(steps, r, g.count);
    }
}

TEST(QuestionsOnRandomGraphs, BreadthFirstFollowsTheQueue)
{
    std::mt19937 rng(21);
    const walk::BreadthFirst bfs;
    for (int round = 0; round < 60; ++round) {
        const graph::Graph g = walk_support::randomGraph(rng, 12);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        walk::Recording r = recordFresh(bfs, g, s);
        const auto lines = traceFields(bfs, r);
        std::vector<int> order = numbersIn(lines.back().at(3));
        ASSERT_EQ(order.front(), s);
        order.erase(order.begin());

        const auto questions = bfs.questions(g, r);
        EXPECT_EQ(answersOf(questions, walk::kinds::next), order);
        EXPECT_EQ(answersOf(questions, walk::kinds::enqueued), order);
        // One `sorba` per vertex taken, each vertex of the queue taken once.
        EXPECT_EQ(std::count_if(questions.begin(), questions.end(),
                                [](const Question& q) { return q.kind == walk::kinds::enqueued; }),
                  qsizetype(order.size() + 1));
        expectSound(questions, r, g.count);
        const auto steps = bfs.practice(g, r);
        EXPECT_EQ(answersOf(steps, walk::kinds::next), order);
        expectSound(steps, r, g.count);
    }
}

TEST(QuestionsOnRandomGraphs, DijkstraAgainstBoost)
{
    std::mt19937 rng(22);
    const walk::Dijkstra dijkstra;
    for (int round = 0; round < 60; ++round) {
        const graph::Graph g = walk_support::shortestPathGraph(rng, 10, 1, 30);
        const int s = std::uniform_int_distribution<int>(1, g.count)(rng);
        SCOPED_TRACE("round " + std::to_string(round));
        walk::Recording r = recordFresh(dijkstra, g, s);
        const auto expected = oracle::dijkstra(g, s);
        const auto lines = traceFields(dijkstra, r);
        std::vector<int> chosen = numbersIn(lines.back().at(6));
        ASSERT_EQ(chosen.front(), s);
        chosen.erase(chosen.begin());

        const auto questions = dijkstra.questions(g, r);
        EXPECT_EQ(answersOf(questions, walk::kinds::next), chosen);
        // Each chosen vertex's distance, as the explanation gives it, is final; they never drop.
        std::int64_t before = 0;
        std::map<int, std::int64_t> lastValue;
        for (const Question& q : questions)
            if (q.kind == walk::kinds::next) {
                const std::int64_t d = expected.at(std::size_t(q.answer.vertex()));
                EXPECT_TRUE(q.why.contains(QStringLiteral("Távolság[%1] = %2 ").arg(q.answer.vertex()).arg(d)))
                    << q.why.toStdString();
                EXPECT_GE(d, before);
                before = d;
            } else {
                ASSERT_EQ(q.kind, walk::kinds::distance);
                const int v = q.answer.vertex();
                if (lastValue.count(v)) {
                    EXPECT_LT(q.answer.value(), lastValue[v]);
                }
                lastValue[v] = q.answer.value();
            }
        // The last improvement of every vertex reached is its distance.
        for (int v = 1; v <= g.count; ++v)
            if (v != s && expected.at(std::size_t(v)) != oracle::none) {
                EXPECT_EQ(lastValue.at(v), expected.at(std::size_t(v))) << "vertex " << v;
            } else {
                EXPECT_FALSE(lastValue.count(v)) << "vertex " << v;
            }
        expectSound(questions, r, g.count);

        // The hand run: the same choices and improvements, in the same order.
        const auto steps = dijkstra.practice(g, r);
        std::vector<QString> asked;
        std::vector<QString> done;
        for (const Question& q : questions)
            asked.push_back(q.kind + q.answer.text());
        for (const Question& q : steps)
            done.push_back(q.kind + q.answer.text());
        EXPECT_EQ(done, asked);
        expectSound(steps, r, g.count);
    }
}

TEST(QuestionsOnRandomGraphs, FloydWarshallAgainstBoost)
{
    std::mt19937 rng(23);
    const walk::FloydWarshall floyd;
    int checked = 0;
    for (int round = 0; round < 80; ++round) {
        const graph::Graph g = walk_support::shortestPathGraph(rng, 8, -3, 20);
        const auto expected = oracle::floyd(g);
        SCOPED_TRACE("round " + std::to_string(round));
        walk::Recording r = recordFresh(floyd, g, 0);
        const auto questions = floyd.questions(g, r);
        const auto steps = floyd.practice(g, r);
        expectSound(questions, r, g.count);
        // The hand run's rounds hold the same updates, round by round.
        std::vector<Answer::Cell> updates;
        for (const Question& q : questions)
            updates.push_back(q.answer.cell());
        std::vector<Answer::Cell> inRounds;
        for (const Question& q : steps)
            inRounds.insert(inRounds.end(), q.answer.cells().begin(), q.answer.cells().end());
        EXPECT_EQ(inRounds, updates);
        if (!expected)
            continue; // a negative cycle: no distances to compare
        ++checked;
        EXPECT_EQ(int(steps.size()), g.count);
        // Every update lowers its cell; the last one of a cell is its distance; a cell never
        // updated keeps the value it starts with.
        std::map<std::pair<int, int>, std::int64_t> last;
        for (const Answer::Cell& c : updates) {
            const auto key = std::make_pair(c.i, c.j);
            if (last.count(key)) {
                EXPECT_LT(c.value, last[key]);
            }
            last[key] = c.value;
        }
        for (int i = 1; i <= g.count; ++i)
            for (int j = 1; j <= g.count; ++j) {
                const std::int64_t d = (*expected)[std::size_t(i)][std::size_t(j)];
                const auto found = last.find({i, j});
                if (found != last.end()) {
                    EXPECT_EQ(found->second, d) << i << "," << j;
                } else {
                    const auto length = walk::edgeLength(g, i, j);
                    const std::int64_t start =
                        i == j ? std::min<std::int64_t>(0, length.value_or(0)) : length.value_or(oracle::none);
                    EXPECT_EQ(start, d) << i << "," << j;
                }
            }
    }
    EXPECT_GT(checked, 40);
}
