#include "toolkit/files.h"

#include "toolkit/error.h"
#include "toolkit/syserror.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// What kind of file a mode describes, for a message saying why it is not read or written; empty
// for a regular file and a folder, which the usual messages cover.
QString specialKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("toolkit::files", "egy névvel ellátott csővezeték (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("toolkit::files", "egy eszközfájl");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("toolkit::files", "egy foglalat (socket)");
    if (!S_ISREG(mode) && !S_ISDIR(mode))
        return QCoreApplication::translate("toolkit::files", "egy különleges fájl");
    return {};
}

// "16 MB": a limit as the messages state it.
QString megabytes(qint64 bytes)
{
    const double mb = double(bytes) / double(1 << 20);
    return QString::number(mb, 'f', bytes % (1 << 20) == 0 ? 0 : 1) + QStringLiteral(" MB");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A file read whole, or why it was not: `why` holds the words that follow the colon of a message.
struct ReadOutcome {
    enum Failure { None, Open, Read, Refused } failure = None;
    QByteArray bytes;
    QString why;
};

ReadOutcome readRegularFile(const QString& fileName, qint64 maxBytes)
{
    const QByteArray path = QFile::encodeName(fileName);
    // Nothing but a regular file is opened: a FIFO would wait for a writer, a device would never
    // end. The name is looked at first and the opened file again, since the name may be
    // replaced in between; opening without waiting keeps even that case from blocking.
    struct stat info {};
    if (!path.isEmpty() && ::stat(path.constData(), &info) == 0 && !specialKind(info.st_mode).isEmpty())
        return {ReadOutcome::Refused,
                {},
                //: %1: what the file is instead (a FIFO, a device file …).
                QCoreApplication::translate("toolkit::files", "ez nem közönséges fájl, hanem %1")
                    .arg(specialKind(info.st_mode))};
    errno = 0;
    const Descriptor file(path.isEmpty() ? -1 : ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int why = path.isEmpty() ? ENOENT : errno;
        return {ReadOutcome::Open, {}, readFailureText(fileName, why)};
    }
    if (::fstat(file.get(), &info) != 0) {
        const int why = errno;
        return {ReadOutcome::Read, {}, readFailureText(fileName, why)};
    }
    if (S_ISDIR(info.st_mode))
        return {ReadOutcome::Open, {}, systemErrorText(EISDIR)};
    if (!S_ISREG(info.st_mode))
        return {ReadOutcome::Refused,
                {},
                //: %1: what the file is instead (a FIFO, a device file …).
                QCoreApplication::translate("toolkit::files", "ez nem közönséges fájl, hanem %1")
                    .arg(specialKind(info.st_mode))};
    const QString tooLarge =
        //: %1: the limit, e.g. "16 MB".
        QCoreApplication::translate("toolkit::files", "a fájl nagyobb, mint %1; ekkora fájlt a program nem olvas be")
            .arg(megabytes(maxBytes));
    if (info.st_size > maxBytes)
        return {ReadOutcome::Refused, {}, tooLarge};
    // The file may grow while it is read: at most one byte beyond the limit is read to tell.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                return {ReadOutcome::Refused, {}, tooLarge};
            bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, std::max<qint64>(got * 2, 4096))));
        }
        errno = 0;
        const ssize_t n = ::read(file.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int why = errno;
            return {ReadOutcome::Read, {}, readFailureText(fileName, why)};
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        return {ReadOutcome::Refused, {}, tooLarge};
    bytes.truncate(qsizetype(got));
    return {ReadOutcome::None, std::move(bytes), {}};
}

} // namespace

QByteArray readFileBytes(const QString& fileName, qint64 maxBytes)
{
    ReadOutcome read = readRegularFile(fileName, maxBytes);
    switch (read.failure) {
    case ReadOutcome::None:
        break;
    case ReadOutcome::Open:
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl nem nyitható meg olvasásra: %2.")
                .arg(fileName, read.why));
    case ReadOutcome::Read:
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl olvasása nem sikerült: %2.")
                .arg(fileName, read.why));
    case ReadOutcome::Refused:
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” nem olvasható be: %2.").arg(fileName, read.why));
    }
    return std::move(read.bytes);
}

namespace {

// After a failed write: the file holds its old bytes again. Only a write straight into the file
// (the fallback below) can have changed it; then the old bytes are put back.
void restoreIfChanged(const QString& fileName, const std::optional<QByteArray>& old)
{
    if (!old)
        return;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == *old)
        return;
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(*old);
}

} // namespace

void writeFileAtomic(const QString& fileName, const QByteArray& bytes)
{
    // A FIFO or a device of that name would be replaced by a file, or written into without end.
    struct stat info {};
    const QByteArray path = QFile::encodeName(fileName);
    if (!path.isEmpty() && ::stat(path.constData(), &info) == 0 && !specialKind(info.st_mode).isEmpty())
        throw Error(
            //: %1: the file name, %2: what it is instead (a FIFO, a device file …).
            QCoreApplication::translate("toolkit::files", "A(z) „%1” nem írható: ez nem közönséges fájl, hanem %2.")
                .arg(fileName, specialKind(info.st_mode)));
    // In a folder where no new file can be made but the file itself may be written, the new
    // content goes straight into the file. Only then are the old bytes kept in memory meanwhile,
    // so that a write that fails half way can put them back.
    std::optional<QByteArray> old;
    QSaveFile file(fileName);
    errno = 0;
    bool opened = file.open(QIODevice::WriteOnly);
    if (!opened) {
        ReadOutcome current = readRegularFile(fileName, std::numeric_limits<qint64>::max() / 2);
        if (current.failure == ReadOutcome::None)
            old = std::move(current.bytes);
        file.setDirectWriteFallback(true);
        errno = 0;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened) {
        const int why = errno;
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl nem írható: %2.")
                .arg(fileName, writeFailureText(fileName, why)));
    }
    // QSaveFile::commit() does not notice when the buffered rest of the data cannot be written
    // (a full disk): it would put a cut file in place of the old one. Flushing first and
    // checking the result keeps the old file in that case too.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int why = errno;
        file.cancelWriting();
        restoreIfChanged(fileName, old);
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl írása nem sikerült: %2.")
                .arg(fileName, writeFailureText(fileName, why)));
    }
    errno = 0;
    if (!file.commit()) {
        const int why = errno;
        restoreIfChanged(fileName, old);
        throw Error(
            //: %1: the file name, %2: why.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl írása nem sikerült: %2.")
                .arg(fileName, writeFailureText(fileName, why)));
    }
}

QString freeBackupName(const QString& fileName)
{
    const QString first = fileName + QStringLiteral(".bak");
    QString name = first;
    for (int k = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++k)
        name = first + QString::number(k);
    return name;
}

// BLAKE2b: a cryptographic hash, about twice as fast as SHA-256 in Qt on a large file.
FileStamp FileStamp::of(const QByteArray& bytes)
{
    return {true, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)};
}

DiskCheck checkOnDisk(const QString& fileName, const FileStamp& stamp, qint64 maxBytes)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        return {};
    ReadOutcome read = readRegularFile(fileName, maxBytes);
    if (read.failure != ReadOutcome::None)
        throw Error(
            //: %1: the file name, %2: why it cannot be read.
            QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl nem menthető: nem olvasható vissza, így nem "
                                                          "ellenőrizhető, hogy más program nem változtatta-e meg: %2.")
                .arg(fileName, read.why));
    const bool changed = !stamp.exists || stamp.size != read.bytes.size() || FileStamp::of(read.bytes) != stamp;
    return {changed, true, std::move(read.bytes)};
}

ByteReader::ByteReader(QByteArray bytes, QString fileName) : bytes_(std::move(bytes)), fileName_(std::move(fileName)) {}

std::int32_t ByteReader::readInt()
{
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) <= 32) {
        if (bytes_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
    if (pos_ >= bytes_.size())
        return 0;
    const qsizetype start = pos_;
    while (pos_ < bytes_.size() && static_cast<unsigned char>(bytes_[pos_]) > 32 && pos_ - start <= maxTokenBytes)
        ++pos_;
    const char* first = bytes_.constData() + start;
    const char* last = bytes_.constData() + pos_;
    const char* digits = first;
    if (*digits == '+')
        ++digits; // from_chars takes a minus sign only
    std::int32_t value = 0;
    std::from_chars_result result{digits, std::errc::invalid_argument};
    if (pos_ - start <= maxTokenBytes && digits != last && !(digits != first && *digits == '-'))
        result = std::from_chars(digits, last, value);
    if (result.ec != std::errc() || result.ptr != last) {
        // Only the start of the text is decoded and quoted.
        const qsizetype quoted = std::min<qsizetype>(last - first, 64);
        const QString text = cutForMessage(fromCp1250(QByteArrayView(first, quoted)));
        if (result.ec == std::errc::result_out_of_range)
            throw Error(
                //: %1: the file name, %2: the line, %3: the number as written.
                QCoreApplication::translate("toolkit::files", "A(z) „%1” fájl %2. sorában a „%3” szám kívül esik a "
                                                              "megengedett -2147483648..2147483647 tartományon.")
                    .arg(fileName_, QString::number(line_), text));
        throw Error(
            //: %1: the file name, %2: the line, %3: the text found.
            QCoreApplication::translate("toolkit::files",
                                        "A(z) „%1” fájl %2. sorában egész számot vártam, de ezt találtam: „%3”.")
                .arg(fileName_, QString::number(line_), text));
    }
    return value;
}

bool ByteReader::restIsBlank() const
{
    for (qsizetype i = pos_; i < bytes_.size(); ++i)
        if (static_cast<unsigned char>(bytes_[i]) > 32)
            return false;
    return true;
}

void ByteReader::skipLine()
{
    while (pos_ < bytes_.size()) {
        const char c = bytes_[pos_++];
        if (c == '\n') {
            ++line_;
            return;
        }
    }
}

qsizetype ByteReader::lineTextLength() const
{
    qsizetype end = pos_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n')
        ++end;
    return end - pos_;
}

QByteArray ByteReader::readLineText(int maxBytes)
{
    const qsizetype start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n' && pos_ - start < maxBytes)
        ++pos_;
    return bytes_.mid(start, pos_ - start);
}

} // namespace toolkit
