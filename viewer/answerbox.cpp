/*
 * An answer input for a walkthrough question: a one-line edit for most answer forms, a multi-line
 * edit for the CellValues form, and a done button. setQuestion keeps a copy of the question and
 * chooses which edit shows and which placeholder it carries. vertexPressed lets clicks on the
 * drawing fill the line. send reads the typed text with walk::readAnswer and emits answered with
 * the result, or refused with the message of the Error it threw. Return in the line, the button,
 * and Ctrl+Enter in the multi-line edit all lead to send, each wrapped by widgets::guard or
 * widgets::guarded.
 */
#include "viewer/answerbox.h"

#include "toolkit/error.h"
#include "toolkit/uitext.h"
#include "widgets/guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace viewer {

namespace {

namespace texts {
//: The button that sends the answer typed.
constexpr toolkit::UiText done{"viewer::answerBox", QT_TRANSLATE_NOOP("viewer::answerBox", "Kész")};
constexpr toolkit::UiText doneTip{"viewer::answerBox",
                                  QT_TRANSLATE_NOOP("viewer::answerBox", "A válasz elküldése (Enter)")};
constexpr toolkit::UiText cellsTip{
    "viewer::answerBox",
    QT_TRANSLATE_NOOP("viewer::answerBox", "Soronként egy változó cella: sor, oszlop és az új érték, például: 2 4 7 "
                                           "(Ctrl+Enter: elküldés); ha egyik sem változik, írjon kötőjelet (-)")};
constexpr toolkit::UiText vertexPlaceholder{"viewer::answerBox",
                                            QT_TRANSLATE_NOOP("viewer::answerBox",
                                                              "Kattintson a szögpontra, vagy írja be a számát")};
constexpr toolkit::UiText verticesPlaceholder{"viewer::answerBox",
                                              QT_TRANSLATE_NOOP("viewer::answerBox",
                                                                "Kattintson a szögpontokra, vagy írja be a számukat")};
constexpr toolkit::UiText valuePlaceholder{"viewer::answerBox", QT_TRANSLATE_NOOP("viewer::answerBox", "Az új érték")};
constexpr toolkit::UiText vertexValuePlaceholder{"viewer::answerBox",
                                                 QT_TRANSLATE_NOOP("viewer::answerBox",
                                                                   "Szögpont és új érték, például: 5 120")};
constexpr toolkit::UiText cellValuePlaceholder{"viewer::answerBox",
                                               QT_TRANSLATE_NOOP("viewer::answerBox",
                                                                 "Az új érték, vagy sor, oszlop és érték")};
//: The placeholder of the box for the changing cells: one cell a line, as row, column and value.
constexpr toolkit::UiText cellsPlaceholder{"viewer::answerBox",
                                           QT_TRANSLATE_NOOP("viewer::answerBox", "Soronként: sor oszlop érték")};
constexpr toolkit::UiText wholeValueExpected{
    "viewer::answerBox",
    QT_TRANSLATE_NOOP("viewer::answerBox", "Írja be a szögpontot és az új értékét is, például: 5 120.")};
} // namespace texts

QStringList numbersOf(const QString& text)
{
    // Any run of whitespace, commas and semicolons is one separator, and empty parts are dropped,
    // so "2, 4;7" gives three items.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

} // namespace

AnswerBox::AnswerBox(QWidget* parent) : QWidget(parent)
{
    line = new QLineEdit(this);
    line->setClearButtonEnabled(true);
    cells = new QPlainTextEdit(this);
    // Tab moves the focus on instead of inserting a tab character.
    cells->setTabChangesFocus(true);
    cells->setToolTip(texts::cellsTip);
    cells->setPlaceholderText(texts::cellsPlaceholder);
    // The filter catches Ctrl+Enter in this edit (see eventFilter).
    cells->installEventFilter(this);
    doneButton = new QPushButton(texts::done, this);
    // With autoDefault off, the button does not become a dialog's default when it takes the focus,
    // so Enter in a dialog does not press it.
    doneButton->setAutoDefault(false);
    doneButton->setToolTip(texts::doneTip);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(line, 1);
    row->addWidget(doneButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(cells, 1);
    column->addLayout(row);

    connect(line, &QLineEdit::returnPressed, this, widgets::guarded([this] { send(); }));
    connect(doneButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { send(); }));
    // With no question, all three controls start disabled.
    setQuestion(nullptr);
}

void AnswerBox::setQuestion(const walk::Question* question, bool wholeValue)
{
    wholeValue_ = wholeValue;
    line->clear();
    cells->clear();
    // The question is copied, so the pointer need not outlive this call.
    if (question)
        question_ = *question;
    else
        question_.reset();
    // Exactly one of the two edits is visible at a time.
    const bool severalCells = question && question->answer.form() == walk::Answer::Form::CellValues;
    cells->setVisible(severalCells);
    line->setVisible(!severalCells);
    line->setEnabled(question != nullptr);
    cells->setEnabled(question != nullptr);
    doneButton->setEnabled(question != nullptr);
    QString placeholder;
    if (question) {
        switch (question->answer.form()) {
        case walk::Answer::Form::Vertex:
            placeholder = texts::vertexPlaceholder;
            break;
        case walk::Answer::Form::Vertices:
            placeholder = texts::verticesPlaceholder;
            break;
        case walk::Answer::Form::VertexValue:
            // With wholeValue the line takes both the vertex and the value; otherwise it takes the
            // value alone.
            placeholder = wholeValue ? texts::vertexValuePlaceholder : texts::valuePlaceholder;
            break;
        case walk::Answer::Form::CellValue:
            placeholder = texts::cellValuePlaceholder;
            break;
        // The line is hidden for this form, so it gets no placeholder.
        case walk::Answer::Form::CellValues:
            break;
        }
    }
    line->setPlaceholderText(placeholder);
    line->setToolTip(placeholder);
}

bool AnswerBox::vertexPressed(int vertex)
{
    // Returns false when no question is open.
    if (!question_)
        return false;
    const QString number = QString::number(vertex);
    switch (question_->answer.form()) {
    case walk::Answer::Form::Vertex:
        // A single-vertex answer is sent at once, so one click answers.
        line->setText(number);
        send();
        break;
    case walk::Answer::Form::Vertices: {
        // A press adds the vertex; a second press takes it away.
        QStringList chosen = numbersOf(line->text());
        // With "2 5" in the line, a press on 5 leaves "2", and a further press on 3 gives "2 3".
        if (chosen.contains(number))
            chosen.removeAll(number);
        else
            chosen << number;
        line->setText(chosen.join(QLatin1Char(' ')));
        break;
    }
    case walk::Answer::Form::VertexValue:
        // The vertex and a space go in, and the focus moves to the line so the value can be typed
        // after them.
        line->setText(number + QLatin1Char(' '));
        line->setFocus();
        break;
    case walk::Answer::Form::CellValue:
    // The cell forms ignore a vertex press, but the call still returns true.
    case walk::Answer::Form::CellValues:
        break;
    }
    return true;
}

QString AnswerBox::typed() const
{
    return question_ && question_->answer.form() == walk::Answer::Form::CellValues ? cells->toPlainText()
                                                                                   : line->text();
}

void AnswerBox::send()
{
    if (!question_)
        return;
    const QString text = typed();
    // With wholeValue, a VertexValue answer of one number such as "120" is refused before parsing;
    // "5 120" goes on to readAnswer.
    if (wholeValue_ && question_->answer.form() == walk::Answer::Form::VertexValue && numbersOf(text).size() == 1) {
        emit refused(texts::wholeValueExpected);
        return;
    }
    walk::Answer answer;
    try {
        // Only toolkit::Error is caught here; any other exception passes on to the guard around
        // the caller.
        answer = walk::readAnswer(*question_, text);
    } catch (const toolkit::Error& e) {
        emit refused(e.message());
        return;
    }
    emit answered(answer);
}

bool AnswerBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cells && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            // Uses the same guard as the connected slots; returning true takes the key, so no new
            // line is inserted.
            widgets::guard([this] { send(); });
            return true;
        }
    }
    // Every other event goes on to the default handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
