#include "toolkit/files.h"

#include "toolkit/error.h"
#include "toolkit/syserror.h"
#include "toolkit/text.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <limits>
#include <optional>

namespace toolkit {

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray readFileBytes(const QString& fileName)
{
    QFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int why = errno;
        throw Error(QStringLiteral("A(z) „%1” fájl nem nyitható meg olvasásra: %2.")
                        .arg(fileName, readFailureText(fileName, why)));
    }
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        const int why = errno;
        throw Error(
            QStringLiteral("A(z) „%1” fájl olvasása nem sikerült: %2.").arg(fileName, readFailureText(fileName, why)));
    }
    return bytes;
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
    // In a folder where no new file can be made but the file itself may be written, the new
    // content goes straight into the file. Only then are the old bytes kept in memory meanwhile,
    // so that a write that fails half way can put them back.
    std::optional<QByteArray> old;
    QSaveFile file(fileName);
    errno = 0;
    bool opened = file.open(QIODevice::WriteOnly);
    if (!opened) {
        QFile current(fileName);
        if (current.open(QIODevice::ReadOnly))
            old = current.readAll();
        file.setDirectWriteFallback(true);
        errno = 0;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened) {
        const int why = errno;
        throw Error(QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(fileName, writeFailureText(fileName, why)));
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
            QStringLiteral("A(z) „%1” fájl írása nem sikerült: %2.").arg(fileName, writeFailureText(fileName, why)));
    }
    errno = 0;
    if (!file.commit()) {
        const int why = errno;
        restoreIfChanged(fileName, old);
        throw Error(
            QStringLiteral("A(z) „%1” fájl írása nem sikerült: %2.").arg(fileName, writeFailureText(fileName, why)));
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

DiskCheck checkOnDisk(const QString& fileName, const FileStamp& stamp)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        return {};
    QFile file(fileName);
    errno = 0;
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        const int why = errno;
        throw Error(QStringLiteral("A(z) „%1” fájl nem menthető: nem olvasható vissza, így nem ellenőrizhető, hogy "
                                   "más program nem változtatta-e meg: %2.")
                        .arg(fileName, readFailureText(fileName, why)));
    }
    const bool changed = !stamp.exists || stamp.size != bytes.size() || FileStamp::of(bytes) != stamp;
    return {changed, true, std::move(bytes)};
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
            throw Error(QStringLiteral("A(z) „%1” fájl %2. sorában a „%3” szám kívül esik a "
                                       "megengedett -2147483648..2147483647 tartományon.")
                            .arg(fileName_)
                            .arg(line_)
                            .arg(text));
        throw Error(QStringLiteral("A(z) „%1” fájl %2. sorában egész számot vártam, de ezt "
                                   "találtam: „%3”.")
                        .arg(fileName_)
                        .arg(line_)
                        .arg(text));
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
