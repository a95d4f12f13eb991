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

// Reads the whole file; throws Error naming the file when it cannot be opened or read.
QByteArray readFileBytes(const QString& fileName);

// Replaces the file's content with bytes, atomically; throws Error naming the file on failure.
// In a folder where no new file can be created but the file itself is writable, the bytes are
// written straight into the file; should that fail, the old bytes are written back.
void writeFileAtomic(const QString& fileName, const QByteArray& bytes);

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
