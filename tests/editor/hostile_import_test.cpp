// The hostile import files given to the program itself, "szerkeszto --import": each is refused
// with exit status 2, its message on standard error and nothing written, and the program takes
// at most 200 MB more memory for it than for a file of two lines. (How long a refusal takes is
// shown by bench_hostile_import.)
#include "common/hostile.h"
#include "common/support.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#ifndef SZERKESZTO_PATH
#error "SZERKESZTO_PATH must name the editor program"
#endif

extern char** environ;

using testing_support::HostileFile;
using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

struct Outcome {
    int status = -1;
    QString errors;
    long peakKilobytes = 0; // the most memory the program held at once
};

// Runs the program to its end with the test's environment; standard error goes to a file.
Outcome runProgram(const QStringList& arguments)
{
    std::vector<QByteArray> args{QByteArray(SZERKESZTO_PATH)};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.errors = QString::fromUtf8(readBytes(QStringLiteral("stderr.txt")));
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

} // namespace

TEST(HostileImport, TheProgramRefusesEachInLittleMemory)
{
    WorkDir dir;
    writeBytes(QStringLiteral("kicsi.dot"), "digraph {\n a -> b }\n");
    const Outcome small = runProgram({"--import", "kicsi.dot", "kicsi.txt"});
    ASSERT_EQ(small.status, 0) << small.errors.toStdString();
    ASSERT_GT(small.peakKilobytes, 0);
    std::vector<HostileFile> files = testing_support::hostileDotFiles();
    for (HostileFile& f : testing_support::hostileGraphmlFiles())
        files.push_back(std::move(f));
    for (const HostileFile& f : files) {
        if (!f.big)
            continue;
        SCOPED_TRACE(std::string(f.name) + " (" + f.fileName.toStdString() + ")");
        writeBytes(f.fileName, f.bytes);
        const Outcome run = runProgram({"--import", f.fileName, "ki.txt"});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("A(z) „%1”").arg(f.fileName))) << run.errors.toStdString();
        for (const QString& part : f.refusal)
            EXPECT_TRUE(run.errors.contains(part)) << run.errors.toStdString() << "\nlacks: " << part.toStdString();
        EXPECT_LT(run.peakKilobytes - small.peakKilobytes, 200 * 1024)
            << "took " << run.peakKilobytes / 1024 << " MB, a small file " << small.peakKilobytes / 1024 << " MB";
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.txt")));
        QFile::remove(f.fileName);
    }
}
