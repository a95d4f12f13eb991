/*
 * Shows messages, yes-or-no questions and choices as modal boxes, each text first passed through
 * chooseArticles. Each kind has its own function-local static hook; when one is installed, the
 * call hands the text to it instead of opening a box. Each setter swaps a hook in and returns the
 * old one. reportException turns a caught exception into one showMessage call, choosing the text
 * by the exception's type.
 */
#include "widgets/message.h"

#include "toolkit/articles.h"
#include "toolkit/error.h"
#include "widgets/guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <new>

namespace widgets {

namespace {

// The parent of every box is the active modal widget when there is one, so a box raised from an
// open dialog belongs to that dialog; otherwise it is the active window, which may be null.
QWidget* boxParent()
{
    QWidget* parent = QApplication::activeModalWidget();
    return parent ? parent : QApplication::activeWindow();
}

// A function-local static exists from its first use on, whatever the order in which statics are
// initialised.
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
} // namespace

void showMessage(const QString& message)
{
    const QString text = toolkit::chooseArticles(message);
    if (messageHook()) {
        MessageHook hook = messageHook(); // the hook may replace itself while it runs
        hook(text);
        return;
    }
    // Without a hook the box has no icon and only OK; exec() runs a nested event loop until the
    // box closes.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, boxParent());
    box.exec();
}

MessageHook setMessageHook(MessageHook hook)
{
    // Moving out of the static leaves it valid but unspecified; the next line assigns it at once,
    // so the old hook is returned and the new one installed.
    MessageHook previous = std::move(messageHook());
    messageHook() = std::move(hook);
    return previous;
}

namespace {

QuestionHook& questionHook()
{
    static QuestionHook hook;
    return hook;
}

// The modal box of a question: its buttons left to right; returns the index of the one pressed.
int runQuestionBox(const QString& text, const QStringList& buttons, int defaultButton, int escapeButton)
{
    // NoButton leaves the box empty; every caption is then added with the same role, so the
    // buttons keep the order they are added in.
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    boxParent());
    QList<QPushButton*> pushButtons;
    for (const QString& caption : buttons)
        pushButtons << box.addButton(caption, QMessageBox::ActionRole);
    // QList::value gives null for an index out of range, so a bad default or escape index leaves
    // that button unset rather than failing.
    box.setDefaultButton(pushButtons.value(defaultButton));
    box.setEscapeButton(pushButtons.value(escapeButton));
    box.exec();
    // When no added button counts as clicked, indexOf gives -1 and escapeButton is returned as it
    // was passed.
    const int pressed = int(pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return pressed >= 0 ? pressed : escapeButton;
}

ChoiceHook& choiceHook()
{
    static ChoiceHook hook;
    return hook;
}

} // namespace

bool askQuestion(const QString& question)
{
    const QString text = toolkit::chooseArticles(question);
    if (questionHook()) {
        QuestionHook hook = questionHook(); // the hook may replace itself while it runs
        return hook(text);
    }
    // The first button is the yes answer at index 0; 1 is both default and escape, so only
    // pressing the first returns true.
    return runQuestionBox(text,
                          {QCoreApplication::translate("widgets::message", "Igen"),
                           QCoreApplication::translate("widgets::message", "Nem")},
                          1, 1) == 0;
}

int askChoice(const QString& question, const QStringList& buttons, int defaultButton, int escapeButton)
{
    const QString text = toolkit::chooseArticles(question);
    if (choiceHook()) {
        ChoiceHook hook = choiceHook(); // the hook may replace itself while it runs
        // The hook receives only the text and the captions; defaultButton and escapeButton are not
        // passed on to it.
        return hook(text, buttons);
    }
    return runQuestionBox(text, buttons, defaultButton, escapeButton);
}

ChoiceHook setChoiceHook(ChoiceHook hook)
{
    ChoiceHook previous = std::move(choiceHook());
    choiceHook() = std::move(hook);
    return previous;
}

QuestionHook setQuestionHook(QuestionHook hook)
{
    QuestionHook previous = std::move(questionHook());
    questionHook() = std::move(hook);
    return previous;
}

// Rethrowing inside a try lets each handler match by type: toolkit::Error is tried first and shows
// its own message, bad_alloc is caught before std::exception, from which it derives, and what() is
// decoded as local 8-bit.
void reportException(std::exception_ptr e) noexcept
{
    // The outer try keeps the function noexcept, since showMessage itself can throw, through a
    // hook or on memory.
    try {
        try {
            std::rethrow_exception(e);
        } catch (const toolkit::Error& error) {
            showMessage(error.message());
        } catch (const std::bad_alloc&) {
            showMessage(QCoreApplication::translate("widgets::message", "Váratlan hiba: elfogyott a memória."));
        } catch (const std::exception& error) {
            showMessage(QCoreApplication::translate("widgets::message", "Váratlan hiba: %1")
                            .arg(QString::fromLocal8Bit(error.what())));
        } catch (...) {
            showMessage(QCoreApplication::translate("widgets::message", "Váratlan hiba történt."));
        }
    } catch (...) {
        // Showing the message failed as well; nothing more can be done here.
    }
}

} // namespace widgets
