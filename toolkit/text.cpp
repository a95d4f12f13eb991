/*
 * Converts between QString and Windows-1250 bytes, tests whether a text fits that code page,
 * shortens a text for quoting in a message, and reads a strict decimal 32-bit integer. Each
 * conversion builds a fresh stateless converter, so no state carries from one call to the next.
 */
#include "toolkit/text.h"

#include "toolkit/error.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <charconv>

namespace toolkit {

namespace {
constexpr const char* codePage = "windows-1250";
}

QString fromCp1250(QByteArrayView bytes)
{
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

bool fitsCp1250(const QString& text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

QByteArray toCp1250(const QString& text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw Error(
            //: %1: the text (its start) that has such a letter.
            QCoreApplication::translate(
                "toolkit::text",
                "A(z) „%1” szöveg olyan betűt tartalmaz, amelyet a fájl kódlapja (Windows-1250) nem tud tárolni.")
                .arg(cutForMessage(text)));
    return bytes;
}

QString cutForMessage(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    // A 25-character text with maxChars 20 gives its first 20 characters followed by "…" (U+2026).
    return text.left(maxChars) + QChar(0x2026);
}

bool toInt32(const QString& text, std::int32_t& value)
{
    const QByteArray bytes = text.toLatin1();
    if (text.isEmpty() || bytes.size() != text.size())
        return false;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // std::from_chars accepts a leading '-' but not '+', so a '+' is skipped here, and "+-5" is
    // refused so that only one sign is allowed.
    if (*first == '+') {
        ++first;
        if (first != last && *first == '-')
            return false;
    }
    if (first == last)
        return false;
    const auto result = std::from_chars(first, last, value);
    // The whole text must be read and must fit in 32 bits: "12a" fails on ptr, and "99999999999"
    // fails with result_out_of_range.
    return result.ec == std::errc() && result.ptr == last;
}

} // namespace toolkit
