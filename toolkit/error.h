#pragma once
// File and input errors are exceptions carrying a clear Hungarian message. Every event handler
// runs inside guard(), which shows the message in a modal box and returns: no exception ever
// crosses Qt's event dispatch.
#include <QString>
#include <stdexcept>
#include <utility>

namespace toolkit {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// Reports an exception caught by guard(); shows it with showMessage().
void reportException(std::exception_ptr e) noexcept;

template <class F>
void guard(F&& handler) noexcept
{
    try {
        std::forward<F>(handler)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

// Wraps a handler so that it runs inside guard(); for connecting to Qt signals.
template <class F>
auto guarded(F handler)
{
    return [handler = std::move(handler)](auto&&... args) mutable {
        guard([&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace toolkit
