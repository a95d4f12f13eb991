#pragma once
// What bejaro does with its command line, in one place. Without arguments it starts its windows.
// `bejaro --trace dfs|bfs|dijkstra|floyd FILE START` writes the printable trace of a whole run
// (walk/trace.h) on standard output and opens no window, so it works without a display. Bad input
// exits with status 2; a run the algorithm refuses or that finds no result with status 3.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace viewer {

struct CommandResult {
    int status = 0;
    QByteArray output; // for standard output
    QString error;     // for standard error
};

// The arguments after the program's name; none when the windows are to start.
std::optional<CommandResult> runCommandLine(const QStringList& arguments);

} // namespace viewer
