#pragma once
// The panel of a walkthrough window's student modes: in "Kérdések" it asks the question of a
// pause, keeps the score "Helyes: a / b" in view and holds the number of tries; in "Gyakorlás"
// it asks for the next action of the hand run, says how far the run is and ends it early on
// request. Both show the verdict on the answer: the praise or what was wrong, and the
// explanation of the right answer.
#include "viewer/answerbox.h"
#include "walk/questions.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace viewer {

class StudyPanel : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Questions, Practice };
    StudyPanel(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }

    QLabel* statusLabel;                 // the score, or how far the hand run is
    QSpinBox* triesBox = nullptr;        // Questions: tries for a question, 1 to 3
    QLabel* questionLabel;               // what is asked, or what to do to begin
    AnswerBox* answerBox;                // the answer
    QLabel* feedbackLabel;               // the verdict on the last answer
    QLabel* explanationLabel;            // why the right answer is right
    QPushButton* finishButton = nullptr; // Practice: ends the hand run here

    void setStatus(const QString& text);
    // Asks: the text and, for a question, the tries left; the verdict of the answer before stays
    // unless `fresh` is set.
    void ask(const walk::Question& question, const QString& text, bool fresh);
    // Nothing asked: says what to do.
    void idle(const QString& text);
    // The verdict on an answer; a question that is tried again stays asked.
    void showVerdict(const walk::Verdict& verdict);
    // An answer that could not be read: why, the question stays.
    void showRefused(const QString& message);

private:
    void setFeedback(const QString& text, bool right);

    Mode mode_;
};

} // namespace viewer
