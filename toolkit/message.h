#pragma once
// The modal message box with an OK button, and the modal question with "Igen" and "Nem". Tests
// install hooks that receive the text in place of the box (and answer the question).
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

void showMessage(const QString& text);

using MessageHook = std::function<void(const QString&)>;
// Installs hook (or removes it with an empty one); returns the previous hook.
MessageHook setMessageHook(MessageHook hook);

// Asks a yes-or-no question; "Nem" is the default button, and Esc or closing the box answers
// it too. Returns whether the answer was "Igen".
bool askQuestion(const QString& text);

using QuestionHook = std::function<bool(const QString&)>;
QuestionHook setQuestionHook(QuestionHook hook);

} // namespace toolkit
