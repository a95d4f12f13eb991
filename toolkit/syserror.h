#pragma once
// Phrases in the interface's language for what the operating system reports about a file, in
// place of its own texts ("No such file or directory"): a message names the file and says in plain
// words why the step failed.
#include <QString>

namespace toolkit {

// The phrase for an errno value: the common cases by name, any other in a neutral phrase.
QString systemErrorText(int errorNumber);

// Why a file could not be opened for reading, found out from the file itself where errno does
// not say it clearly (missing, a folder, no permission).
QString readFailureText(const QString& fileName, int errorNumber);

// Why a file could not be written, likewise (missing folder, a folder of that name, no
// permission, full disk, too large).
QString writeFailureText(const QString& fileName, int errorNumber);

// Why a file could not be deleted.
QString removeFailureText(const QString& fileName, int errorNumber);

// Why a folder could not be opened or entered (missing, a file of that name, no permission).
QString folderFailureText(const QString& path, int errorNumber);

} // namespace toolkit
