#pragma once
// The programs work on the files of one folder, the current one: a graph file named in the
// catalogue must be a plain name of a file in that folder.
#include <QString>

// Why a catalogue's file name cannot be used for a graph file of the working folder, in words
// that follow "nem használható: " (a folder part, "." or "..", a control character, a symbolic
// link that leads out of the folder), or an empty text when it can be used.
QString graphFileNameProblem(const QString& fileName);

// Throws toolkit::Error naming the catalogue entry when its file name cannot be used.
void checkGraphFileName(const QString& entryName, const QString& fileName);
