#pragma once
// The modal message box with an OK button. Tests install a hook that receives the text in
// place of the box.
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

void showMessage(const QString& text);

using MessageHook = std::function<void(const QString&)>;
// Installs hook (or removes it with an empty one); returns the previous hook.
MessageHook setMessageHook(MessageHook hook);

} // namespace toolkit
