#pragma once
// The modal message box with an OK button, the modal question with "Igen" and "Nem", and the
// modal choice among buttons of the caller's own. Tests install hooks that receive the text in
// place of the box (and answer the question or make the choice).
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace widgets {

// Every text shown gets its Hungarian articles chosen ("a(z) 5." becomes "az 5.", toolkit/articles.h),
// also the one a test hook receives.
void showMessage(const QString& text);

using MessageHook = std::function<void(const QString&)>;
// Installs hook (or removes it with an empty one); returns the previous hook.
MessageHook setMessageHook(MessageHook hook);

// Asks a yes-or-no question; "Nem" is the default button, and Esc or closing the box answers
// it too. Returns whether the answer was "Igen".
bool askQuestion(const QString& text);

using QuestionHook = std::function<bool(const QString&)>;
QuestionHook setQuestionHook(QuestionHook hook);

// Asks a question answered by one of the given buttons, shown left to right; returns the index
// of the button pressed. Enter presses defaultButton; Esc or closing the box presses
// escapeButton.
int askChoice(const QString& text, const QStringList& buttons, int defaultButton, int escapeButton);

using ChoiceHook = std::function<int(const QString& text, const QStringList& buttons)>;
ChoiceHook setChoiceHook(ChoiceHook hook);

} // namespace widgets
