#include "walk/hungarian.h"

#include "toolkit/articles.h"
#include "toolkit/uitext.h"

namespace walk {

namespace {

namespace texts {
const QString article = QStringLiteral("a");
const QString vowelArticle = QStringLiteral("az");
const QString withArticle = QStringLiteral("%1 %2");
const QString adjective = QStringLiteral("%1 %2-%3");
const QString ordinalNumber = QStringLiteral("%1 %2.");
const QString listComma = QStringLiteral(", ");
//: A list's last two items joined: "1, 3 és 5" is the list 1, 3 and 5.
constexpr toolkit::UiText lastTwo{"walk::hungarian", QT_TRANSLATE_NOOP("walk::hungarian", "%1 és %2")};
} // namespace texts

// The number read aloud without its sign; a negative number starts with "mínusz".
std::uint64_t magnitude(std::int64_t n)
{
    return n < 0 ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
}

} // namespace

bool readsWithVowel(std::int64_t n)
{
    return toolkit::readsWithVowel(n);
}

QString definiteArticle(std::int64_t n)
{
    return readsWithVowel(n) ? texts::vowelArticle : texts::article;
}

QString adjectiveEnding(std::int64_t n)
{
    // By the last word read aloud: the units, else the tens, else "száz", else the name of the
    // last group of thousands (ezer, millió, milliárd, billió, billiárd, trillió).
    static const char* const units[] = {"", "es", "es", "as", "es", "ös", "os", "es", "as", "es"};
    static const char* const tens[] = {"", "es", "as", "as", "es", "es", "as", "es", "as", "es"};
    static const char* const groups[] = {"es", "s", "os", "s", "os", "s"};
    std::uint64_t m = magnitude(n);
    if (m == 0)
        return QStringLiteral("s");
    if (m % 10 != 0)
        return QString::fromUtf8(units[m % 10]);
    if (m % 100 != 0)
        return QString::fromUtf8(tens[(m / 10) % 10]);
    if (m % 1000 != 0)
        return QStringLiteral("as");
    int group = 0;
    m /= 1000;
    while (m % 1000 == 0 && group < 5) {
        m /= 1000;
        ++group;
    }
    return QString::fromUtf8(groups[group]);
}

QString numbered(std::int64_t n)
{
    return texts::adjective.arg(definiteArticle(n)).arg(n).arg(adjectiveEnding(n));
}

QString ordinal(std::int64_t n)
{
    return texts::ordinalNumber.arg(definiteArticle(n)).arg(n);
}

QString theNumber(std::int64_t n)
{
    return texts::withArticle.arg(definiteArticle(n)).arg(n);
}

QString sentenceCase(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.front().toUpper() + text.mid(1);
}

QString joinedList(const QStringList& items)
{
    if (items.size() <= 1)
        return items.value(0);
    return texts::lastTwo.arg(items.mid(0, items.size() - 1).join(texts::listComma), items.back());
}

} // namespace walk
