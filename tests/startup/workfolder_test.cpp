// The working folder: entering one, the samples' folder, a new folder seeded with the samples.
#include "common/graphs.h"
#include "common/support.h"
#include "startup/workfolder.h"
#include "toolkit/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

// Runs f and returns the message of the toolkit::Error it throws, or the marker "<no error>" when
// f returns normally, so a single EXPECT_EQ covers both outcomes; exceptions of any other type
// pass through to the test.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Names are sorted and include hidden entries but not "." and "..", so two folders' listings
// compare equal only when they hold exactly the same names.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A folder of samples: a catalogue and two graphs, all read-only, as installed.
QString readOnlySamples(const WorkDir& dir)
{
    // The samples go in "minta" under the work folder, which makes them a sibling of the test's
    // target folders rather than their parent.
    const QString samples = dir.path(QStringLiteral("minta"));
    QDir().mkpath(samples);
    for (const char* name : {"grafok.txt", "a.txt", "b.txt"}) {
        const QString file = samples + QLatin1Char('/') + QLatin1String(name);
        // Each file's content ends with its own name, so a copy that mixed up the files would not
        // match its source.
        writeBytes(file, QByteArray("tartalom ") + name);
        // Every permission bit except read is cleared, so the copies' owner write bit checked
        // later cannot have been inherited from the sources.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return samples;
}

} // namespace

TEST(WorkFolder, EnteringAFolderMakesItCurrentOrSaysWhyNot)
{
    WorkDir dir;
    // These entries are made by relative name, so they land where the cases expect them only while
    // the current folder is dir's root.
    QDir().mkdir(QStringLiteral("jo"));
    writeBytes(QStringLiteral("fajl.txt"), "x");
    // The link points at "sehova", which is never created, so "torott" is a broken link.
    QFile::link(dir.path(QStringLiteral("sehova")), QStringLiteral("torott"));
    const struct {
        const char* name;
        QString folder;
        QString message; // empty: entered
    } cases[] = {
        {"a folder", "jo", {}},
        {"missing", "nincs", "A „nincs” mappa nem nyitható meg: a mappa nem létezik."},
        {"a file", "fajl.txt", "A „fajl.txt” mappa nem nyitható meg: ez egy fájl neve, nem mappáé."},
        {"below a file", "fajl.txt/al", "A „fajl.txt/al” mappa nem nyitható meg: az útvonal egy része nem mappa."},
        {"a broken link", "torott",
         "A „torott” mappa nem nyitható meg: a mappa egy már nem létező helyre mutató szimbolikus link."},
        {"empty", "", "A(z) „” mappa nem nyitható meg: a mappa nem létezik."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The current folder is reset before each case, because a successful enterFolder moves it
        // and later relative names would then resolve from the wrong folder.
        ASSERT_TRUE(QDir::setCurrent(dir.root()));
        const QString error = errorOf([&] { startup::enterFolder(c.folder); });
        if (c.message.isEmpty()) {
            EXPECT_EQ(error, QStringLiteral("<no error>"));
            // The expected path is canonical, so a symbolic link in the work folder's own path
            // cannot make the same folder compare unequal.
            EXPECT_EQ(QDir::currentPath(), QDir(dir.path(c.folder)).canonicalPath());
        } else {
            EXPECT_EQ(error, c.message);
            // A refused folder must leave the current folder where it was.
            EXPECT_EQ(QDir::currentPath(), QDir(dir.root()).canonicalPath());
        }
    }
}

TEST(WorkFolder, AFolderWithoutPermissionIsRefused)
{
    WorkDir dir;
    QDir().mkdir(QStringLiteral("zart"));
    // With only the owner's write bit set, the folder can be neither listed nor entered.
    QFile::setPermissions(QStringLiteral("zart"), QFileDevice::WriteOwner);
    // Some users, such as root, keep access anyway. The permissions are then restored before
    // skipping, so that the work folder can still be removed.
    if (::access("zart", R_OK | X_OK) == 0) {
        QFile::setPermissions(QStringLiteral("zart"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user may enter any folder";
    }
    EXPECT_EQ(errorOf([] { startup::enterFolder(QStringLiteral("zart")); }),
              QStringLiteral("A „zart” mappa nem nyitható meg: nincs hozzá jogosultság."));
    // Read and enter rights are given back so that the work folder can be cleaned up.
    QFile::setPermissions(QStringLiteral("zart"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Installed, the samples are in share/grafbejaro/examples beside bin/; from the build tree,
// in the source tree; anywhere else there are none.
TEST(WorkFolder, TheSamplesAreFoundBesideTheProgramOrInTheSourceTree)
{
    WorkDir dir;
    QDir().mkpath(QStringLiteral("usr/bin"));
    QDir().mkpath(QStringLiteral("usr/share/grafbejaro/examples"));
    test_graphs::writeCatalogue({}, QStringLiteral("usr/share/grafbejaro/examples/grafok.txt"));
    QDir().mkpath(QStringLiteral("opt/bin"));
    EXPECT_EQ(startup::examplesFolder(dir.path(QStringLiteral("usr/bin"))),
              dir.path(QStringLiteral("usr/share/grafbejaro/examples")));
    // "opt" has no share folder beside its bin, so the result is an empty string.
    EXPECT_EQ(startup::examplesFolder(dir.path(QStringLiteral("opt/bin"))), QString());
    // This test program lives in the build tree.
    EXPECT_EQ(startup::examplesFolder(QCoreApplication::applicationDirPath()), QStringLiteral(EXAMPLES_DIR));
}

TEST(WorkFolder, ANewFolderGetsWritableCopiesOfTheSamples)
{
    WorkDir dir;
    const QString samples = readOnlySamples(dir);
    QDir().mkdir(QStringLiteral("ures"));
    // The two targets are a path two levels deep that does not exist yet, whose parent folders
    // must be made too, and an existing empty folder. Both count as Created.
    for (const QString& folder : {dir.path(QStringLiteral("uj/melyebb")), dir.path(QStringLiteral("ures"))}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(startup::makeSampleFolder(folder, samples), startup::NewFolder::Created);
        EXPECT_EQ(filesIn(folder), filesIn(samples));
        for (const QString& name : filesIn(samples)) {
            const QString copy = folder + QLatin1Char('/') + name;
            EXPECT_EQ(readBytes(copy), readBytes(samples + QLatin1Char('/') + name));
            // The copy must be writable by its owner even though its source is read-only.
            EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner) << name.toStdString();
        }
        EXPECT_TRUE(startup::holdsCatalogue(folder));
    }
}

TEST(WorkFolder, ANewFolderIsRefusedWhereItWouldMixWithOtherFiles)
{
    WorkDir dir;
    const QString samples = readOnlySamples(dir);
    QDir().mkdir(QStringLiteral("tele"));
    writeBytes(QStringLiteral("tele/level.txt"), "x");
    QDir().mkdir(QStringLiteral("katalogus"));
    // A folder that already holds grafok.txt counts as holding a catalogue. makeSampleFolder
    // leaves it alone and reports HoldsCatalogue instead of an error.
    writeBytes(QStringLiteral("katalogus/grafok.txt"), "1\r\n");
    writeBytes(QStringLiteral("fajl"), "x");
    const struct {
        const char* name;
        QString folder;
        QString message; // empty: the folder holds a catalogue and is left alone
    } cases[] = {
        {"not empty", "tele", "A „tele” mappa már létezik, és nem üres"},
        {"a file", "fajl", "A „fajl” már létezik, és nem mappa."},
        {"below a file", "fajl/uj", "A „fajl/uj” mappa nem hozható létre: az útvonal egy része nem mappa."},
        {"holds a catalogue", "katalogus", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root listing is taken before each case and compared afterwards, showing that neither
        // a refusal nor a left-alone folder adds anything at the top level.
        const QStringList before = filesIn(dir.root());
        // Created is set beforehand, so a HoldsCatalogue outcome can only have come from the call.
        startup::NewFolder outcome = startup::NewFolder::Created;
        const QString error = errorOf([&] { outcome = startup::makeSampleFolder(c.folder, samples); });
        if (c.message.isEmpty()) {
            EXPECT_EQ(error, QStringLiteral("<no error>"));
            EXPECT_EQ(outcome, startup::NewFolder::HoldsCatalogue);
        } else {
            // Only the start of the message is fixed, and the text may go on after it.
            EXPECT_TRUE(error.startsWith(c.message)) << error.toStdString();
        }
        EXPECT_EQ(filesIn(dir.root()), before);
    }
    EXPECT_EQ(filesIn(QStringLiteral("tele")), QStringList{"level.txt"});
    EXPECT_EQ(readBytes(QStringLiteral("katalogus/grafok.txt")), "1\r\n");
    // Without a samples folder (an empty path), the call is refused and "x" is never made.
    EXPECT_TRUE(errorOf([&] {
                    startup::makeSampleFolder(QStringLiteral("x"), QString());
                }).contains(QStringLiteral("mintagráfjai nem találhatók")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("x")));
}

// A copy that breaks off (here at a size limit, as on a full disk) leaves nothing of the new
// folder: not the folders made for it, not the files copied; an empty folder that was there
// stays, empty.
TEST(WorkFolder, ACopyThatBreaksOffLeavesNothingBehind)
{
    WorkDir dir;
    const QString samples = dir.path(QStringLiteral("minta"));
    QDir().mkdir(samples);
    writeBytes(samples + QStringLiteral("/a.txt"), "kicsi");
    // b.txt is 4096 bytes, over the 1024-byte limit set below, so copying it fails. a.txt and
    // grafok.txt both fit under the limit.
    writeBytes(samples + QStringLiteral("/b.txt"), QByteArray(4096, 'x'));
    writeBytes(samples + QStringLiteral("/grafok.txt"), "1\r\n");
    QDir().mkdir(QStringLiteral("ures"));
    const struct {
        const char* name;
        QString folder;
        QString note;
    } cases[] = {
        {"new folders", "uj/melyebb", "A félig elkészült mappát a program eltávolította."},
        {"an empty folder", "ures", "A mappába már bemásolt fájlokat a program eltávolította."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        {
            // The limit lasts only for this block, so it is lifted before the checks and before
            // the next case.
            testing_support::FileSizeLimit limit(1024);
            // Without an active limit the copy would not break and the case would prove nothing.
            ASSERT_TRUE(limit.active());
            error = errorOf([&] { startup::makeSampleFolder(c.folder, samples); });
        }
        EXPECT_TRUE(error.contains(QStringLiteral("b.txt"))) << error.toStdString();
        // The closing note differs by case: made folders are removed entirely, while an existing
        // empty folder only loses the files copied into it.
        EXPECT_TRUE(error.endsWith(c.note)) << error.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("uj")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("ures")).isDir());
    EXPECT_EQ(filesIn(QStringLiteral("ures")), QStringList());
}

TEST(WorkFolder, TheProposedFolderIsAFreeNameInTheHome)
{
    WorkDir dir;
    // HOME is saved because proposedNewFolder is pointed at the work folder through it. It is put
    // back before any check runs.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.root()));
    const QString first = startup::proposedNewFolder();
    QDir().mkdir(dir.path(QStringLiteral("Gráfok")));
    // Once "Gráfok" is taken, numbering begins at 2.
    const QString second = startup::proposedNewFolder();
    // A plain file named "Gráfok 2" blocks that name as well, so the third proposal becomes
    // "Gráfok 3".
    writeBytes(dir.path(QStringLiteral("Gráfok 2")), "x");
    const QString third = startup::proposedNewFolder();
    qputenv("HOME", home);
    EXPECT_EQ(first, dir.path(QStringLiteral("Gráfok")));
    EXPECT_EQ(second, dir.path(QStringLiteral("Gráfok 2")));
    EXPECT_EQ(third, dir.path(QStringLiteral("Gráfok 3")));
}

TEST(WorkFolder, TheLastFolderIsRemembered)
{
    WorkDir dir;
    // Settings are kept in an ini file inside the work folder, so the user's own settings stay
    // untouched.
    QSettings settings(dir.path(QStringLiteral("beallitas.ini")), QSettings::IniFormat);
    // Before anything is remembered, the last folder reads as an empty string.
    EXPECT_EQ(startup::lastFolder(settings), QString());
    startup::rememberCurrentFolder(settings);
    EXPECT_EQ(startup::lastFolder(settings), QDir::currentPath());
    // A second QSettings object on the same file sees the remembered folder too.
    QSettings again(dir.path(QStringLiteral("beallitas.ini")), QSettings::IniFormat);
    EXPECT_EQ(startup::lastFolder(again), QDir::currentPath());
}
