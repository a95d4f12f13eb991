#pragma once
// Reading and writing the system's text files. A file is read whole and closed before parsing,
// so no failure can leave it open; writes go through QSaveFile, so a failed write leaves the old
// file exactly as it was.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace toolkit {

// Called once at the start of each program: a write beyond the process's file-size limit then
// fails with an error (reported and rolled back like a full disk) instead of killing the
// program with SIGXFSZ in the middle of a save.
void ignoreFileSizeSignal();

// The most bytes a file may hold to be read, unless a reader names another limit: far more than
// any graph file holds, little enough that reading and refusing it takes a moment.
inline constexpr qint64 defaultMaxFileBytes = qint64(16) << 20;

// Reads the whole file; throws Error naming the file when it cannot be opened or read. Only a
// regular file is read: a folder, a FIFO, a device or a socket (or a link to one) is refused
// without waiting for anything to be written to it, and so is a file of more than maxBytes bytes,
// before any of it is read.
QByteArray readFileBytes(const QString& fileName, qint64 maxBytes = defaultMaxFileBytes);

// Replaces the file's content with bytes, atomically; throws Error naming the file on failure.
// In a folder where no new file can be created but the file itself is writable, the bytes are
// written straight into the file; should that fail, the old bytes are written back. A FIFO, a
// device or a socket of that name (or a link to one) is refused and left as it is.
void writeFileAtomic(const QString& fileName, const QByteArray& bytes);

// The first name under which a copy of the file can be kept without replacing anything:
// "NAME.bak", then "NAME.bak2", "NAME.bak3" and so on.
QString freeBackupName(const QString& fileName);

// What a file held when this program last read or wrote it, so that another program's change
// can be told before the file is written again: its size and a hash of its bytes. A file that
// was not there (or could not be read) has the empty stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QByteArray hash;

    static FileStamp of(const QByteArray& bytes);
    bool operator==(const FileStamp&) const = default;
};

// The file on disk compared with a stamp, just before the file is written again.
struct DiskCheck {
    // The disk holds bytes that the stamp does not describe: another program wrote them.
    bool changed = false;
    // The file is there and was read; `bytes` holds it.
    bool readable = false;
    QByteArray bytes;
};
// A file that is not there, or a folder of that name, holds nothing that a write could lose and
// counts as unchanged (the write itself says why it fails). Throws Error, about the save, when the
// file is there but cannot be read (not a regular file, larger than maxBytes included), so that
// nobody can tell what the write would replace.
DiskCheck checkOnDisk(const QString& fileName, const FileStamp& stamp, qint64 maxBytes = defaultMaxFileBytes);

// A cursor over a file's bytes with the reading rules of the system's text files:
// - readInt() skips every byte of code 32 or less, then takes the run of bytes above 32 as an
//   optionally signed decimal integer that must fit 32 bits; at the end of the file it reads 0.
//   A message about a bad number quotes at most the first 20 characters of its text.
// - skipLine() discards everything up to and including the next LF.
// - readLineText() takes the bytes of the current line up to its CR or LF.
class ByteReader {
public:
    // A run of bytes longer than this is never a valid number; reading stops there, so that a
    // file made of one huge word is refused at once.
    static constexpr qsizetype maxTokenBytes = 1024;

    ByteReader(QByteArray bytes, QString fileName);

    std::int32_t readInt();
    void skipLine();
    // At most maxBytes bytes of the line are kept; the reader stays on that line (call skipLine).
    QByteArray readLineText(int maxBytes);
    // The number of bytes that readLineText would find before the line's CR or LF, were there no
    // limit; the cursor stays.
    qsizetype lineTextLength() const;
    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Whether no byte above code 32 is left: nothing more can be read but blanks and line ends.
    bool restIsBlank() const;
    // 1-based number of the line the cursor is on, for messages.
    int lineNumber() const { return line_; }

private:
    QByteArray bytes_;
    QString fileName_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

} // namespace toolkit
