/*
 * Turns an errno value, together with a look at the file system, into a short phrase in the
 * interface's language saying why a step on a file or folder failed. knownPhrase maps the common
 * errno values to source phrases marked with QT_TRANSLATE_NOOP, so that lupdate collects them, and
 * translated looks them up when called. Each failure function first inspects the path with
 * QFileInfo for cases errno may not describe well, then uses a known errno phrase, and ends with a
 * generic phrase for its step. Every text uses the same translation context.
 */
#include "toolkit/syserror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace toolkit {

namespace {

QString translated(const char* phrase)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and returns the source phrase.
    return QCoreApplication::translate("toolkit::systemError", phrase);
}

// The phrase for the common errno values, untranslated; null for any other.
const char* knownPhrase(int errorNumber)
{
    // Several values share one phrase; for example, EACCES and EPERM both give the permission
    // phrase.
    switch (errorNumber) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a fájl vagy a mappája nem létezik");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "nincs hozzá jogosultság");
    case EISDIR:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "ez a név egy mappáé, nem fájlé");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "az útvonal egy része nem mappa");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "betelt a lemez");
#ifdef EDQUOT
    case EDQUOT:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "elfogyott a felhasználó lemezkvótája");
#endif
    case EFBIG:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a fájl túl nagy lenne (a rendszer fájlméret-korlátja miatt)");
    case EROFS:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a lemez csak olvasható");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a fájlnév túl hosszú");
    case EEXIST:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "már létezik ilyen nevű fájl");
    case EBUSY:
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a fájlt egy másik program használja");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "túl sok a megnyitott fájl");
    case EIO:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a lemez olvasása vagy írása közben hiba történt");
    case ELOOP:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "a fájlnév túl sok szimbolikus linken át vezet");
    case EINVAL:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "érvénytelen fájlnév");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("toolkit::systemError", "elfogyott a memória");
    default:
        return nullptr;
    }
}

bool knownNumber(int errorNumber)
{
    // A zero errorNumber counts as unknown, so the callers fall through to their own generic
    // phrase.
    return errorNumber != 0 && knownPhrase(errorNumber) != nullptr;
}

} // namespace

QString systemErrorText(int errorNumber)
{
    // A listed value such as ENOSPC gives its translated phrase; any other value gives the neutral
    // phrase with the number put in for %1.
    if (const char* phrase = knownPhrase(errorNumber))
        return translated(phrase);
    //: The operating system's error number, for a failure without a phrase of its own.
    return QCoreApplication::translate("toolkit::systemError", "a rendszer hibát jelzett (hibakód: %1)")
        .arg(errorNumber);
}

QString readFailureText(const QString& fileName, int errorNumber)
{
    // What is on disk is checked before errno, so a folder, a missing file or an unreadable one is
    // reported from the file itself, whatever number was passed in.
    const QFileInfo info(fileName);
    if (info.isDir())
        return systemErrorText(EISDIR);
    // QFileInfo::exists follows symbolic links, so a link whose target is gone does not exist
    // while isSymLink is still true; that case gets its own phrase.
    if (!info.exists())
        return info.isSymLink()
                   ? QCoreApplication::translate("toolkit::systemError",
                                                 "a fájl egy már nem létező helyre mutató szimbolikus link")
                   : QCoreApplication::translate("toolkit::systemError", "a fájl nem létezik");
    if (!info.isReadable())
        return systemErrorText(EACCES);
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QCoreApplication::translate("toolkit::systemError", "a fájl nem olvasható");
}

QString writeFailureText(const QString& fileName, int errorNumber)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return systemErrorText(EISDIR);
    // absolutePath is the folder part of the name; writing "a/b/c.txt" checks "a/b".
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("toolkit::systemError", "a mappa, amelybe a fájl kerülne, nem létezik");
    if (!folder.isDir())
        return systemErrorText(ENOTDIR);
    // A known errno comes before the permission guess here, so a full disk (ENOSPC) or a read-only
    // disk (EROFS) is named even when the file also exists unwritable.
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    if (info.exists() && !info.isWritable())
        return systemErrorText(EACCES);
    return QCoreApplication::translate("toolkit::systemError", "a fájl nem írható");
}

QString removeFailureText(const QString& fileName, int errorNumber)
{
    const QFileInfo info(fileName);
    // A dangling link does not exist, but it is still an entry that can be removed, so it goes on
    // to the later checks.
    if (!info.exists() && !info.isSymLink())
        return QCoreApplication::translate("toolkit::systemError", "a fájl nem létezik");
    if (info.isDir())
        return systemErrorText(EISDIR);
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QCoreApplication::translate("toolkit::systemError", "a rendszer nem engedte törölni");
}

QString folderFailureText(const QString& path, int errorNumber)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink())
            return QCoreApplication::translate("toolkit::systemError",
                                               "a mappa egy már nem létező helyre mutató szimbolikus link");
        // ENOTDIR means a part of the path is not a folder, which is more exact than the plain
        // missing phrase.
        if (errorNumber == ENOTDIR)
            return systemErrorText(ENOTDIR);
        return QCoreApplication::translate("toolkit::systemError", "a mappa nem létezik");
    }
    // The path exists but is not a folder, so it is a file.
    if (!info.isDir())
        return QCoreApplication::translate("toolkit::systemError", "ez egy fájl neve, nem mappáé");
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QCoreApplication::translate("toolkit::systemError", "a mappa nem nyitható meg");
}

} // namespace toolkit
