// The test programs' main: a QApplication on the offscreen platform, then GoogleTest.
#include "widgets/app.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The leak checker's defaults, when the tests are built with it: the suppressions of what Qt and
// the libraries keep until exit. A test's environment (LSAN_OPTIONS) overrides them; the listing
// of the cases, which ctest runs outside that environment, relies on them.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    widgets::setupApplication(app);
    // What the windows remember goes into a folder of this process, never into the user's own
    // settings; a test that looks at the settings points them at its own folder.
    const QTemporaryDir settings;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
