// Windows-1250 at the file boundary.
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <gtest/gtest.h>

TEST(Cp1250, HungarianLettersMapToTheirCodePageBytes)
{
    struct Case {
        const char* utf8;
        // A QByteArray, so that EXPECT_EQ compares bytes and not pointers.
        QByteArray cp1250;
    };
    // Each case is checked three ways: the text must fit the code page, encode to exactly the
    // listed bytes, and decode from those bytes back to the same text. Plain ASCII must pass
    // through unchanged.
    const Case cases[] = {
        {"ő", "\xF5"},
        {"ű", "\xFB"},
        {"Ő", "\xD5"},
        {"Ű", "\xDB"},
        {"áéíóöúü", "\xE1\xE9\xED\xF3\xF6\xFA\xFC"},
        {"ÁÉÍÓÖÚÜ", "\xC1\xC9\xCD\xD3\xD6\xDA\xDC"},
        {"Súlyzott", "S\xFAlyzott"},
        {"€", "\x80"},
        {"plain ASCII 0-9 ?", "plain ASCII 0-9 ?"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        SCOPED_TRACE(c.utf8);
        EXPECT_TRUE(toolkit::fitsCp1250(text));
        EXPECT_EQ(toolkit::toCp1250(text), c.cp1250);
        EXPECT_EQ(toolkit::fromCp1250(c.cp1250), text);
    }
}

TEST(Cp1250, EveryByteDecodesAndEncodesBack)
{
    // Each byte value from 1 to 255 must decode to exactly one character and encode back to the
    // same byte. The ASSERT stops the loop at the first byte that decodes to any other length.
    for (int b = 1; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = toolkit::fromCp1250(byte);
        ASSERT_EQ(text.size(), 1) << b;
        EXPECT_EQ(toolkit::toCp1250(text), byte) << b;
    }
}

TEST(Cp1250, TextTheCodePageCannotHoldIsRefusedNotWrittenAsQuestionMarks)
{
    const char* cases[] = {"日本", "ő Ω", "ŵ",
                           "a\xF0\x9F\x98\x80"
                           "b",
                           "õ"};
    for (const char* utf8 : cases) {
        const QString text = QString::fromUtf8(utf8);
        SCOPED_TRACE(utf8);
        EXPECT_FALSE(toolkit::fitsCp1250(text));
        // toCp1250 must throw toolkit::Error rather than return, and the message must quote the
        // refused text and name the code page.
        try {
            toolkit::toCp1250(text);
            ADD_FAILURE() << "no error";
        } catch (const toolkit::Error& e) {
            EXPECT_TRUE(e.message().contains(text)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Windows-1250"))) << e.message().toStdString();
        }
    }
}
