// The translations: every text of the programs is in every .ts file and translated, and every
// text, Hungarian and English, is spelled right.
#include "common/support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using testing_support::WorkDir;

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> readMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source") && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList translationFiles()
{
    return QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files);
}

// The words hunspell does not know, of the texts, with the project's word list.
QStringList unknownWords(const QStringList& texts, const QString& dictionary, const QString& words)
{
    // Not prose: placeholders, listing identifiers, numbers, options, file names and patterns.
    static const QRegularExpression notProse(
        QStringLiteral("%(?:\\d+|n\\b)|\\S*[_\\d\\\\/*|<>\\[\\]]\\S*|(?<!\\w)--?[\\w-]+|\\S*\\.\\w+|'s\\b|[-–]"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList cleaned;
    for (QString text : texts)
        cleaned << text.replace(notProse, QStringLiteral(" "));
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-d"), dictionary, QStringLiteral("-p"), words,
                                                QStringLiteral("-i"), QStringLiteral("UTF-8"), QStringLiteral("-l")});
    EXPECT_TRUE(hunspell.waitForStarted()) << "hunspell is not installed (scripts/setup.sh installs it)";
    hunspell.write(cleaned.join(QLatin1Char('\n')).toUtf8());
    hunspell.closeWriteChannel();
    EXPECT_TRUE(hunspell.waitForFinished(120000));
    EXPECT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();
    QStringList unknown =
        QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    unknown.removeDuplicates();
    return unknown;
}

} // namespace

TEST(Translations, HoldEveryTextOfTheProgramsTranslated)
{
    const QStringList files = translationFiles();
    ASSERT_FALSE(files.isEmpty());
    WorkDir dir;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        // lupdate brings a copy up to date: a text of the programs that the file lacks arrives
        // unfinished, a text the programs no longer have is dropped.
        const QString copy = dir.path(name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/") + name, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE_PATH),
                      QStringList{QStringLiteral("-project"), QStringLiteral(LUPDATE_PROJECT)} +
                          QStringLiteral(LUPDATE_OPTIONS).split(QLatin1Char(' ')) +
                          QStringList{QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(300000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        const std::vector<Message> kept = readMessages(QStringLiteral(TRANSLATIONS_DIR "/") + name);
        const std::vector<Message> current = readMessages(copy);
        EXPECT_EQ(kept.size(), current.size()) << "run the update_translations target";
        for (const Message& m : current) {
            EXPECT_TRUE(m.type.isEmpty() && !m.translation.isEmpty())
                << m.type.toStdString() << " in " << m.context.toStdString() << ": " << m.source.toStdString();
            // A placeholder of the source (%1 …, the count %n) is in its translation too.
            static const QRegularExpression placeholder(QStringLiteral("%(?:\\d+|n\\b)"));
            for (const auto& p : placeholder.globalMatch(m.source))
                EXPECT_TRUE(m.translation.contains(p.captured()))
                    << p.captured().toStdString() << " missing from: " << m.translation.toStdString();
        }
    }
}

TEST(Translations, AreSpelledRightInHungarianAndEnglish)
{
    for (const QString& name : translationFiles()) {
        SCOPED_TRACE(name.toStdString());
        QStringList sources;
        QStringList translations;
        for (const Message& m : readMessages(QStringLiteral(TRANSLATIONS_DIR "/") + name)) {
            if (m.context == QLatin1String("walk::listing"))
                continue; // code, not prose: its keywords and names are no words of either language
            sources << m.source;
            translations << m.translation;
        }
        EXPECT_EQ(unknownWords(sources, QStringLiteral("hu_HU"), QStringLiteral(TRANSLATIONS_DIR "/words_hu.txt")),
                  QStringList());
        const QString language = name.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        ASSERT_EQ(language, QStringLiteral("en")) << "no dictionary named for this language yet";
        EXPECT_EQ(unknownWords(translations, QStringLiteral("en_GB"), QStringLiteral(TRANSLATIONS_DIR "/words_en.txt")),
                  QStringList());
    }
}

// The checker itself finds a misspelling, so that a clean result means something.
TEST(Translations, SpellingCheckFindsAMisspelledWord)
{
    EXPECT_EQ(unknownWords({QStringLiteral("Nincs ilyen elsö szögpont, %1 Bejár_Mélységben")}, QStringLiteral("hu_HU"),
                           QStringLiteral(TRANSLATIONS_DIR "/words_hu.txt")),
              QStringList{QStringLiteral("elsö")});
    EXPECT_EQ(unknownWords({QStringLiteral("There is no such vertx in grafok.txt")}, QStringLiteral("en_GB"),
                           QStringLiteral(TRANSLATIONS_DIR "/words_en.txt")),
              QStringList{QStringLiteral("vertx")});
}
