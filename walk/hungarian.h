#pragma once
// Hungarian grammar around numbers, as the texts of the walks need it: the definite article
// before a number as it is read aloud ("a 4", "az 5", "az 1000"), the adjective of a number ("a
// 4-es", "a 3-as", "az 5-ös", "a 6-os", "a 100-as"), an ordinal with its article ("az 5.") and a
// list joined by "és".
#include <QString>
#include <QStringList>
#include <cstdint>

namespace walk {

// Whether the number read aloud starts with a vowel (egy, öt, ötven, ötszáz, ezer, egymillió…),
// so that it takes "az" rather than "a".
bool readsWithVowel(std::int64_t n);
// "a" or "az" before the number.
QString definiteArticle(std::int64_t n);
// The ending of the number's adjective, by the last word read aloud: "es" (4-es, 10-es, 1000-es),
// "as" (3-as, 20-as, 100-as), "os" (6-os), "ös" (5-ös), "s" (0-s, 1000000-s).
QString adjectiveEnding(std::int64_t n);
// The adjective with its article: "a 4-es", "az 5-ös".
QString numbered(std::int64_t n);
// The ordinal with its article: "a 4.", "az 5.".
QString ordinal(std::int64_t n);
// The number with its article: "a 4", "az 5".
QString theNumber(std::int64_t n);
// The text with its first letter in upper case, for the start of a sentence.
QString sentenceCase(const QString& text);
// "x", "x és y", "x, y és z".
QString joinedList(const QStringList& items);

} // namespace walk
