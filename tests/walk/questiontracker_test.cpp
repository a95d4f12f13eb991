// The question tracker as a walkthrough window uses it: a right answer, a wrong one with the try
// limit, a question never asked twice however the student steps, questions passed over by a jump
// counted as skipped, and the score.
#include "questions_support.h"
#include "walk/depthfirst.h"
#include "walk/questiontracker.h"

#include <gtest/gtest.h>

using walk::Answer;
using walk::QuestionTracker;
using Outcome = walk::Verdict::Outcome;
using State = QuestionTracker::State;

namespace {

// The depth-first questions on the branches from 1: asked at positions 2, 8, 15 and 26, shown at
// 6, 13, 24 and 39; the answers 2, 3, 4, 5.
class Tracker : public ::testing::Test {
protected:
    std::vector<walk::Question> questions()
    {
        walk::Recording r = walk_support::recordFresh(dfs, graph, 1);
        return dfs.questions(graph, r);
    }

    const graph::Graph graph = questions_support::branches();
    const walk::DepthFirst dfs;
};

} // namespace

TEST_F(Tracker, RightAnswerShowsTheStep)
{
    QuestionTracker t(questions());
    EXPECT_EQ(t.tries(), 2);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 0 / 0"));
    EXPECT_FALSE(t.dueAt(0));
    ASSERT_EQ(t.dueAt(2), 0);
    const walk::Question& q = t.ask(0);
    EXPECT_EQ(t.asking(), &q);
    EXPECT_EQ(t.state(0), State::Asking);
    EXPECT_EQ(t.triesLeft(), 2);

    const walk::Verdict v = t.answer(Answer::vertex(2));
    EXPECT_EQ(v.outcome, Outcome::Right);
    EXPECT_EQ(v.feedback, QStringLiteral("Helyes!"));
    EXPECT_EQ(v.explanation, q.why);
    EXPECT_EQ(v.position, 6);
    EXPECT_EQ(t.asking(), nullptr);
    EXPECT_EQ(t.state(0), State::Right);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 1 / 1"));
}

TEST_F(Tracker, WrongAnswersUntilTheTriesRunOut)
{
    QuestionTracker t(questions());
    t.ask(0);
    walk::Verdict v = t.answer(Answer::vertex(5));
    EXPECT_EQ(v.outcome, Outcome::TryAgain);
    EXPECT_EQ(v.feedback, QStringLiteral("Nem jó. Az 5-ös szögpontba is vezet él az 1-es szögpontból, de a ciklus "
                                         "egy kisebb sorszámú, még be nem járt szögpontot ér el előbb. Próbálja újra: "
                                         "még 1 lehetősége van."));
    EXPECT_TRUE(v.explanation.isEmpty());
    EXPECT_EQ(v.position, 2);
    EXPECT_EQ(t.triesLeft(), 1);

    v = t.answer(Answer::vertex(3));
    EXPECT_EQ(v.outcome, Outcome::Revealed);
    EXPECT_EQ(v.feedback, QStringLiteral("Nem jó. A 3-as szögpontba a veremben lévő szögpontok egyikéből sem vezet "
                                         "él, ezért most nem kerülhet sorra."));
    EXPECT_EQ(v.explanation, QStringLiteral("A 2-es szögpont, mert ez a legkisebb sorszámú még be nem járt "
                                            "szögpont, amelybe az 1-es szögpontból él vezet."));
    EXPECT_EQ(v.position, 6);
    EXPECT_EQ(t.state(0), State::Wrong);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 0 / 1"));

    // A right answer on the last try counts as right.
    t.ask(1);
    EXPECT_EQ(t.answer(Answer::vertex(4)).outcome, Outcome::TryAgain);
    EXPECT_EQ(t.answer(Answer::vertex(3)).outcome, Outcome::Right);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 1 / 2"));
}

TEST_F(Tracker, TryLimitFromOneToThree)
{
    const struct {
        int asked;
        int tries;
    } cases[] = {{-4, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        QuestionTracker t(questions(), c.asked);
        EXPECT_EQ(t.tries(), c.tries);
        t.ask(0);
        for (int k = 1; k < c.tries; ++k)
            EXPECT_EQ(t.answer(Answer::vertex(4)).outcome, Outcome::TryAgain);
        EXPECT_EQ(t.answer(Answer::vertex(4)).outcome, Outcome::Revealed);
        EXPECT_EQ(t.wrongCount(), 1);
    }
    // Set while a question is asked: the wrong answers it has had still count.
    QuestionTracker t(questions(), 3);
    t.ask(0);
    EXPECT_EQ(t.answer(Answer::vertex(4)).outcome, Outcome::TryAgain);
    t.setTries(1);
    EXPECT_EQ(t.triesLeft(), 0);
    EXPECT_EQ(t.answer(Answer::vertex(4)).outcome, Outcome::Revealed);
}

// Back and forth over answered, revealed and abandoned questions asks none of them again.
TEST_F(Tracker, NeverAsksTwice)
{
    QuestionTracker t(questions());
    t.ask(*t.dueAt(2));
    t.answer(Answer::vertex(2));
    t.moved(6, 0); // back to the start
    EXPECT_FALSE(t.dueAt(2));
    ASSERT_EQ(t.dueAt(8), 1);

    // Asked, then the student steps back before answering: it counts as skipped.
    t.ask(1);
    t.moved(8, 7);
    EXPECT_EQ(t.state(1), State::Skipped);
    EXPECT_EQ(t.asking(), nullptr);
    EXPECT_FALSE(t.dueAt(8));
    EXPECT_EQ(t.dueAt(15), 2);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 1 / 1 (kihagyva: 1)"));

    // An answer with no question asked changes nothing.
    EXPECT_EQ(t.answer(Answer::vertex(4)).feedback, QString());
    EXPECT_EQ(t.rightCount(), 1);
}

// A jump skips the questions it passes over, not the one where it lands; play and the end button
// are jumps of the same kind.
TEST_F(Tracker, JumpsSkipWhatTheyPass)
{
    QuestionTracker t(questions());
    t.moved(0, 15);
    EXPECT_EQ(t.state(0), State::Skipped);
    EXPECT_EQ(t.state(1), State::Skipped);
    EXPECT_EQ(t.dueAt(15), 2);
    t.ask(2);
    t.answer(Answer::vertex(4));
    t.moved(24, 1000); // the end
    EXPECT_EQ(t.state(3), State::Skipped);
    EXPECT_EQ(t.rightCount(), 1);
    EXPECT_EQ(t.skippedCount(), 3);
    EXPECT_EQ(t.score(), QStringLiteral("Helyes: 1 / 1 (kihagyva: 3)"));
    for (int p = 0; p <= 40; ++p)
        EXPECT_FALSE(t.dueAt(p)) << p;
}
