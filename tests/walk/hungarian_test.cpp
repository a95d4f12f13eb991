// The Hungarian grammar of numbers in the walks' texts: the article and the adjective of a number
// as it is read aloud, ordinals, lists.
#include "walk/hungarian.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    std::int64_t n;
    const char* adjective; // with its article
    const char* ordinal;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.n;
}

class NumberWords : public ::testing::TestWithParam<NumberCase> {};

} // namespace

TEST_P(NumberWords, ArticleAndEnding)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(walk::numbered(c.n), QString::fromUtf8(c.adjective));
    EXPECT_EQ(walk::ordinal(c.n), QString::fromUtf8(c.ordinal));
}

// Read aloud: egy, kettő, három, négy, öt, hat, hét, nyolc, kilenc, tíz, tizenegy, tizenöt, húsz,
// harminc, negyven, ötven, ötvenegy, hatvan, hetven, nyolcvan, kilencven, száz, százegy,
// kétszáz, ötszáz, ezer, ezeregyszáz, kétezer, ötezer, tízezer, ötvenezer, százezer, egymillió,
// ötmillió, kétmilliárd; nulla, mínusz öt.
INSTANTIATE_TEST_SUITE_P(
    Hungarian, NumberWords,
    ::testing::Values(
        NumberCase{1, "az 1-es", "az 1."}, NumberCase{2, "a 2-es", "a 2."}, NumberCase{3, "a 3-as", "a 3."},
        NumberCase{4, "a 4-es", "a 4."}, NumberCase{5, "az 5-ös", "az 5."}, NumberCase{6, "a 6-os", "a 6."},
        NumberCase{7, "a 7-es", "a 7."}, NumberCase{8, "a 8-as", "a 8."}, NumberCase{9, "a 9-es", "a 9."},
        NumberCase{10, "a 10-es", "a 10."}, NumberCase{11, "a 11-es", "a 11."}, NumberCase{15, "a 15-ös", "a 15."},
        NumberCase{20, "a 20-as", "a 20."}, NumberCase{30, "a 30-as", "a 30."}, NumberCase{40, "a 40-es", "a 40."},
        NumberCase{50, "az 50-es", "az 50."}, NumberCase{51, "az 51-es", "az 51."}, NumberCase{60, "a 60-as", "a 60."},
        NumberCase{70, "a 70-es", "a 70."}, NumberCase{80, "a 80-as", "a 80."}, NumberCase{90, "a 90-es", "a 90."},
        NumberCase{100, "a 100-as", "a 100."}, NumberCase{101, "a 101-es", "a 101."},
        NumberCase{200, "a 200-as", "a 200."}, NumberCase{500, "az 500-as", "az 500."},
        NumberCase{1000, "az 1000-es", "az 1000."}, NumberCase{1100, "az 1100-as", "az 1100."},
        NumberCase{2000, "a 2000-es", "a 2000."}, NumberCase{5000, "az 5000-es", "az 5000."},
        NumberCase{10000, "a 10000-es", "a 10000."}, NumberCase{50000, "az 50000-es", "az 50000."},
        NumberCase{100000, "a 100000-es", "a 100000."}, NumberCase{1000000, "az 1000000-s", "az 1000000."},
        NumberCase{5000000, "az 5000000-s", "az 5000000."}, NumberCase{2000000000, "a 2000000000-os", "a 2000000000."},
        NumberCase{0, "a 0-s", "a 0."}, NumberCase{-5, "a -5-ös", "a -5."}),
    [](const auto& info) {
        return (info.param.n < 0 ? std::string("minus") : std::string()) +
               std::to_string(info.param.n < 0 ? -info.param.n : info.param.n);
    });

TEST(HungarianText, SentencesAndLists)
{
    EXPECT_EQ(walk::sentenceCase(walk::numbered(5)), QStringLiteral("Az 5-ös"));
    EXPECT_EQ(walk::sentenceCase(QString()), QString());
    EXPECT_EQ(walk::theNumber(12), QStringLiteral("a 12"));
    EXPECT_EQ(walk::joinedList({}), QString());
    EXPECT_EQ(walk::joinedList({"a 2-es"}), QStringLiteral("a 2-es"));
    EXPECT_EQ(walk::joinedList({"a 2-es", "az 5-ös"}), QStringLiteral("a 2-es és az 5-ös"));
    EXPECT_EQ(walk::joinedList({"a 2-es", "a 3-as", "az 5-ös"}), QStringLiteral("a 2-es, a 3-as és az 5-ös"));
}
