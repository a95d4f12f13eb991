/*
 * askOverwrite turns the three-button answer into an OverwriteChoice. prepareOverwrite asks only
 * when the disk check reports a change, and writes a copy of the bytes read during that check
 * before the caller overwrites the file.
 */
#include "editor/overwrite.h"

#include "editor/texts.h"
#include "widgets/message.h"

namespace editor {

namespace t = texts::overwrite;

OverwriteChoice askOverwrite(const QString& fileName, const QString& backupName)
{
    // Keeping the other version is the default: it loses nothing; Esc cancels.
    switch (widgets::askChoice(t::question.arg(fileName, backupName), {t::keepAndOverwrite, t::overwrite, t::cancel}, 0,
                               2)) {
    case 0:
        return OverwriteChoice::KeepOtherAndOverwrite;
    case 1:
        return OverwriteChoice::Overwrite;
    // Any other answer, including Esc, cancels.
    default:
        return OverwriteChoice::Cancel;
    }
}

bool prepareOverwrite(const QString& fileName, const toolkit::FileStamp& stamp, const QString& dueBackup)
{
    const toolkit::DiskCheck disk = toolkit::checkOnDisk(fileName, stamp);
    // No copy is kept of an unreadable file, since the check has no bytes of it to write.
    QString keepAs = disk.readable ? dueBackup : QString();
    if (disk.changed) {
        const QString offered = keepAs.isEmpty() ? toolkit::freeBackupName(fileName) : keepAs;
        switch (askOverwrite(fileName, offered)) {
        case OverwriteChoice::Cancel:
            return false;
        case OverwriteChoice::KeepOtherAndOverwrite:
            keepAs = offered;
            break;
        case OverwriteChoice::Overwrite:
            break;
        }
    }
    // Writes the bytes read during the check, so the copy is exactly the version that was compared
    // with the stamp.
    if (!keepAs.isEmpty())
        toolkit::writeFileAtomic(keepAs, disk.bytes);
    return true;
}

} // namespace editor
