// Both programs run for their command lines without a display: help, version, bad arguments and
// folders that cannot be working folders.
#include "common/support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

// A status of -1 means the process did not exit normally. No case expects -1.
struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables are removed so the programs get no display and must answer their command
    // lines without opening a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // The wait allows 120000 ms, which is two minutes.
    EXPECT_TRUE(process.waitForFinished(120000));
    // exitCode is only meaningful after a normal exit, so a crash becomes -1. Both streams are
    // decoded as UTF-8.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

struct Program {
    const char* path;
    const char* name;
    const char* title;
};

// BEJARO_PATH and SZERKESZTO_PATH are given at build time and name the built programs.
const Program programs[] = {{BEJARO_PATH, "bejaro", "Gráfbejáró"}, {SZERKESZTO_PATH, "szerkeszto", "Gráfszerkesztő"}};

} // namespace

TEST(Programs, AnswerTheirCommandLinesWithoutADisplay)
{
    WorkDir dir;
    // This provides a file, so that giving a file name as the folder can be tested.
    writeBytes(QStringLiteral("fajl.txt"), "x");
    for (const Program& p : programs) {
        const QString name = QString::fromUtf8(p.name);
        // After a usage error, the text pointing to "--help" follows the error line on standard
        // error.
        const QString seeHelp = QStringLiteral("A kapcsolók leírása: %1 --help\n").arg(name);
        const struct {
            const char* what;
            QStringList arguments;
            int status;
            QString out; // all of it, or, ending in "…", its beginning
            QString err;
        } cases[] = {
            {"version",
             {"--version"},
             0,
             QStringLiteral("%1 (%2) " PROJECT_VERSION "\n").arg(name, QString::fromUtf8(p.title)),
             {}},
            {"help", {"--help"}, 0, QStringLiteral("Használat:\n  %1 [MAPPA]\n…").arg(name), {}},
            {"missing folder", {"nincs"}, 2, {}, "A „nincs” mappa nem nyitható meg: a mappa nem létezik.\n"},
            {"a file", {"fajl.txt"}, 2, {}, "A „fajl.txt” mappa nem nyitható meg: ez egy fájl neve, nem mappáé.\n"},
            {"two folders", {"a", "b"}, 2, {}, "Csak egy mappa adható meg, de több is szerepel: „a”, „b”.\n" + seeHelp},
            {"unknown option", {"--bogus"}, 2, {}, "Ismeretlen kapcsoló: „--bogus”.\n" + seeHelp},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p.name) + ", " + c.what);
            const Outcome o = run(QString::fromUtf8(p.path), c.arguments);
            EXPECT_EQ(o.status, c.status);
            // A trailing "…" means only the beginning is compared. chopped(1) removes the ellipsis
            // before the prefix check.
            if (c.out.endsWith(QChar(u'…')))
                EXPECT_TRUE(o.out.startsWith(c.out.chopped(1))) << o.out.toStdString();
            else
                EXPECT_EQ(o.out, c.out);
            EXPECT_EQ(o.err, c.err);
        }
        // From the build tree, the samples are those of the source tree.
        EXPECT_TRUE(run(QString::fromUtf8(p.path), {"--help"})
                        .out.endsWith(QStringLiteral("\nA mintagráfok helye: " EXAMPLES_DIR "\n")));
    }
}
