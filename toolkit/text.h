#pragma once
// Files hold 8-bit Windows-1250 text; in memory text is QString.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace toolkit {

QString fromCp1250(QByteArrayView bytes);
// Throws Error when the text holds a character that the code page cannot hold.
QByteArray toCp1250(const QString& text);
bool fitsCp1250(const QString& text);

// A text as a message quotes it: whole when it is short, otherwise its first maxChars characters
// followed by "…", so that a huge word from a file never makes a huge message.
QString cutForMessage(const QString& text, int maxChars = 20);

// Text to a 32-bit integer: an optional sign and decimal digits, nothing else.
bool toInt32(const QString& text, std::int32_t& value);

} // namespace toolkit
