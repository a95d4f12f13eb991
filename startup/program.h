#pragma once
// How both programs start. Each one parses its arguments here, in one place:
//   PROGRAM [MAPPA]          the windows, in that working folder (or the current one);
//   PROGRAM --help | -h      a short Hungarian help on standard output;
//   PROGRAM --version        the program's name and version;
//   PROGRAM --lang hu|en …   any of these in that language (startup/language.h);
//   PROGRAM <command> …      the program's own windowless commands (bejaro --trace,
//                            szerkeszto --import/--export), carried out by the program.
// A bad argument or a folder that cannot be entered gives a message on standard error and exit
// status 2, before any window or display is needed. "--" ends the options: what follows is the
// folder even when it starts with "-". Qt's own command-line options are not taken (its
// environment variables, QT_QPA_PLATFORM and the like, are).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;

namespace startup {

inline constexpr int exitBadArguments = 2;

// What one program is, for its help and version texts, its desktop entry and its commands.
struct Program {
    QString name;               // the program file's name: "bejaro"
    QString title;              // its name for people: "Gráfbejáró"
    QString desktopId;          // its desktop entry and icon: "hu.example.grafbejaro"
    QString summary;            // what it does, one paragraph for the help
    QStringList commandOptions; // options that ask for its windowless commands
    QStringList commandUsage;   // usage lines of those commands
    QString commandHelp;        // what each of those options does, for the help
};

// What a run that opens no window writes and ends with.
struct Answer {
    int status = 0;
    QByteArray output; // for standard output
    QString error;     // for standard error
};

// What the arguments (without the program's name) ask for.
struct Request {
    enum class Kind { Windows, Help, Version, Command, Bad };
    Kind kind = Kind::Windows;
    QString folder;        // Windows: the folder given; empty for the current one
    QString language;      // "--lang": the language asked for, empty when not given
    QStringList arguments; // Command: the arguments, as given, for the program's own parser
    QString message;       // Bad: why
};

Request parseArguments(const Program& program, const QStringList& arguments);

// The help; `examples` is the folder of the samples, empty when they are not found.
QString helpText(const Program& program, const QString& examples);
// "bejaro (Gráfbejáró) 1.0.0".
QString versionText(const Program& program);

// Writes the answer's texts on standard output and standard error; gives its status.
int print(const Answer& answer);

// The folder that holds this program's file.
QString programFolder();

using CommandRunner = std::function<Answer(const QStringList& arguments)>;
using WindowsRunner = std::function<int(QApplication& app)>;

// The whole start of a program: the arguments; then help, version, a message or a windowless
// command; or the working folder (the one given, the current one when it holds a catalogue,
// otherwise the start offer) and the windows. `makeProgram` gives the program's texts in the
// language installed when it is called. The current folder is the working folder before
// the first window is made. A windowless command runs in an application of the offscreen
// platform, with the language asked for installed.
int runProgram(int argc, char** argv, Program (*makeProgram)(), const CommandRunner& command,
               const WindowsRunner& windows);

} // namespace startup
