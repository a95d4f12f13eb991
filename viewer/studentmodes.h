#pragma once
// The two modes in which a student takes part in a walkthrough, on every walkthrough window:
// "Kérdések", where stepping forward stops at the questions of the run and waits for an answer,
// and "Gyakorlás", where the student performs the run action by action. Two check boxes in the
// controls' panel switch them (one at a time; "Kérdések" and the number of tries are remembered);
// the mode's panel stands in a column at the right of the window while it is on. The questions
// and the hand run come from the walk (walk::Walk::questions, practice); what is asked, answered
// and skipped is kept by walk::QuestionTracker and walk::PracticeSession. The window calls the
// hooks below where it moves, steps forward, starts a run or a vertex is pressed.
#include "viewer/practicesummarydialog.h"
#include "walk/practicesession.h"
#include "walk/questiontracker.h"

#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <optional>

namespace viewer {

class FramePanel;
class StudyPanel;
class WalkFrame;

class StudentModes : public QObject {
    Q_OBJECT

public:
    static constexpr int panelWidth = 300;

    explicit StudentModes(WalkFrame& frame);

    QCheckBox* questionsBox; // "Kérdések"
    QCheckBox* practiceBox;  // "Gyakorlás"
    FramePanel* panel;       // the column of the mode's panel; hidden while no mode is on
    StudyPanel* questionPanel;
    StudyPanel* practicePanel;

    // Puts the check boxes on the controls' panel from `left`; returns where the next control may
    // start.
    int placeCheckBoxes(QWidget* controls, int left, int top, int height);

    bool questioning() const { return questionsBox->isChecked(); }
    // A hand run goes on: the window moves only where it leads.
    bool practising() const;
    // The questions of the run shown; none before the mode needs them.
    const walk::QuestionTracker* tracker() const { return tracker_ ? &*tracker_ : nullptr; }
    // The hand run; none unless "Gyakorlás" is on with a run recorded.
    const walk::PracticeSession* session() const { return session_ ? &*session_ : nullptr; }
    // The summary of the last hand run while it is open.
    PracticeSummaryDialog* summaryDialog() const { return summary_; }

    // The window's hooks. A new run was recorded.
    void runRecorded();
    // The position a new run starts at: the wanted one, or where the hand run begins.
    int startPosition(int wanted) const;
    // The window is about to show another position: a hand run allows only the one it leads to;
    // in "Kérdések" the questions passed over count as skipped. Returns whether the move may go on.
    bool allowMove(int from, int to);
    // "Tovább >" pressed: asks the question due where the window stands; returns whether it did
    // (the window then stays).
    bool askHere();
    // After a step forward: asks the question due where it arrived.
    void steppedForward();
    // A press on a vertex while no pick waits; returns whether an answer took it.
    bool vertexPressed(int vertex);
    // After the window set its controls: a hand run disables moving by hand.
    void adjustControls();
    // The window closes or loads another graph: a hand run is given up.
    void leaveRun();
    // The window loads another graph: the questions, answers and hand run of the run before are
    // forgotten.
    void forgetRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void questionsToggled(bool on);
    void practiceToggled(bool on);
    void readSettings();
    void ensureTracker();
    void askDue(int position);
    void questionAnswered(const walk::Answer& answer);
    void startSession();
    void practiceAnswered(const walk::Answer& answer);
    void askStep(bool fresh);
    void finishPractice();
    void showPanel();
    void updateScore();
    void goAsDriven(int position);
    bool recorded() const;

    WalkFrame& frame_;
    QStackedWidget* stack_;
    std::optional<walk::QuestionTracker> tracker_;
    std::optional<walk::PracticeSession> session_;
    bool sessionOver_ = false; // the hand run was ended (finished, or early)
    bool driving_ = false;     // the window moves where an answer leads
    int widthBefore_ = 0;      // the window's width before the column was added
    int widened_ = 0;          // its width with the column
    QPointer<PracticeSummaryDialog> summary_;
};

} // namespace viewer
