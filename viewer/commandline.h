#pragma once
// What bejaro is on its command line (startup/program.h parses it): without arguments, or with a
// folder, it starts its windows. `bejaro --trace WALK FILE START` writes the printable trace of a
// whole run (walk/trace.h names the walks) on standard output, `bejaro --questions WALK FILE START`
// the answer key of its questions; neither opens a window, so they work without a display; what
// the walk warns of before the run goes to standard error. Bad input
// exits with status 2; a run the algorithm refuses or that finds no result with status 3.
#include "startup/program.h"

#include <QStringList>

namespace viewer {

// bejaro's name, title, desktop entry and command, for the start.
startup::Program program();

// Carries out `--trace …` or `--questions …`: the arguments after the program's name.
startup::Answer runCommand(const QStringList& arguments);

} // namespace viewer
