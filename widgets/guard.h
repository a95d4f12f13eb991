#pragma once
// Every event handler runs inside guard(), which shows the message of an exception in a modal box
// and returns: no exception ever crosses Qt's event dispatch.
#include "toolkit/error.h"

#include <exception>
#include <utility>

namespace widgets {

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

} // namespace widgets
