#include "toolkit/articles.h"

#include <QRegularExpression>

namespace toolkit {

bool readsWithVowel(std::int64_t n)
{
    if (n <= 0)
        return false; // nulla, mínusz …
    // The leading group of three digits is read first: 1 as "egy", "ezer" or "egymillió", and a
    // group starting with 5 as "öt", "ötven…" or "ötszáz…"; every other start is a consonant
    // (tíz, száz, kettő, három …).
    auto group = std::uint64_t(n);
    while (group >= 1000)
        group /= 1000;
    if (group == 1)
        return true;
    while (group >= 10)
        group /= 10;
    return group == 5;
}

namespace {

bool startsWithVowel(const QString& word)
{
    static const QString vowels = QStringLiteral("aáeéiíoóöőuúüű");
    return !word.isEmpty() && vowels.contains(word.front().toLower());
}

} // namespace

QString chooseArticles(const QString& text)
{
    if (!text.contains(QLatin1String("(z)")))
        return text;
    // "a(z)" as a word of its own, then a number, or a name in quotes (or an edge "2–3").
    static const QRegularExpression marked(QStringLiteral("\\b([aA])\\(z\\) („?)(-?\\d+|\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString result;
    qsizetype from = 0;
    auto it = marked.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const qlonglong number = m.captured(3).toLongLong(&ok);
        const bool vowel = ok ? readsWithVowel(number) : startsWithVowel(m.captured(3));
        result += text.mid(from, m.capturedStart() - from);
        result += m.captured(1) + (vowel ? QStringLiteral("z ") : QStringLiteral(" "));
        from = m.capturedStart(2);
    }
    result += text.mid(from);
    return result;
}

} // namespace toolkit
