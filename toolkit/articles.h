#pragma once
// The Hungarian definite article chosen for what follows it. The texts are written with "a(z)"
// where a number or a name is put in ("a(z) %1. szögpontból", "a(z) „%1” fájl"); once the number
// or name is known, the article becomes "a" or "az" as the word is read aloud.
#include <QString>
#include <cstdint>

namespace toolkit {

// Whether the number read aloud starts with a vowel (egy, öt, ötven, ötszáz, ezer, egymillió…),
// so that it takes "az" rather than "a".
bool readsWithVowel(std::int64_t n);

// The text with every "a(z)" and "A(z)" before a number or a quoted name turned into "a"/"az"
// ("A"/"Az"); an "a(z)" before anything else stays.
QString chooseArticles(const QString& text);

} // namespace toolkit
