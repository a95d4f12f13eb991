/*
 * Shows a modal message box with an OK button and asks a yes-or-no question, each sent to an
 * installed hook instead when one is set, and turns a caught exception into a shown message. Each
 * hook lives in a function-local static, so it exists on first use whatever the order of static
 * initialisation. setMessageHook and setQuestionHook swap in a new hook and return the old one, so
 * a caller can put it back. reportException rethrows to sort the exception by type and passes its
 * text through showMessage, so the text also reaches a hook when one is installed.
 */
#include "toolkit/message.h"

#include "toolkit/error.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <new>

namespace toolkit {

namespace {
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
} // namespace

void showMessage(const QString& text)
{
    if (messageHook()) {
        MessageHook hook = messageHook(); // the hook may replace itself while it runs
        hook(text);
        return;
    }
    // The box is parented to the active modal widget first, so it stays above an open dialog;
    // otherwise the active window is used, and with neither the box has no parent.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

MessageHook setMessageHook(MessageHook hook)
{
    // A moved-from std::function is valid but unspecified, and the next line overwrites it at
    // once.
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
} // namespace

bool askQuestion(const QString& text)
{
    if (questionHook()) {
        QuestionHook hook = questionHook(); // the hook may replace itself while it runs
        return hook(text);
    }
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent);
    // The answer is decided by comparing the clicked button with yes, so any other way of closing
    // the box counts as "Nem".
    QPushButton* yes = box.addButton(QStringLiteral("Igen"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nem"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QuestionHook setQuestionHook(QuestionHook hook)
{
    QuestionHook previous = std::move(questionHook());
    questionHook() = std::move(hook);
    return previous;
}

// The outer try keeps the noexcept promise when showMessage or a hook throws; an exception
// escaping here would call std::terminate.
void reportException(std::exception_ptr e) noexcept
{
    try {
        try {
            // Rethrowing lets the catch clauses pick the text by type. std::bad_alloc is caught
            // before std::exception because it derives from it.
            std::rethrow_exception(e);
        } catch (const Error& error) {
            showMessage(error.message());
        } catch (const std::bad_alloc&) {
            showMessage(QStringLiteral("Váratlan hiba: elfogyott a memória."));
        } catch (const std::exception& error) {
            // what() gives bytes, which are read in the local 8-bit encoding.
            showMessage(QStringLiteral("Váratlan hiba: %1").arg(QString::fromLocal8Bit(error.what())));
        } catch (...) {
            showMessage(QStringLiteral("Váratlan hiba történt."));
        }
    } catch (...) {
        // Showing the message failed as well; nothing more can be done here.
    }
}

} // namespace toolkit
