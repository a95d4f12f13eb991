#pragma once
// Long interactions (the start-vertex pick, the step gate, the editor's picks) wait here: events
// are handled until the condition holds, sleeping while there is nothing to handle.
#include <functional>

namespace widgets {

void waitUntil(const std::function<bool()>& done);

// Tests install a hook that is called at each round of a wait instead of sleeping for events;
// it acts as the user would (presses a marker, a button). A wait that a hook cannot end within
// many rounds fails with an Error, so a test never hangs.
using WaitHook = std::function<void()>;
WaitHook setWaitHook(WaitHook hook);

} // namespace widgets
