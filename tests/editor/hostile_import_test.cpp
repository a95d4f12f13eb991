// The hostile import files given to the program itself, "szerkeszto --import" (the big ones, and
// those that stay inside every limit up to their wrong last bytes): each is refused with exit
// status 2, its message on standard error and nothing written, and the program takes at most
// 200 MB more memory for it than for a file of two lines. (How long a refusal takes is
// shown by bench_hostile_import.)
#include "common/hostile.h"
#include "common/support.h"
#include "toolkit/articles.h"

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

// The test's environment, but with AddressSanitizer (when the program is built with it) keeping
// at most 16 MB of freed memory in quarantine: the memory measured is what the program holds.
std::vector<QByteArray> programEnvironment()
{
    std::vector<QByteArray> env;
    for (char** e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("ASAN_OPTIONS="))
            env.emplace_back(*e);
    env.push_back("ASAN_OPTIONS=" + qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=16");
    return env;
}

// Runs the program to its end; standard error goes to a file.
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
    std::vector<QByteArray> env = programEnvironment();
    std::vector<char*> envp;
    for (QByteArray& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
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

// A file to refuse, as the test keeps it: its name and what the message must hold.
struct Listed {
    QString fileName;
    std::string name;
    QStringList refusal;
};

// Writes the big hostile files into the current folder. A process that the test starts counts the
// test's own peak memory as its own (it shares the test's memory until it starts the program), so
// the files are made in a child process that writes them and ends: the test stays as small as it
// started.
std::vector<Listed> writeBigFiles()
{
    const pid_t pid = fork();
    if (pid == 0) {
        QByteArray list;
        for (const auto& files : {testing_support::hostileDotFiles(), testing_support::hostileGraphmlFiles(),
                                  testing_support::hostileFilesAtTheLimits()})
            for (const HostileFile& f : files)
                if (f.big) {
                    writeBytes(f.fileName, f.bytes);
                    list += f.fileName.toUtf8() + '\t' + f.name + '\t' + f.refusal.join(QChar(0x1f)).toUtf8() + '\n';
                }
        writeBytes(QStringLiteral("lista.txt"), list);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<Listed> listed;
    for (const QByteArray& line : readBytes(QStringLiteral("lista.txt")).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3)
            listed.push_back({QString::fromUtf8(fields[0]), fields[1].toStdString(),
                              QString::fromUtf8(fields[2]).split(QChar(0x1f))});
    }
    return listed;
}

} // namespace

TEST(HostileImport, TheProgramRefusesEachInLittleMemory)
{
    WorkDir dir;
    writeBytes(QStringLiteral("kicsi.dot"), "digraph {\n a -> b }\n");
    const Outcome small = runProgram({"--import", "kicsi.dot", "kicsi.txt"});
    ASSERT_EQ(small.status, 0) << small.errors.toStdString();
    ASSERT_GT(small.peakKilobytes, 0);
    const std::vector<Listed> files = writeBigFiles();
    ASSERT_GE(files.size(), 20u);
    for (const Listed& f : files) {
        SCOPED_TRACE(f.name + " (" + f.fileName.toStdString() + ")");
        const Outcome run = runProgram({"--import", f.fileName, "ki.txt"});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.errors.startsWith(toolkit::chooseArticles(QStringLiteral("A(z) „%1”").arg(f.fileName))))
            << run.errors.toStdString();
        for (const QString& part : f.refusal)
            EXPECT_TRUE(run.errors.contains(part)) << run.errors.toStdString() << "\nlacks: " << part.toStdString();
        EXPECT_LT(run.peakKilobytes - small.peakKilobytes, 200 * 1024)
            << "took " << run.peakKilobytes / 1024 << " MB, a small file " << small.peakKilobytes / 1024 << " MB";
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.txt")));
        QFile::remove(f.fileName);
    }
}
