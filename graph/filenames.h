#pragma once
// The programs work on the files of one folder, the current one: a graph file named in the
// catalogue must be a plain name of a file in that folder, and not the catalogue itself.
#include <QString>

namespace graph {

// What is wrong with a file name as the name of a graph file of the working folder.
enum class FileNameProblem {
    None,
    Empty,
    ControlCharacter, // a NUL, a line break or any other control character
    FolderPart,       // a path separator: a sub-folder, "../", an absolute path
    NotAFile,         // "." or ".."
    CatalogueFile,    // the catalogue "grafok.txt"
    LinkOutOfFolder,  // a symbolic link whose target lies outside the folder
};

FileNameProblem graphFileNameCheck(const QString& fileName);

// The same in words that follow "nem használható: ", or an empty text when the name can be used.
QString graphFileNameProblem(const QString& fileName);

// Throws toolkit::Error naming the catalogue entry when its file name cannot be used.
void checkGraphFileName(const QString& entryName, const QString& fileName);

// A file that a command writes under a name the user gave (the graph file of an import, an
// export, a picture) may be a symbolic link only to a file in the link's own folder that is not
// a catalogue: a write would replace the file the link leads to. Throws toolkit::Error naming
// the file and the path it leads to otherwise; giving that path itself writes there.
void checkOutputFile(const QString& fileName);

} // namespace graph
