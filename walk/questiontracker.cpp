/*
 * Keeps one state per question, starting at Pending. dueAt() finds a pending question at a
 * position, ask() marks it Asking, and answer() checks replies against tries_ until the question
 * ends as Right or Wrong. moved() marks the questions a jump passes over as Skipped. Only one
 * question is asked at a time (asking_), wrongTries_ counts the wrong replies to it, and the
 * counts and score() are read from the states.
 */
#include "walk/questiontracker.h"

#include <algorithm>

namespace walk {

namespace {

namespace texts {
//: Praise for a right answer to a question.
constexpr QuestionText right{"walk::questionTracker", QT_TRANSLATE_NOOP("walk::questionTracker", "Helyes!")};
//: %1: why the answer is wrong; %n: the tries left.
constexpr QuestionText tryAgain{"walk::questionTracker",
                                QT_TRANSLATE_N_NOOP("walk::questionTracker",
                                                    "Nem jó. %1 Próbálja újra: még %n lehetősége van.")};
//: %1: why the answer is wrong (no try is left; the right answer is shown).
constexpr QuestionText wrong{"walk::questionTracker", QT_TRANSLATE_NOOP("walk::questionTracker", "Nem jó. %1")};
//: The score of the questions: %1 answered right of %2 answered.
constexpr QuestionText score{"walk::questionTracker", QT_TRANSLATE_NOOP("walk::questionTracker", "Helyes: %1 / %2")};
//: The score of the questions: %1 answered right of %2 answered, %3 skipped.
constexpr QuestionText scoreSkipped{"walk::questionTracker",
                                    QT_TRANSLATE_NOOP("walk::questionTracker", "Helyes: %1 / %2 (kihagyva: %3)")};
} // namespace texts

} // namespace

// states_ is sized from questions_, which is declared before it in the class and so is built
// first.
QuestionTracker::QuestionTracker(std::vector<Question> questions, int tries)
    : questions_(std::move(questions)), states_(questions_.size(), State::Pending)
{
    setTries(tries);
}

void QuestionTracker::setTries(int tries)
{
    // Values out of range are pulled in: 0 becomes 1 and 5 becomes 3.
    tries_ = std::clamp(tries, fewestTries, mostTries);
}

std::optional<int> QuestionTracker::dueAt(int position) const
{
    // Only Pending questions are due; asked, answered and skipped ones never come back.
    for (std::size_t k = 0; k < questions_.size(); ++k)
        if (questions_[k].position == position && states_[k] == State::Pending)
            return int(k);
    return std::nullopt;
}

const Question& QuestionTracker::ask(int index)
{
    // Moving on to another question abandons the one being asked. Asking the same index again
    // keeps it Asking and only resets its wrong tries.
    if (asking_ >= 0 && asking_ != index)
        states_[std::size_t(asking_)] = State::Skipped;
    states_.at(std::size_t(index)) = State::Asking;
    asking_ = index;
    wrongTries_ = 0;
    return questions_[std::size_t(index)];
}

const Question* QuestionTracker::asking() const
{
    return asking_ >= 0 ? &questions_[std::size_t(asking_)] : nullptr;
}

int QuestionTracker::triesLeft() const
{
    // Held at 0 because setTries() may lower tries_ below the number of wrong answers already
    // given.
    return asking_ >= 0 ? std::max(0, tries_ - wrongTries_) : 0;
}

Verdict QuestionTracker::answer(const Answer& given)
{
    const Question* question = asking();
    if (!question)
        return {};
    const Check result = check(*question, given);
    const std::size_t index = std::size_t(asking_);
    if (result.right) {
        states_[index] = State::Right;
        asking_ = -1;
        return {Verdict::Outcome::Right, texts::right.toString(), question->why, question->revealPosition};
    }
    ++wrongTries_;
    // With 2 tries, the first wrong answer leaves 1 and stays at the question's position; the
    // second one reveals the answer.
    if (wrongTries_ < tries_)
        return {Verdict::Outcome::TryAgain,
                texts::tryAgain.count(tries_ - wrongTries_, result.hint),
                {},
                question->position};
    states_[index] = State::Wrong;
    asking_ = -1;
    return {Verdict::Outcome::Revealed, texts::wrong.arg(result.hint), question->why, question->revealPosition};
}

void QuestionTracker::moved(int from, int to)
{
    if (asking_ >= 0) {
        states_[std::size_t(asking_)] = State::Skipped;
        asking_ = -1;
    }
    // The range is half-open, so moving from 3 to 7 skips questions at 3 to 6. A step back, where
    // from is above to, skips none but the question being asked.
    for (std::size_t k = 0; k < questions_.size(); ++k)
        if (states_[k] == State::Pending && questions_[k].position >= from && questions_[k].position < to)
            states_[k] = State::Skipped;
}

int QuestionTracker::count(State state) const
{
    return int(std::count(states_.begin(), states_.end(), state));
}

int QuestionTracker::rightCount() const
{
    return count(State::Right);
}

int QuestionTracker::wrongCount() const
{
    return count(State::Wrong);
}

int QuestionTracker::skippedCount() const
{
    return count(State::Skipped);
}

QString QuestionTracker::score() const
{
    const int right = rightCount();
    // Answered counts right and wrong questions only; pending, asking and skipped ones are left
    // out of it.
    const int answered = right + wrongCount();
    const int skipped = skippedCount();
    return skipped > 0 ? texts::scoreSkipped.arg(right, answered, skipped) : texts::score.arg(right, answered);
}

} // namespace walk
