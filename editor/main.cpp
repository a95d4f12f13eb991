// szerkeszto: the graph editor.
#include "editor/cli.h"
#include "editor/mainwindow.h"
#include "startup/program.h"

// Hands the arguments, the command-line runner and the window runner to startup::runProgram,
// returning its result.
int main(int argc, char** argv)
{
    return startup::runProgram(argc, argv, editor::program, editor::runCommandLine, editor::run);
}
