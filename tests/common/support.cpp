/*
 * Implements the test helpers: a temporary folder that is current while its object lives,
 * whole-file reads and writes that throw std::runtime_error, and recorders that install a widgets
 * hook and put the replaced one back when destroyed. Since each restores what it replaced, nested
 * recorders must end in reverse order.
 */
#include "common/support.h"

#include <QFile>
#include <stdexcept>

namespace testing_support {

// dir_ is declared before root_, so it exists when root_ reads its path; previous_ is taken before
// setCurrent changes the folder.
WorkDir::WorkDir() : root_(dir_.path()), previous_(QDir::currentPath())
{
    if (!dir_.isValid() || !QDir::setCurrent(root_))
        throw std::runtime_error("cannot make a temporary working folder");
}

WorkDir::~WorkDir()
{
    // The destructor body runs before dir_ is destroyed, so the folder is left before it is
    // removed.
    QDir::setCurrent(previous_);
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fileName.toStdString());
    return file.readAll();
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A write cut short, as under FileSizeLimit, throws just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

MessageRecorder::MessageRecorder()
{
    previous_ = widgets::setMessageHook([this](const QString& text) { texts << text; });
}

MessageRecorder::~MessageRecorder()
{
    widgets::setMessageHook(std::move(previous_));
}

QuestionRecorder::QuestionRecorder(bool defaultAnswer, QList<bool> answers)
    : defaultAnswer(defaultAnswer), answers(std::move(answers))
{
    previous_ = widgets::setQuestionHook([this](const QString& text) {
        texts << text;
        // this-> names the members: the parameters of the same names are in scope here, and
        // answers was moved from. Answers go front first, then defaultAnswer.
        return this->answers.isEmpty() ? this->defaultAnswer : this->answers.takeFirst();
    });
}

QuestionRecorder::~QuestionRecorder()
{
    widgets::setQuestionHook(std::move(previous_));
}

ChoiceRecorder::ChoiceRecorder(int defaultAnswer, QList<int> answers)
    : defaultAnswer(defaultAnswer), answers(std::move(answers))
{
    previous_ = widgets::setChoiceHook([this](const QString& text, const QStringList& offered) {
        texts << text;
        // One entry per choice, kept in step with texts.
        buttons << offered;
        return this->answers.isEmpty() ? this->defaultAnswer : this->answers.takeFirst();
    });
}

ChoiceRecorder::~ChoiceRecorder()
{
    widgets::setChoiceHook(std::move(previous_));
}

} // namespace testing_support
