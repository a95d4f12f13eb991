#pragma once
// Helpers shared by the tests: a temporary working folder, file bytes, and recorders for the
// message box and the waits.
#include "toolkit/message.h"
#include "toolkit/wait.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace testing_support {

// A fresh temporary folder that is the current folder while the object lives.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    QString path(const QString& name) const { return dir_.filePath(name); }
    const QString& root() const { return root_; }

private:
    QTemporaryDir dir_;
    QString root_;
    QString previous_;
};

QByteArray readBytes(const QString& fileName);
void writeBytes(const QString& fileName, const QByteArray& bytes);

// Records the texts of message boxes instead of showing them, while it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QStringList texts;

private:
    toolkit::MessageHook previous_;
};

// Records the texts of questions instead of asking them, while it lives, and answers each with
// the next of the given answers, or with the default answer when none is left.
class QuestionRecorder {
public:
    explicit QuestionRecorder(bool defaultAnswer = true, QList<bool> answers = {});
    ~QuestionRecorder();
    QStringList texts;
    bool defaultAnswer;
    QList<bool> answers;

private:
    toolkit::QuestionHook previous_;
};

// Calls act at every round of every wait while it lives.
class WaitDriver {
public:
    explicit WaitDriver(std::function<void()> act);
    ~WaitDriver();

private:
    toolkit::WaitHook previous_;
};

} // namespace testing_support
