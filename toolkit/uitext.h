#pragma once
// A text the user sees, kept in the program's source language (Hungarian) and shown in the
// interface's language. The tables of texts hold these: a table is made before any translator is
// installed, so each text is looked up only when it is used.
//
//   inline constexpr toolkit::UiText caption{"editor", QT_TRANSLATE_NOOP("editor", "Gráfok")};
//
// lupdate finds the text by its QT_TRANSLATE_NOOP; the first argument must name the same context.
#include "toolkit/articles.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <utility>

namespace toolkit {

class UiText {
public:
    constexpr UiText(const char* context, const char* source) : context_(context), source_(source) {}

    // The text in the interface's language.
    QString toString() const { return QCoreApplication::translate(context_, source_); }
    operator QString() const { return toString(); }
    // The text with its numbers and names put in; in Hungarian, with the articles before them
    // chosen (toolkit/articles.h).
    template <typename... Args>
    QString arg(Args&&... args) const
    {
        const QString text = toString();
        const QString result = text.arg(std::forward<Args>(args)...);
        return text == source() ? chooseArticles(result) : result;
    }
    // The text in the source language, whatever the interface's language.
    QString source() const { return QString::fromUtf8(source_); }
    const char* context() const { return context_; }

private:
    const char* context_;
    const char* source_;
};

// The lines in the interface's language, as one list that lives as long as the program (a listing
// is handed out by reference); it is brought up to date on every call.
const QStringList& translatedLines(const UiText* lines, std::size_t count);
template <std::size_t N>
const QStringList& translatedLines(const UiText (&lines)[N])
{
    return translatedLines(lines, N);
}

inline QString operator+(const QString& a, const UiText& b)
{
    return a + b.toString();
}
inline QString operator+(const UiText& a, const QString& b)
{
    return a.toString() + b;
}

} // namespace toolkit
