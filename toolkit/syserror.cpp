#include "toolkit/syserror.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace toolkit {

QString systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return QStringLiteral("a fájl vagy a mappája nem létezik");
    case EACCES:
    case EPERM:
        return QStringLiteral("nincs hozzá jogosultság");
    case EISDIR:
        return QStringLiteral("ez a név egy mappáé, nem fájlé");
    case ENOTDIR:
        return QStringLiteral("az útvonal egy része nem mappa");
    case ENOSPC:
        return QStringLiteral("betelt a lemez");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("elfogyott a felhasználó lemezkvótája");
#endif
    case EFBIG:
        return QStringLiteral("a fájl túl nagy lenne (a rendszer fájlméret-korlátja miatt)");
    case EROFS:
        return QStringLiteral("a lemez csak olvasható");
    case ENAMETOOLONG:
        return QStringLiteral("a fájlnév túl hosszú");
    case EEXIST:
        return QStringLiteral("már létezik ilyen nevű fájl");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("a fájlt egy másik program használja");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("túl sok a megnyitott fájl");
    case EIO:
        return QStringLiteral("a lemez olvasása vagy írása közben hiba történt");
    case ELOOP:
        return QStringLiteral("a fájlnév túl sok szimbolikus linken át vezet");
    case EINVAL:
        return QStringLiteral("érvénytelen fájlnév");
    case ENOMEM:
        return QStringLiteral("elfogyott a memória");
    default:
        return QStringLiteral("a rendszer hibát jelzett (hibakód: %1)").arg(errorNumber);
    }
}

namespace {

bool knownNumber(int errorNumber)
{
    return errorNumber != 0 && !systemErrorText(errorNumber).startsWith(QStringLiteral("a rendszer hibát"));
}

} // namespace

QString readFailureText(const QString& fileName, int errorNumber)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return systemErrorText(EISDIR);
    if (!info.exists())
        return info.isSymLink() ? QStringLiteral("a fájl egy már nem létező helyre mutató szimbolikus link")
                                : QStringLiteral("a fájl nem létezik");
    if (!info.isReadable())
        return systemErrorText(EACCES);
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QStringLiteral("a fájl nem olvasható");
}

QString writeFailureText(const QString& fileName, int errorNumber)
{
    const QFileInfo info(fileName);
    if (info.isDir())
        return systemErrorText(EISDIR);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("a mappa, amelybe a fájl kerülne, nem létezik");
    if (!folder.isDir())
        return systemErrorText(ENOTDIR);
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    if (info.exists() && !info.isWritable())
        return systemErrorText(EACCES);
    return QStringLiteral("a fájl nem írható");
}

QString removeFailureText(const QString& fileName, int errorNumber)
{
    const QFileInfo info(fileName);
    if (!info.exists() && !info.isSymLink())
        return QStringLiteral("a fájl nem létezik");
    if (info.isDir())
        return systemErrorText(EISDIR);
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QStringLiteral("a rendszer nem engedte törölni");
}

QString folderFailureText(const QString& path, int errorNumber)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink())
            return QStringLiteral("a mappa egy már nem létező helyre mutató szimbolikus link");
        if (errorNumber == ENOTDIR)
            return systemErrorText(ENOTDIR);
        return QStringLiteral("a mappa nem létezik");
    }
    if (!info.isDir())
        return QStringLiteral("ez egy fájl neve, nem mappáé");
    if (knownNumber(errorNumber))
        return systemErrorText(errorNumber);
    return QStringLiteral("a mappa nem nyitható meg");
}

} // namespace toolkit
