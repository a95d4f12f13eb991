#pragma once
// The editor without a window:
//   szerkeszto --import IN.dot|IN.gv|IN.graphml OUT.txt [--force]
//   szerkeszto --export IN.txt OUT.dot|OUT.gv|OUT.graphml|OUT.png|OUT.svg [--force]
// An import writes the graph file only (no catalogue entry: the command line names no entry).
// An existing output file is replaced only with --force. Exit status 0 on success, 2 on bad
// input or a failed write, with a Hungarian message on standard error.
#include <QString>
#include <QStringList>

namespace editor {

inline constexpr int exitBadInput = 2;

// Whether the arguments (without the program's name) ask for the command line rather than the
// windows: any argument that starts with "--". Plain `szerkeszto` opens the windows.
bool wantsCommandLine(const QStringList& arguments);

// Carries out the arguments (without the program's name); the message of a failure goes to
// `message`. Needs a QGuiApplication for the fonts of pictures.
int runCommand(const QStringList& arguments, QString& message);

// The program's command-line mode: a windowless application (no display needed), the command,
// the message on standard error.
int runCommandLine(int argc, char** argv);

} // namespace editor
