/*
 * Builds the panel that both student modes use. A status line on top has either a tries spin box
 * (Questions) or a finish button (Practice); below it come the question text, the answer box and
 * two paragraphs for the verdict. ask, idle, showVerdict and showRefused fill these parts, and
 * setFeedback colours the feedback by whether the answer was right.
 */
#include "viewer/studypanel.h"

#include "toolkit/uitext.h"
#include "widgets/app.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace viewer {

namespace {

namespace texts {
//: The label of the number of tries for a question.
constexpr toolkit::UiText tries{"viewer::studyPanel", QT_TRANSLATE_NOOP("viewer::studyPanel", "Próbálkozás:")};
constexpr toolkit::UiText
    triesTip{"viewer::studyPanel",
             QT_TRANSLATE_NOOP("viewer::studyPanel",
                               "Ennyiszer próbálkozhat egy kérdésnél, mielőtt a program megmutatja a helyes választ")};
//: The button that ends a hand run early.
constexpr toolkit::UiText finish{"viewer::studyPanel", QT_TRANSLATE_NOOP("viewer::studyPanel", "Befejezés")};
constexpr toolkit::UiText finishTip{
    "viewer::studyPanel",
    QT_TRANSLATE_NOOP("viewer::studyPanel", "A gyakorlás befejezése itt: az összegzés az eddigi lépésekről szól")};
} // namespace texts

constexpr QRgb rightColour = 0x1B7F1B; // dark green
constexpr QRgb wrongColour = 0xB01010; // dark red

// Labels are plain text, so question and verdict texts are never read as rich text. They wrap,
// align top-left, and can be selected with the mouse for copying.
QLabel* paragraph(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

StudyPanel::StudyPanel(Mode mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    statusLabel = new QLabel(this);
    statusLabel->setFont(widgets::uiFont(13, true));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setWordWrap(true);
    top->addWidget(statusLabel, 1);
    if (mode == Mode::Questions) {
        triesBox = new QSpinBox(this);
        // A tries value set from outside this range is clamped by the spin box.
        triesBox->setRange(1, 3);
        triesBox->setToolTip(texts::triesTip);
        auto* triesLabel = new QLabel(texts::tries, this);
        triesLabel->setBuddy(triesBox);
        triesLabel->setToolTip(texts::triesTip);
        top->addWidget(triesLabel);
        top->addWidget(triesBox);
    } else {
        finishButton = new QPushButton(texts::finish, this);
        // Auto-default is turned off so the button does not take the default role that Enter would
        // trigger inside a dialog.
        finishButton->setAutoDefault(false);
        finishButton->setToolTip(texts::finishTip);
        top->addWidget(finishButton);
    }
    column->addLayout(top);

    questionLabel = paragraph(this);
    questionLabel->setFont(widgets::uiFont(12, true));
    column->addWidget(questionLabel);
    answerBox = new AnswerBox(this);
    column->addWidget(answerBox);
    feedbackLabel = paragraph(this);
    column->addWidget(feedbackLabel);
    explanationLabel = paragraph(this);
    column->addWidget(explanationLabel);
    column->addStretch(1);

    // A refused answer only shows its message in the wrong colour; the question stays asked.
    connect(answerBox, &AnswerBox::refused, this, [this](const QString& message) { showRefused(message); });
}

void StudyPanel::setStatus(const QString& text)
{
    statusLabel->setText(text);
}

void StudyPanel::ask(const walk::Question& question, const QString& text, bool fresh)
{
    questionLabel->setText(text);
    // The answer box gets the question, together with whether this panel is the Practice one.
    answerBox->setQuestion(&question, mode_ == Mode::Practice);
    if (fresh) {
        feedbackLabel->clear();
        explanationLabel->clear();
    }
    // Focus goes to the typed line when it is shown, otherwise to the cells, so an answer can be
    // given at once.
    if (!answerBox->line->isHidden())
        answerBox->line->setFocus();
    else
        answerBox->cells->setFocus();
}

void StudyPanel::idle(const QString& text)
{
    questionLabel->setText(text);
    // Clearing the question means the answer box has nothing to answer; the feedback and
    // explanation texts stay.
    answerBox->setQuestion(nullptr);
}

void StudyPanel::showVerdict(const walk::Verdict& verdict)
{
    // Only Outcome::Right is shown in the right colour; every other outcome is shown in the wrong
    // colour.
    setFeedback(verdict.feedback, verdict.outcome == walk::Verdict::Outcome::Right);
    explanationLabel->setText(verdict.explanation);
}

void StudyPanel::showRefused(const QString& message)
{
    setFeedback(message, false);
}

void StudyPanel::setFeedback(const QString& text, bool right)
{
    // The palette and font are set anew on each call, because the same label shows both right and
    // wrong feedback.
    QPalette palette = feedbackLabel->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(right ? rightColour : wrongColour));
    feedbackLabel->setPalette(palette);
    feedbackLabel->setFont(widgets::uiFont(11, true));
    feedbackLabel->setText(text);
}

} // namespace viewer
