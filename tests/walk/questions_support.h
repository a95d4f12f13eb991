#pragma once
// Small graphs whose questions are worked out by hand in the tests, and what the tests compare.
#include "walk/questions.h"
#include "walk_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace questions_support {

using walk_support::makeGraph;

// Undirected: 1 - 2, 1 - 5, 2 - 3, 2 - 4. Depth-first from 1 visits 1 2 3 4 5, going back from 3
// to 2 and from 4 through 2 to 1; breadth-first from 1 takes 1 2 5 3 4.
inline ::graph::Graph branches()
{
    return makeGraph(5, false, {{1, 2}, {1, 5}, {2, 3}, {2, 4}});
}

// Directed, weighted: 1 -> 2 (5), 1 -> 3 (2), 1 -> 5 (4), 3 -> 2 (2), 3 -> 4 (5), 3 -> 5 (9),
// 2 -> 4 (1). Dijkstra from 1 finishes 1, 3, 2 (a tie with 5 at 4), 5, 4; Távolság[2] improves
// from 5 to 4 and Távolság[4] from 7 to 5.
inline ::graph::Graph roads()
{
    return makeGraph(5, true, {{1, 2, 5}, {1, 3, 2}, {1, 5, 4}, {3, 2, 2}, {3, 4, 5}, {3, 5, 9}, {2, 4, 1}}, true);
}

// Directed, weighted: 1 -> 2 (4), 1 -> 3 (7), 2 -> 3 (1), 3 -> 1 (2), 4 -> 1 (1). Floyd-Warshall
// updates D[3,2], D[4,2], D[4,3] at k = 1, D[1,3], D[4,3] at k = 2, D[2,1] at k = 3, nothing at
// k = 4.
inline ::graph::Graph matrixGraph()
{
    return makeGraph(4, true, {{1, 2, 4}, {1, 3, 7}, {2, 3, 1}, {3, 1, 2}, {4, 1, 1}}, true);
}

// What a question should be: its position and reveal position, kind, text, answer, why.
struct Expected {
    int position;
    int reveal;
    const char* kind;
    const char* text;
    const char* answer;
    const char* why;
};

inline void expectQuestions(const std::vector<walk::Question>& actual, const std::vector<Expected>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("question " + std::to_string(k + 1));
        const walk::Question& q = actual[k];
        const Expected& e = expected[k];
        EXPECT_EQ(q.position, e.position);
        EXPECT_EQ(q.pause(), e.position + 1);
        EXPECT_EQ(q.revealPosition, e.reveal);
        EXPECT_EQ(q.kind, QString::fromUtf8(e.kind));
        if (e.text) {
            EXPECT_EQ(q.text, QString::fromUtf8(e.text));
        }
        EXPECT_EQ(q.answer.text(), QString::fromUtf8(e.answer));
        if (e.why) {
            EXPECT_EQ(q.why, QString::fromUtf8(e.why));
        }
        EXPECT_TRUE(walk::check(q, q.answer).right);
    }
}

// The hint for a wrong answer to a question: it must be wrong.
inline QString hintFor(const walk::Question& q, const walk::Answer& given)
{
    const walk::Check c = walk::check(q, given);
    EXPECT_FALSE(c.right) << given.text().toStdString();
    return c.hint;
}

} // namespace questions_support
