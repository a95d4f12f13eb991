#pragma once
// Where a student gives an answer: a line to type it in (a vertex number, "2 5", "5 120",
// "2 4 7"), or several lines for the cells of a round of Floyd-Warshall, and a "Kész" button.
// Enter (Ctrl+Enter in the several lines) sends it, as the button does. A press on a vertex of the
// graph answers a one-vertex question at once, adds the vertex to the typed ones (or takes it
// away) when several are asked, and starts the typed text when a vertex and a value are asked.
#include "walk/questions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>

namespace viewer {

class AnswerBox : public QWidget {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget* parent = nullptr);

    QLineEdit* line;       // one answer a line
    QPlainTextEdit* cells; // the cells of a round, one "i j érték" a line
    QPushButton* doneButton;

    // Asks for an answer to this question (a copy is kept); none clears the box and disables it.
    // With `wholeValue` an answer of a vertex and a value must name the vertex too.
    void setQuestion(const walk::Question* question, bool wholeValue = false);
    bool asking() const { return question_.has_value(); }

    // A press on a vertex; returns whether the box took it (it asks something).
    bool vertexPressed(int vertex);
    // Reads what is typed and sends it: answered(), or refused() with why it cannot be read.
    void send();

signals:
    void answered(const walk::Answer& answer);
    void refused(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString typed() const;

    std::optional<walk::Question> question_;
    bool wholeValue_ = false;
};

} // namespace viewer
