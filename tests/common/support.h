#pragma once
// Helpers shared by the tests: a temporary working folder, file bytes, recorders for the message
// box, and a way to make file writes fail even for root.
#include "widgets/filedialog.h"
#include "widgets/message.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <deque>
#include <functional>
#include <sys/resource.h>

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
    widgets::MessageHook previous_;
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
    widgets::QuestionHook previous_;
};

// Records the texts and buttons of choices instead of asking them, while it lives, and answers
// each with the next of the given button indexes, or with the default one when none is left.
class ChoiceRecorder {
public:
    explicit ChoiceRecorder(int defaultAnswer, QList<int> answers = {});
    ~ChoiceRecorder();
    QStringList texts;
    QList<QStringList> buttons;
    int defaultAnswer;
    QList<int> answers;

private:
    widgets::ChoiceHook previous_;
};

// Answers the file dialogs and the questions in place of the user, while it lives.
class FileDialogAnswers {
public:
    FileDialogAnswers()
    {
        previousDialog_ = widgets::setFileDialogHook([this](widgets::FileDialogMode mode, const QString& caption,
                                                            const QStringList& filters, const QString& suggested) {
            asked << caption;
            lastFilters = filters;
            lastSuggested = suggested;
            lastMode = mode;
            if (files.empty())
                return widgets::FileChoice{};
            widgets::FileChoice c = files.front();
            files.pop_front();
            return c;
        });
        previousQuestion_ = widgets::setQuestionHook([this](const QString& text) {
            questions << text;
            return yes;
        });
    }
    ~FileDialogAnswers()
    {
        widgets::setFileDialogHook(std::move(previousDialog_));
        widgets::setQuestionHook(std::move(previousQuestion_));
    }
    std::deque<widgets::FileChoice> files;
    bool yes = true;
    QStringList asked, questions, lastFilters;
    QString lastSuggested;
    widgets::FileDialogMode lastMode = widgets::FileDialogMode::Open;

private:
    widgets::FileDialogHook previousDialog_;
    widgets::QuestionHook previousQuestion_;
};

// While it lives, no file of this process may grow beyond `bytes` bytes: a write past that fails
// (EFBIG) as on a full disk. This works for root too, where a read-only folder stops nothing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace testing_support
