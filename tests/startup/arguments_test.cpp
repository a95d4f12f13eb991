// The command line of both programs: what the arguments ask for, the help and the version.
#include "editor/cli.h"
#include "startup/program.h"
#include "viewer/commandline.h"

#include <gtest/gtest.h>

using Kind = startup::Request::Kind;

namespace {

// One row of the viewer's table: name labels the test and its printout, kind is the request
// expected, and folder and message are read only for the kinds their comments name.
struct Case {
    const char* name;
    QStringList arguments;
    Kind kind;
    QString folder;  // Windows: the folder
    QString message; // Bad: a part of the message
};

// Googletest finds this printer by argument-dependent lookup and uses it for a failing parameter,
// so the report shows the case's name instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Arguments : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(Arguments, AskForWhatTheySay)
{
    const Case& c = GetParam();
    // Every case in this suite is parsed against the viewer's program, so options like --import
    // would count as unknown here.
    const startup::Request r = startup::parseArguments(viewer::program(), c.arguments);
    EXPECT_EQ(r.kind, c.kind);
    // Only the field that belongs to the expected kind is compared; the others stay default in the
    // table and are not checked.
    if (c.kind == Kind::Windows) {
        EXPECT_EQ(r.folder, c.folder);
    }
    if (c.kind == Kind::Command) {
        // For example {"dfs", "--trace"} must come back in that order, with --trace still in it,
        // not moved to the front.
        EXPECT_EQ(r.arguments, c.arguments); // the command reads them all, as given
    }
    if (c.kind == Kind::Bad) {
        EXPECT_TRUE(r.message.contains(c.message)) << r.message.toStdString();
        // Each refusal points to the help under the viewer's name, whatever the wrong argument
        // was.
        EXPECT_TRUE(r.message.endsWith(QStringLiteral("A kapcsolók leírása: bejaro --help")))
            << r.message.toStdString();
    } else
        EXPECT_TRUE(r.message.isEmpty());
}

// The cases show the parser's order of precedence: help wins over anything, even an unknown option
// later on, version wins over a folder, and a command option anywhere makes the whole line a
// command; after "--" a word with a dash is a folder, but a folder before "--" still counts, so "a
// -- b" names two folders.
INSTANTIATE_TEST_SUITE_P(
    Viewer, Arguments,
    ::testing::Values(
        Case{"None", {}, Kind::Windows, {}, {}}, Case{"Folder", {"Gráfok"}, Kind::Windows, "Gráfok", {}},
        Case{"FolderAfterDashes", {"--", "-furcsa"}, Kind::Windows, "-furcsa", {}},
        Case{"Help", {"--help"}, Kind::Help, {}, {}}, Case{"ShortHelp", {"-h"}, Kind::Help, {}, {}},
        Case{"HelpWinsOverTheRest", {"a", "--trace", "--help", "--bogus"}, Kind::Help, {}, {}},
        Case{"Version", {"mappa", "--version"}, Kind::Version, {}, {}},
        Case{"Command", {"--trace", "dfs", "g.txt", "1"}, Kind::Command, {}, {}},
        Case{"CommandAnywhere", {"dfs", "--trace"}, Kind::Command, {}, {}},
        Case{"UnknownOption", {"--bogus"}, Kind::Bad, {}, "Ismeretlen kapcsoló: „--bogus”."},
        Case{"QtsOwnOption", {"-platform", "xcb"}, Kind::Bad, {}, "„-platform”"},
        Case{"DashesAfterAFolder", {"a", "--", "b"}, Kind::Bad, {}, "több is szerepel: „a”, „b”."},
        Case{"TwoFolders", {"a", "b"}, Kind::Bad, {}, "Csak egy mappa adható meg, de több is szerepel: „a”, „b”."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each program's own commands are its own: --trace is no option of the editor, --import none of
// the viewer.
TEST(ArgumentsOfEachProgram, CommandsBelongToTheirProgram)
{
    // The program is held by reference, bound to the object each program() call returns, so the
    // table copies no program.
    const struct {
        const startup::Program& program;
        QStringList arguments;
        Kind kind;
    } cases[] = {
        {viewer::program(), {"--trace"}, Kind::Command},  {viewer::program(), {"--questions"}, Kind::Command},
        {viewer::program(), {"--import"}, Kind::Bad},     {editor::program(), {"--import"}, Kind::Command},
        {editor::program(), {"--export"}, Kind::Command}, {editor::program(), {"a", "--force"}, Kind::Command},
        {editor::program(), {"--trace"}, Kind::Bad},      {editor::program(), {"--questions"}, Kind::Bad},
    };
    for (const auto& c : cases) {
        // The trace names the program and its arguments, as in "szerkeszto a --force", so a
        // failing row can be told from the rest.
        SCOPED_TRACE((c.program.name + QLatin1Char(' ') + c.arguments.join(QLatin1Char(' '))).toStdString());
        EXPECT_EQ(startup::parseArguments(c.program, c.arguments).kind, c.kind);
    }
}

// The help lists every way to start the program, every option and where the samples are.
TEST(ArgumentsOfEachProgram, HelpListsEverything)
{
    const struct {
        const startup::Program& program;
        QStringList parts;
    } cases[] = {
        {viewer::program(),
         {"Használat:\n  bejaro [MAPPA]\n  bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
          "  bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT\n"
          "  bejaro --worksheet BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT KIMENET.pdf\n"
          "  bejaro --help | --version\n",
          "Gráfbejáró: ", "\n  MAPPA ", "\n  --trace ", "\n               bellman-ford  Bellman–Ford-algoritmus\n",
          "\n               floyd-all     Floyd–Warshall-algoritmus minden összehasonlítással\n",
          "\n               topo          topologikus rendezés\n", "\n  --questions\n", "\n  --worksheet\n",
          "\n  --help ", "\n  --version "}},
        {editor::program(),
         {"Használat:\n  szerkeszto [MAPPA]\n  szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]\n"
          "  szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]\n"
          "  szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]\n"
          "             [--density P | --tree | --connected] KI.txt [--force]\n"
          "  szerkeszto --help | --version\n",
          "Gráfszerkesztő: ", "\n  MAPPA ", "\n  --import ", "\n  --export ", "\n  --random ", "\n  --directed ",
          "\n  --weights ", "\n  --density ", "\n  --tree ", "\n  --connected ", "\n  --force ", "\n  --help ",
          "\n  --version "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.name.toStdString());
        // The samples folder is handed in, so the help's last line can be checked against a fixed
        // path here and an empty one below.
        const QString help = startup::helpText(c.program, QStringLiteral("/usr/share/grafbejaro/examples"));
        for (const QString& part : c.parts)
            EXPECT_TRUE(help.contains(part)) << part.toStdString() << "\n" << help.toStdString();
        EXPECT_TRUE(help.endsWith(QStringLiteral("\nA mintagráfok helye: /usr/share/grafbejaro/examples\n")));
        // An empty folder stands for samples not found, which changes the last line instead of
        // printing an empty path.
        EXPECT_TRUE(startup::helpText(c.program, {}).endsWith(QStringLiteral("\nA mintagráfok nem találhatók.\n")));
        // Splitting on newlines also checks the wrapped option descriptions, each line at most 100
        // characters.
        for (const QString& line : help.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 100) << line.toStdString();
    }
    // PROJECT_VERSION must expand to a string literal, since it is joined to its neighbours at
    // compile time inside QStringLiteral.
    EXPECT_EQ(startup::versionText(viewer::program()), QStringLiteral("bejaro (Gráfbejáró) " PROJECT_VERSION "\n"));
    EXPECT_EQ(startup::versionText(editor::program()),
              QStringLiteral("szerkeszto (Gráfszerkesztő) " PROJECT_VERSION "\n"));
}
