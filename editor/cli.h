#pragma once
// The editor without a window:
//   szerkeszto --import IN.dot|IN.gv|IN.graphml OUT.txt [--force]
//   szerkeszto --export IN.txt OUT.dot|OUT.gv|OUT.graphml|OUT.png|OUT.svg [--force]
// An import writes the graph file only (no catalogue entry: the command line names no entry).
// An existing output file is replaced only with --force. Exit status 0 on success, 2 on bad
// input or a failed write, with a Hungarian message on standard error. An import lists the
// vertex names that the graph file cannot hold on standard output. Without any of these
// options, or with a folder, the windows start (startup/program.h parses the command line).
#include "startup/program.h"

#include <QString>
#include <QStringList>

namespace editor {

inline constexpr int exitBadInput = 2;

// szerkeszto's name, title, desktop entry and commands, for the start.
startup::Program program();

// Carries out the arguments (without the program's name); the message of a failure goes to
// `message`, what an import tells besides (the vertex names the graph file cannot hold) to
// `output` when one is given. Needs a QGuiApplication for the fonts of pictures.
int runCommand(const QStringList& arguments, QString& message, QString* output = nullptr);

// The program's command-line mode: a windowless application (no display needed), the command,
// its message for standard error.
startup::Answer runCommandLine(const QStringList& arguments);

} // namespace editor
