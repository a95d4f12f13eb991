/*
 * Runs a nested event loop until done() holds. Without a hook it sleeps in processEvents until
 * events arrive. With a test hook each round calls the hook and then handles the pending events
 * without sleeping, and the wait fails with an Error after maxHookRounds rounds.
 */
#include "widgets/wait.h"

#include "toolkit/error.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace widgets {

namespace {
WaitHook& waitHook()
{
    static WaitHook hook;
    return hook;
}
constexpr int maxHookRounds = 10000;
} // namespace

void waitUntil(const std::function<bool()>& done)
{
    int rounds = 0;
    while (!done()) {
        if (waitHook()) {
            if (++rounds > maxHookRounds)
                throw toolkit::Error(QStringLiteral("A várakozás nem ért véget."));
            WaitHook hook = waitHook(); // the hook may replace itself
            hook();
            QCoreApplication::processEvents();
        } else {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}

WaitHook setWaitHook(WaitHook hook)
{
    WaitHook previous = std::move(waitHook());
    waitHook() = std::move(hook);
    return previous;
}

} // namespace widgets
