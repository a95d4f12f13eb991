// bejaro: the walkthrough viewer.
#include "startup/program.h"
#include "viewer/commandline.h"
#include "viewer/mainwindow.h"

// Passes the arguments to startup::runProgram together with viewer::program, viewer::runCommand
// and viewer::run, and returns its result.
int main(int argc, char** argv)
{
    return startup::runProgram(argc, argv, viewer::program, viewer::runCommand, viewer::run);
}
