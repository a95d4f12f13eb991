#pragma once
// The questions of one run as a walkthrough window asks them ("Kérdések"): each is asked at most
// once, however the student steps back and forth; a wrong answer may be tried again until the
// tries run out (1 to 3, 2 unless set), then the right answer is shown with its explanation; the
// questions that a jump, a play or the end button passes over count as skipped; the score says
// how many were answered right. The window shows the tracker's texts and goes where it says.
#include "walk/questions.h"

#include <optional>
#include <vector>

namespace walk {

class QuestionTracker {
public:
    static constexpr int fewestTries = 1;
    static constexpr int mostTries = 3;
    static constexpr int defaultTries = 2;

    enum class State { Pending, Asking, Right, Wrong, Skipped };

    explicit QuestionTracker(std::vector<Question> questions = {}, int tries = defaultTries);

    const std::vector<Question>& questions() const { return questions_; }
    State state(int index) const { return states_.at(std::size_t(index)); }

    // Tries for each question, clamped to 1..3; a question being asked keeps the wrong answers
    // it has had.
    int tries() const { return tries_; }
    void setTries(int tries);

    // The question to ask at this position (when stepping forward reaches it, or forward is
    // pressed on it): the first one there not asked yet; none when there is none.
    std::optional<int> dueAt(int position) const;
    // Asks it: it is not due again. Any question still being asked counts as skipped.
    const Question& ask(int index);
    // The question being asked; none between questions.
    const Question* asking() const;
    // Tries left for the question being asked.
    int triesLeft() const;
    // Checks the answer to the question being asked. A right answer, or the last wrong one, ends
    // the question and shows its reveal position; an earlier wrong one keeps it.
    Verdict answer(const Answer& given);
    // The window went from one position to another without asking (a jump, play, the end
    // button, a step back): every question due at a position from `from` up to but not
    // including `to` counts as skipped, and so does a question being asked.
    void moved(int from, int to);

    int rightCount() const;
    int wrongCount() const;
    int skippedCount() const;
    // "Helyes: 3 / 4", with the skipped ones when there are any: "Helyes: 3 / 4 (kihagyva: 2)".
    QString score() const;

private:
    int count(State state) const;

    std::vector<Question> questions_;
    std::vector<State> states_;
    int tries_ = defaultTries;
    int asking_ = -1;
    int wrongTries_ = 0;
};

} // namespace walk
