#pragma once
// Before the editor writes a file again that it read (or wrote) before: another program may have
// changed it meanwhile, and then the user decides whether to overwrite it, and whether to keep
// the other version under a backup name first.
#include "toolkit/files.h"

#include <QString>

namespace editor {

// What the user chose when the file on disk had changed.
enum class OverwriteChoice { KeepOtherAndOverwrite, Overwrite, Cancel };

// Asks about the file; `backupName` is where the other version would be kept.
OverwriteChoice askOverwrite(const QString& fileName, const QString& backupName);

// Compares the file on disk with the stamp; when another program has changed it, asks, and keeps
// the other version when the user wants it. `dueBackup`, when not empty, names a copy of the
// file on disk that is to be kept before it is written in any case (it is then also the name
// offered). Returns false when the user chose "Mégse": nothing was written. Throws toolkit::Error
// when the file cannot be checked or the copy cannot be written.
bool prepareOverwrite(const QString& fileName, const toolkit::FileStamp& stamp, const QString& dueBackup = {});

} // namespace editor
