// The byte reader's rules and the whole-file read and atomic write.
#include "common/support.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

#include <QFile>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(ByteReader, IntegersSkipEveryByteUpTo32AndLineEndsOnlyAtLf)
{
    // Tabs, blanks, CR, a NUL byte and blank lines all separate numbers; signs are allowed.
    const char raw[] = "  12\t-7\r\n\r\n+3\0"
                       "4 9\r5\n6";
    toolkit::ByteReader in(QByteArray(raw, sizeof raw - 1), QStringLiteral("f"));
    EXPECT_EQ(in.readInt(), 12);
    EXPECT_EQ(in.readInt(), -7);
    EXPECT_EQ(in.readInt(), 3);
    EXPECT_EQ(in.readInt(), 4);
    EXPECT_EQ(in.lineNumber(), 3);
    in.skipLine(); // a bare CR does not end the line: "9\r5\n" goes with it
    EXPECT_EQ(in.lineNumber(), 4);
    EXPECT_EQ(in.readInt(), 6);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.readInt(), 0); // at the end a number reads as 0
    EXPECT_EQ(in.readInt(), 0);
    in.skipLine();
    EXPECT_TRUE(in.atEnd());
}

TEST(ByteReader, ThirtyTwoBitLimitsAndBadTexts)
{
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"007", true, 7},
        {"-0", true, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"1.5", false, 0},
        {"x", false, 0},
        {"12x", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"0x10", false, 0},
        {"1,000", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        toolkit::ByteReader in(QByteArray("0\r\n") + c.text + " 1", QStringLiteral("adat.txt"));
        EXPECT_EQ(in.readInt(), 0);
        if (c.ok) {
            EXPECT_EQ(in.readInt(), c.value);
            EXPECT_EQ(in.readInt(), 1);
        } else {
            const QString message = errorOf([&] { in.readInt(); });
            // The message names the file, the line and the text found.
            EXPECT_TRUE(message.contains(QStringLiteral("„adat.txt”"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral(" 2. sor"))) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("„%1”").arg(QString::fromLatin1(c.text))))
                << message.toStdString();
        }
    }
}

TEST(ByteReader, LineTextStopsAtCrOrLfAndAtTheLimit)
{
    toolkit::ByteReader in(QByteArray(" a b \r\n"
                                      "abcdefghijklmnopqrstuvwxy\r\n"
                                      "x\ry\n"
                                      "\r\n"
                                      "last"),
                           QStringLiteral("f"));
    EXPECT_EQ(in.lineTextLength(), 5);
    EXPECT_EQ(in.readLineText(20), QByteArray(" a b "));
    in.skipLine();
    EXPECT_EQ(in.lineTextLength(), 25); // the whole line's text, whatever the limit
    EXPECT_EQ(in.readLineText(20), QByteArray("abcdefghijklmnopqrst"));
    EXPECT_EQ(in.lineTextLength(), 5);
    in.skipLine();
    EXPECT_EQ(in.readLineText(20), QByteArray("x"));
    in.skipLine();
    EXPECT_EQ(in.readLineText(20), QByteArray());
    in.skipLine();
    EXPECT_EQ(in.readLineText(20), QByteArray("last"));
    in.skipLine();
    EXPECT_EQ(in.readLineText(20), QByteArray()); // at the end: empty
    EXPECT_EQ(in.lineNumber(), 5);
}

TEST(Files, ReadWholeFileAndReportMissingOne)
{
    WorkDir dir;
    const QByteArray bytes("1\r\n\0\xF5\xFB\r\n", 9);
    writeBytes(QStringLiteral("be.txt"), bytes);
    EXPECT_EQ(toolkit::readFileBytes(QStringLiteral("be.txt")), bytes);

    // The common failures are told in Hungarian words, not in the system's English text.
    QDir().mkdir(QStringLiteral("mappa"));
    writeBytes(QStringLiteral("titok.txt"), "x");
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("titok.txt"), QFileDevice::WriteOwner));
    const bool root = QFile(QStringLiteral("titok.txt")).open(QIODevice::ReadOnly); // root reads anyway
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {{"nincs.txt", "a fájl nem létezik"},
                 {"nincs/a.txt", "a fájl nem létezik"},
                 {"mappa", "ez a név egy mappáé, nem fájlé"},
                 {"titok.txt", "nincs hozzá jogosultság"}};
    for (const Case& c : cases) {
        if (root && QByteArray(c.file) == "titok.txt")
            continue;
        const QString message = errorOf([&] { toolkit::readFileBytes(QString::fromUtf8(c.file)); });
        SCOPED_TRACE(message.toStdString());
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("A(z) „%1” fájl nem nyitható meg olvasásra: ").arg(QString::fromUtf8(c.file))));
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(c.why) + QLatin1Char('.')));
        EXPECT_FALSE(message.contains(QStringLiteral("No such"))); // no English text of the system
    }
}

TEST(Files, AtomicWriteReplacesContentAndKeepsPermissions)
{
    WorkDir dir;
    // A new file gets the same permissions as any file this process creates.
    writeBytes(QStringLiteral("plain.txt"), "x");
    toolkit::writeFileAtomic(QStringLiteral("uj.txt"), QByteArray("abc\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("uj.txt")), QByteArray("abc\r\n"));
    EXPECT_EQ(QFile::permissions(QStringLiteral("uj.txt")), QFile::permissions(QStringLiteral("plain.txt")));

    // Replacing a longer file leaves nothing of the old content; its permissions stay.
    const auto custom = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    writeBytes(QStringLiteral("regi.txt"), QByteArray(1000, 'z'));
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("regi.txt"), custom));
    toolkit::writeFileAtomic(QStringLiteral("regi.txt"), QByteArray("0\r\n"));
    EXPECT_EQ(readBytes(QStringLiteral("regi.txt")), QByteArray("0\r\n"));
    const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(QStringLiteral("regi.txt")) & ~userBits, custom);

    // An empty content makes an empty file.
    toolkit::writeFileAtomic(QStringLiteral("regi.txt"), QByteArray());
    EXPECT_EQ(readBytes(QStringLiteral("regi.txt")), QByteArray());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(Files, AtomicWriteThatCannotCreateTheFileThrowsAndLeavesTheFolderAlone)
{
    WorkDir dir;
    writeBytes(QStringLiteral("nem_mappa"), "keep");
    const QString inFile = errorOf([] { toolkit::writeFileAtomic(QStringLiteral("nem_mappa/a.txt"), "x"); });
    EXPECT_TRUE(inFile.contains(QStringLiteral("„nem_mappa/a.txt”"))) << inFile.toStdString();
    EXPECT_EQ(readBytes(QStringLiteral("nem_mappa")), QByteArray("keep"));

    EXPECT_TRUE(inFile.endsWith(QStringLiteral("az útvonal egy része nem mappa."))) << inFile.toStdString();
    const QString noFolder = errorOf([] { toolkit::writeFileAtomic(QStringLiteral("nincs/a.txt"), "x"); });
    EXPECT_TRUE(noFolder.endsWith(QStringLiteral("a mappa, amelybe a fájl kerülne, nem létezik.")))
        << noFolder.toStdString();

    QDir().mkdir(QStringLiteral("mappa"));
    const QString folder = errorOf([] { toolkit::writeFileAtomic(QStringLiteral("mappa"), "x"); });
    EXPECT_TRUE(folder.endsWith(QStringLiteral("ez a név egy mappáé, nem fájlé."))) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("mappa")).isDir());
    EXPECT_FALSE(errorOf([] { toolkit::writeFileAtomic(QString(), "x"); }).isEmpty());
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

TEST(ByteReader, AHugeWordIsRefusedAtOnceAndQuotedShort)
{
    // A number's text of any length up to the limit still reads; a longer run is refused
    // without reading it to its end, and the message quotes only its start.
    const QByteArray zeros(toolkit::ByteReader::maxTokenBytes - 1, '0');
    toolkit::ByteReader fits(zeros + "7 1", QStringLiteral("f"));
    EXPECT_EQ(fits.readInt(), 7);
    EXPECT_EQ(fits.readInt(), 1);

    struct Case {
        const char* name;
        QByteArray token;
        const char* quoted;
    } cases[] = {
        {"leading zeros beyond the limit", QByteArray(toolkit::ByteReader::maxTokenBytes + 1, '0'),
         "„00000000000000000000…”"},
        {"a five-megabyte word", QByteArray(5 << 20, 'x'), "„xxxxxxxxxxxxxxxxxxxx…”"},
        {"a long number", QByteArray(300, '9'), "„99999999999999999999…”"},
        {"a word of Hungarian letters", QByteArray(100, '\xF5'), "„őőőőőőőőőőőőőőőőőőőő…”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::ByteReader in("1\r\n" + c.token + "\r\n", QStringLiteral("nagy.txt"));
        EXPECT_EQ(in.readInt(), 1);
        const QString message = errorOf([&] { in.readInt(); });
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.quoted))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral(" 2. sor"))) << message.toStdString();
        EXPECT_LT(message.size(), 200);
    }
}

TEST(Text, MessagesQuoteAtMostTheStartOfALongText)
{
    EXPECT_EQ(toolkit::cutForMessage(QStringLiteral("rövid")), QStringLiteral("rövid"));
    EXPECT_EQ(toolkit::cutForMessage(QString(20, QLatin1Char('a'))), QString(20, QLatin1Char('a')));
    EXPECT_EQ(toolkit::cutForMessage(QString(21, QLatin1Char('a'))), QString(20, QLatin1Char('a')) + QChar(0x2026));
    EXPECT_EQ(toolkit::cutForMessage(QStringLiteral("abcdef"), 3), QStringLiteral("abc…"));
    // Text the code page cannot hold is refused with a short quote as well.
    const QString message = errorOf([] { toolkit::toCp1250(QString(1000, QChar(0x4E2D))); });
    EXPECT_LT(message.size(), 200) << message.toStdString();
}

namespace {

// Runs attempt as a user without rights of its own on the current folder and its files: this
// user when it is not root; for root, in a child process as the user "nobody". Returns what the
// attempt returns (3 and up: the child could not run or ended otherwise).
int asUserWithoutRights(const std::function<int()>& attempt)
{
    if (geteuid() != 0)
        return attempt();
    const pid_t child = fork();
    if (child == 0) {
        const gid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
            setresuid(nobody, nobody, nobody) != 0)
            _exit(3);
        _exit(attempt());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

const auto readAndEnterForAll = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// Runs write in a folder where no new file can be created, while the file old.txt in it (holding
// "old") may be written, and returns the write's outcome: 0 written, 1 an Error, 2 something
// else. Root may create files anywhere, so for root the folder is made root's and read-only, and
// the write runs as the user "nobody", for whom the file is writable.
int writeInFolderWithoutCreate(const std::function<void()>& write, rlim_t sizeLimit = RLIM_INFINITY)
{
    writeBytes(QStringLiteral("old.txt"), "old");
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                     QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QFile::setPermissions(QStringLiteral("old.txt"), all);
    const QString folder = QDir::currentPath();
    QFile::setPermissions(folder, readAndEnterForAll);
    const int result = asUserWithoutRights([&]() -> int {
        testing_support::FileSizeLimit limit(sizeLimit);
        try {
            write();
            return 0;
        } catch (const toolkit::Error&) {
            return 1;
        } catch (...) {
            return 2;
        }
    });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return result;
}

} // namespace

TEST(Files, WriteGoesStraightIntoTheFileWhereNoNewFileCanBeMade)
{
    WorkDir dir;
    const QByteArray bytes("1\r\n0\r\n0\r\n0 \r\n20 20 ");
    EXPECT_EQ(writeInFolderWithoutCreate([&] { toolkit::writeFileAtomic(QStringLiteral("old.txt"), bytes); }), 0);
    EXPECT_EQ(readBytes(QStringLiteral("old.txt")), bytes);
    // A new file still cannot be made there, and says why.
    EXPECT_EQ(writeInFolderWithoutCreate([] { toolkit::writeFileAtomic(QStringLiteral("new.txt"), "x"); }), 1);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("new.txt")));
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
}

TEST(Files, AStraightWriteThatFailsHalfWayPutsTheOldBytesBack)
{
    WorkDir dir;
    // Beyond the size limit the straight write fails after the file was emptied.
    const QByteArray big(4096, '7');
    EXPECT_EQ(writeInFolderWithoutCreate([&] { toolkit::writeFileAtomic(QStringLiteral("old.txt"), big); }, 100), 1);
    EXPECT_EQ(readBytes(QStringLiteral("old.txt")), QByteArray("old"));
}

TEST(Files, BackupNamesNeverReplaceAFile)
{
    WorkDir dir;
    EXPECT_EQ(toolkit::freeBackupName(QStringLiteral("grafok.txt")), QStringLiteral("grafok.txt.bak"));
    writeBytes(QStringLiteral("grafok.txt.bak"), "1");
    EXPECT_EQ(toolkit::freeBackupName(QStringLiteral("grafok.txt")), QStringLiteral("grafok.txt.bak2"));
    writeBytes(QStringLiteral("grafok.txt.bak2"), "2");
    QFile::link(QStringLiteral("nowhere"), QStringLiteral("grafok.txt.bak3")); // a link to nothing counts too
    EXPECT_EQ(toolkit::freeBackupName(QStringLiteral("grafok.txt")), QStringLiteral("grafok.txt.bak4"));
    EXPECT_EQ(toolkit::freeBackupName(QStringLiteral("k4.txt")), QStringLiteral("k4.txt.bak"));
}

// What the disk holds just before a write, compared with what was read: only other bytes count
// as a change, and a file that is not there (or is a folder) holds nothing to lose.
TEST(Files, TheCheckBeforeAWriteTellsAnotherProgramsChange)
{
    const QByteArray read("1\r\nK4\r\nk4.txt\r\n4\r\n6\r\n0\r\n0\r\n");
    struct Case {
        const char* name;
        std::function<void()> meanwhile; // acts on "f.txt", which held `read`
        bool stampOfRead;                // false: the file was not there when it was read
        bool changed;
        bool readable;
    };
    const Case cases[] = {
        {"untouched", [] {}, true, false, true},
        {"the same bytes written again", [&] { writeBytes(QStringLiteral("f.txt"), read); }, true, false, true},
        {"one byte other, same size",
         [&] {
             QByteArray other = read;
             other[3] = 'X';
             writeBytes(QStringLiteral("f.txt"), other);
         },
         true, true, true},
        {"longer", [&] { writeBytes(QStringLiteral("f.txt"), read + "x"); }, true, true, true},
        {"emptied", [] { writeBytes(QStringLiteral("f.txt"), ""); }, true, true, true},
        {"deleted", [] { QFile::remove(QStringLiteral("f.txt")); }, true, false, false},
        {"a folder in its place",
         [] {
             QFile::remove(QStringLiteral("f.txt"));
             QDir().mkdir(QStringLiteral("f.txt"));
         },
         true, false, false},
        {"made after it was found missing", [] {}, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        writeBytes(QStringLiteral("f.txt"), read);
        const toolkit::FileStamp stamp = c.stampOfRead ? toolkit::FileStamp::of(read) : toolkit::FileStamp();
        c.meanwhile();
        const toolkit::DiskCheck check = toolkit::checkOnDisk(QStringLiteral("f.txt"), stamp);
        EXPECT_EQ(check.changed, c.changed);
        EXPECT_EQ(check.readable, c.readable);
        if (c.readable) {
            EXPECT_EQ(check.bytes, readBytes(QStringLiteral("f.txt")));
        }
    }
}

TEST(Files, AFileThatCannotBeReadBeforeAWriteIsAFailedSave)
{
    WorkDir dir;
    writeBytes(QStringLiteral("titok.txt"), "x");
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("titok.txt"), QFileDevice::WriteOwner));
    QFile::setPermissions(QDir::currentPath(), readAndEnterForAll);
    const int outcome = asUserWithoutRights([] {
        const QString message =
            errorOf([] { toolkit::checkOnDisk(QStringLiteral("titok.txt"), toolkit::FileStamp::of("x")); });
        return message == QStringLiteral("A(z) „titok.txt” fájl nem menthető: nem olvasható vissza, így nem "
                                         "ellenőrizhető, hogy más program nem változtatta-e meg: nincs hozzá "
                                         "jogosultság.")
                   ? 0
                   : 1;
    });
    QFile::setPermissions(QDir::currentPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(outcome, 0);
}

// Only a regular file is read, and only up to its limit: a FIFO is refused at once instead of
// waiting for a writer, a device instead of being read without end, a large file before any of
// it is read. The same holds for the check before a write, and a write never replaces one.
TEST(Files, OnlyRegularFilesUpToTheirLimitAreRead)
{
    WorkDir dir;
    ASSERT_EQ(::mkfifo("cso.txt", 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("nulla.txt")));
    {
        QFile sparse(QStringLiteral("ritka.txt"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(2) << 30));
    }
    writeBytes(QStringLiteral("tiz.txt"), "0123456789");
    const struct {
        const char* file;
        qint64 limit;
        const char* why; // empty: read
    } cases[] = {
        {"cso.txt", toolkit::defaultMaxFileBytes,
         "ez nem közönséges fájl, hanem egy névvel ellátott csővezeték (FIFO)"},
        {"nulla.txt", toolkit::defaultMaxFileBytes, "ez nem közönséges fájl, hanem egy eszközfájl"},
        {"/dev/null", toolkit::defaultMaxFileBytes, "ez nem közönséges fájl, hanem egy eszközfájl"},
        {"ritka.txt", toolkit::defaultMaxFileBytes, "a fájl nagyobb, mint 16 MB; ekkora fájlt a program nem olvas be"},
        {"tiz.txt", 10, ""},
        {"tiz.txt", 9, "a fájl nagyobb, mint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        const QString why = QString::fromUtf8(c.why);
        QByteArray bytes;
        const QString message = errorOf([&] { bytes = toolkit::readFileBytes(file, c.limit); });
        if (why.isEmpty()) {
            EXPECT_EQ(message, QString());
            EXPECT_EQ(bytes, readBytes(file));
        } else {
            EXPECT_TRUE(message.startsWith(QStringLiteral("A(z) „%1” nem olvasható be: %2").arg(file, why)))
                << message.toStdString();
        }
    }
    // Before a save: a FIFO or a device where the file was cannot be checked, so it is not saved.
    for (const char* file : {"cso.txt", "nulla.txt"}) {
        const QString message = errorOf([&] { toolkit::checkOnDisk(QString::fromLatin1(file), toolkit::FileStamp()); });
        EXPECT_TRUE(message.contains(QStringLiteral("nem menthető"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("nem közönséges fájl"))) << message.toStdString();
    }
    // A write leaves a FIFO and a device as they are.
    for (const char* file : {"cso.txt", "nulla.txt"}) {
        const QString message = errorOf([&] { toolkit::writeFileAtomic(QString::fromLatin1(file), "x"); });
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("A(z) „%1” nem írható: ez nem közönséges fájl").arg(QLatin1String(file))))
            << message.toStdString();
    }
    struct stat info {};
    ASSERT_EQ(::stat("cso.txt", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(QStringLiteral("nulla.txt")).isSymLink());
}

// A file whose size the system does not know beforehand (as /proc's files, of size 0) is read up
// to one byte beyond the limit and refused there.
TEST(Files, AFileLongerThanItsSizeSaysIsReadOnlyUpToTheLimit)
{
    const QString status = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFileInfo(status).size(), 0);
    EXPECT_TRUE(toolkit::readFileBytes(status).startsWith("Name:"));
    EXPECT_TRUE(errorOf([&] { toolkit::readFileBytes(status, 100); }).contains(QStringLiteral("a fájl nagyobb, mint")));
}
