/*
 * Checks, enters, finds and creates working folders, and keeps the last one in the shared
 * settings. checkFolder and enterFolder throw toolkit::Error with a text built from errno.
 * examplesFolder finds the samples next to the installed program or, for a program in the build
 * tree, in the source tree. makeSampleFolder creates the target and any missing parents and writes
 * fresh copies of the samples. If a step fails, it removes what it made. A folder holds a
 * catalogue only when the catalogue file in it is a regular file.
 */
#include "startup/workfolder.h"

#include "graph/catalogue.h"
#include "startup/texts.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/syserror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace startup {

namespace t = texts;

namespace {

const QString lastFolderKey = QStringLiteral("lastFolder");

// A relative path is taken against the current folder; cleanPath then removes "." and ".." parts
// and doubled separators.
QString absoluteClean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// QFileInfo::exists is false for a dangling symbolic link, but its name is still taken. Such a
// link therefore counts as present, both when choosing which folders to make and when proposing a
// free name.
bool existsOrLinks(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The sample files, the catalogue last, so that a folder whose copy broke off never looks
// complete.
QStringList sampleFiles(const QString& examples)
{
    QStringList files = QDir(examples).entryList(QDir::Files, QDir::Name);
    // Example: with the files b, the catalogue and a, the order becomes a, b, then the catalogue.
    if (files.removeAll(graph::catalogue::fileName) > 0)
        files << graph::catalogue::fileName;
    return files;
}

} // namespace

bool holdsCatalogue(const QString& folder)
{
    // An empty name is refused before it reaches QDir, which would read an empty path as the
    // current folder.
    return !folder.isEmpty() && QFileInfo(QDir(folder).filePath(graph::catalogue::fileName)).isFile();
}

namespace {

[[noreturn]] void refuseFolder(const QString& folder, int why)
{
    throw toolkit::Error(t::folderNotOpened.arg(folder, toolkit::folderFailureText(folder, why)));
}

} // namespace

void checkFolder(const QString& folder)
{
    // An empty name is reported as not existing, without touching the file system.
    if (folder.isEmpty())
        refuseFolder(folder, ENOENT);
    // errno is cleared first. Then a path that passes access but is not a folder gives
    // refuseFolder zero, not a code left over from an earlier call.
    errno = 0;
    if (::access(QFile::encodeName(folder).constData(), R_OK | X_OK) != 0 || !QFileInfo(folder).isDir())
        refuseFolder(folder, errno);
}

void enterFolder(const QString& folder)
{
    checkFolder(folder);
    errno = 0;
    // chdir changes the current folder of the whole process. QDir::currentPath and every relative
    // path used later follow it.
    if (::chdir(QFile::encodeName(folder).constData()) != 0)
        refuseFolder(folder, errno);
}

QString examplesFolder(const QString& programFolder)
{
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(GRAFBEJARO_EXAMPLES_FROM_BIN)));
    if (holdsCatalogue(installed))
        return installed;
    // A program of the build tree runs on the samples of its source tree.
    const QString buildTree = QDir::cleanPath(QStringLiteral(GRAFBEJARO_BUILD_DIR));
    const QString program = absoluteClean(programFolder);
    // The trailing slash keeps near names from matching: with the build tree at /x/build, a
    // program in /x/build-old does not count as inside it.
    if ((program == buildTree || program.startsWith(buildTree + QLatin1Char('/'))) &&
        holdsCatalogue(QStringLiteral(GRAFBEJARO_SOURCE_EXAMPLES)))
        return QStringLiteral(GRAFBEJARO_SOURCE_EXAMPLES);
    return {};
}

NewFolder makeSampleFolder(const QString& folder, const QString& examples)
{
    const QString target = absoluteClean(folder);
    const QFileInfo info(target);
    // The folders to make, the outermost first.
    QStringList made;
    // An existing folder is taken only if it has no entries at all, hidden and system ones
    // included. One that already holds a catalogue is returned as HoldsCatalogue so that the
    // caller can offer to open it.
    if (existsOrLinks(target)) {
        if (!info.isDir())
            throw toolkit::Error(t::notAFolder.arg(folder));
        if (holdsCatalogue(target))
            return NewFolder::HoldsCatalogue;
        if (!QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            throw toolkit::Error(t::notEmpty.arg(folder));
    } else {
        // Walks up until it reaches a path that exists, prepending each missing level. For the
        // target /h/a/b with only /h existing, made becomes /h/a, then /h/a/b.
        for (QString path = target; !existsOrLinks(path); path = QFileInfo(path).absolutePath())
            made.prepend(path);
    }
    // The samples are checked after the target and before anything is made, so nothing has to be
    // undone here.
    if (examples.isEmpty() || !holdsCatalogue(examples))
        throw toolkit::Error(t::samplesMissing);

    QStringList written;
    // Removes the written files, then the made folders from the innermost out. rmdir removes only
    // empty folders, so a folder that still holds other entries stays.
    auto undo = [&] {
        for (const QString& file : written)
            QFile::remove(file);
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            ::rmdir(QFile::encodeName(*it).constData());
    };
    for (qsizetype i = 0; i < made.size(); ++i) {
        errno = 0;
        // The 0777 mode is narrowed by the process umask.
        if (::mkdir(QFile::encodeName(made[i]).constData(), 0777) != 0) {
            const int why = errno;
            // Example: if making the second of three folders fails, made keeps only the first.
            made.resize(i); // only the folders made are removed
            undo();
            throw toolkit::Error(t::folderNotCreated.arg(folder, toolkit::systemErrorText(why)));
        }
    }
    try {
        // Read and written anew, not copied: a copy keeps the samples' read-only permissions,
        // while a new file gets the user's usual ones.
        for (const QString& name : sampleFiles(examples)) {
            const QByteArray bytes = toolkit::readFileBytes(QDir(examples).filePath(name));
            const QString file = QDir(target).filePath(name);
            toolkit::writeFileAtomic(file, bytes);
            // A file joins written only after its write succeeded, so undo removes only files this
            // call wrote.
            written << file;
        }
    } catch (const toolkit::Error& e) {
        undo();
        // made is empty exactly when the target existed before, which picks the right closing
        // text.
        throw toolkit::Error(e.message() + QLatin1Char(' ') +
                             (made.isEmpty() ? t::copiedFilesRemoved : t::madeFolderRemoved));
    }
    return NewFolder::Created;
}

QString proposedNewFolder()
{
    const QDir home = QDir::home();
    QString path = home.filePath(t::defaultFolderName);
    // Takes the first free name: if the default name and the name with " 2" are taken, the one
    // with " 3" is proposed.
    for (int k = 2; existsOrLinks(path); ++k)
        path = home.filePath(t::defaultFolderName + QLatin1Char(' ') + QString::number(k));
    return path;
}

QString lastFolder(const QSettings& settings)
{
    // An absent key gives an empty string, which holdsCatalogue treats as having no catalogue.
    return settings.value(lastFolderKey).toString();
}

void rememberCurrentFolder(QSettings& settings)
{
    settings.setValue(lastFolderKey, QDir::currentPath());
    // sync writes the value to the file at once, not at some later point.
    settings.sync();
}

} // namespace startup
