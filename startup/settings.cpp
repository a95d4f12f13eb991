#include "startup/settings.h"

namespace startup {

namespace {
// Both programs use one file: they remember one last folder, as they work on the same folders.
const QString settingsName = QStringLiteral("grafbejaro");
} // namespace

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(settingsName, settingsName);
}

} // namespace startup
