#pragma once
// The working folder: the folder whose catalogue "grafok.txt" and graph files a program works
// on. The programs work on file names relative to the current folder, so entering a working
// folder makes it the process's current folder; that happens before the first window is made.
// The samples (a catalogue and its graphs) are installed read-only under
// share/grafbejaro/examples beside the program's bin/ folder; a program run from its build
// folder takes them from the source tree's examples/ instead.
#include <QString>

class QSettings;

namespace startup {

// Whether the folder holds a catalogue file.
bool holdsCatalogue(const QString& folder);

// Throws toolkit::Error saying why the folder cannot be a working folder (missing, not a folder,
// no permission to read it or to enter it).
void checkFolder(const QString& folder);
// Makes the folder the current one; throws toolkit::Error saying why not.
void enterFolder(const QString& folder);

// The folder of the samples for a program in programFolder: the installed ones, or those of the
// source tree for a program of the build tree; empty when neither holds a catalogue.
QString examplesFolder(const QString& programFolder);

// What became of a request for a new folder with the samples.
enum class NewFolder {
    Created,        // the folder holds a copy of the samples
    HoldsCatalogue, // the folder holds a catalogue already; nothing was copied
};

// Makes the folder (and any missing folder above it), or takes an empty existing one, and copies
// every sample file into it, the catalogue last, each one writable by the user whatever the
// samples' own permissions. A folder that holds a catalogue is left alone. Throws toolkit::Error
// for a file of that name, a non-empty folder without a catalogue, or a failed step; after a
// failed copy nothing of the new folder is left (an empty folder that was there stays).
NewFolder makeSampleFolder(const QString& folder, const QString& examples);

// The folder proposed for a new one: "Gráfok" in the user's home, or "Gráfok 2", "Gráfok 3" …
// when that is taken.
QString proposedNewFolder();

// The folder remembered from the last run of either program; empty when there is none.
QString lastFolder(const QSettings& settings);
// Remembers the current folder as the last working folder.
void rememberCurrentFolder(QSettings& settings);

} // namespace startup
