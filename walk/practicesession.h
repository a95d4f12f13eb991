#pragma once
// A hand run ("Gyakorlás"): the student performs the recorded run action by action (the steps of
// Walk::practice). Each action is compared with the run: a right one is praised, a wrong one is
// marked wrong and the right one shown; either way the run goes on from the right state, the
// recording position the session names. At the end: a summary ("12 lépésből 10 helyes; az első
// hiba a 4. lépésnél"), the list of mistakes, and the text of the result file.
#include "walk/questions.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

namespace walk {

class PracticeSession {
public:
    // One action of the student, as compared.
    struct Action {
        Answer given;
        bool right = false;
        QString hint; // for a wrong one: what was chosen and why it is not it
    };
    // What the result file names besides the actions.
    struct Header {
        QString graph;     // the graph, as the window names it
        QString algorithm; // the walkthrough's name
        int start = 0;     // the start vertex; 0 for an algorithm without one
        QDateTime when;
    };

    explicit PracticeSession(std::vector<Question> steps = {});

    const std::vector<Question>& steps() const { return steps_; }
    int stepCount() const { return int(steps_.size()); }
    // The actions performed so far, one per step from the first.
    const std::vector<Action>& actions() const { return actions_; }
    bool finished() const { return actions_.size() >= steps_.size(); }
    // The step the student performs now; none once finished.
    const Question* step() const;
    // The recording position to show: where the current step is performed; after the last step,
    // what it leads to; 0 without steps.
    int position() const;

    // Compares the student's action with the current step's and goes on to the next step.
    // Nothing happens once finished (the verdict then only names the position).
    Verdict act(const Answer& given);

    int rightCount() const;
    int mistakeCount() const;
    // The number (from 1) of the first wrong action; none without one.
    std::optional<int> firstMistake() const;

    // "12 lépésből 10 helyes; az első hiba a 4. lépésnél." and its variants (no mistake, not
    // finished, no step at all).
    QString summary() const;
    // One line per wrong action: its number, its kind, the action given, the right one, why.
    QStringList mistakes() const;
    // The result file: UTF-8 text with LF line ends: what was practised (graph, algorithm, start,
    // date), the summary, then a tab-separated line per action performed: its number, "helyes" or
    // "hibás", its kind, the action given, the right one, and for a wrong one the explanation.
    QByteArray resultFile(const Header& header) const;

private:
    std::vector<Question> steps_;
    std::vector<Action> actions_;
};

} // namespace walk
