#pragma once
// What both programs remember between runs, in one settings file of the user's
// (~/.config/grafbejaro/grafbejaro.conf on Linux): the last working folder, and the viewer's
// choices such as the walkthroughs' "Kérdések" mode and its number of tries.
#include <QSettings>
#include <memory>

namespace startup {

// The settings file both programs share, opened for reading and writing.
std::unique_ptr<QSettings> openSettings();

} // namespace startup
