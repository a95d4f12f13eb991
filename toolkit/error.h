#pragma once
// File and input errors are exceptions carrying a clear Hungarian message (widgets/guard.h shows
// them to the user).
#include <QString>
#include <stdexcept>

namespace toolkit {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace toolkit
