#include "launch/difficulty.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::caseName;
using test::PrintTo;

struct DifficultyCase {
    const char *name;
    const char16_t *label;
    const char *piece;
};

class DifficultyPieceTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyPieceTest, MatchesTheWholeLabel)
{
    const DifficultyCase &c = GetParam();
    EXPECT_EQ(difficultyPiece(QStringView(c.label)).toStdString(), c.piece);
}

const DifficultyCase kDifficultyCases[] = {
    {"RussianEasy", u"Легко", " +z_difficulty Easy"},
    {"RussianNormal", u"Нормально", " +z_difficulty Normal"},
    {"RussianHard", u"Мастер", " +z_difficulty Hard"},
    {"RussianImpossible", u"Эксперт", " +z_difficulty Impossible"},
    {"EnglishEasy", u"Easy", " +z_difficulty Easy"},
    {"EnglishNormal", u"Normal", " +z_difficulty Normal"},
    {"EnglishHard", u"Hard", " +z_difficulty Hard"},
    {"EnglishImpossible", u"Impossible", " +z_difficulty Impossible"},
    {"Empty", u"", ""},
    {"OtherCase", u"hard", ""},
    {"OtherCaseRussian", u"мастер", ""},
    {"TrailingBlank", u"Normal ", ""},
    {"LeadingBlank", u" Эксперт", ""},
    {"Prefix", u"Norm", ""},
    {"LevelNameThatIsNoLabel", u"Expert", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, DifficultyPieceTest, ::testing::ValuesIn(kDifficultyCases),
                         caseName);

TEST(DifficultyLevels, ListedFromEasiestToHardest)
{
    const auto levels = difficultyLevels();
    ASSERT_EQ(levels.size(), 4u);
    const char *expected[] = {"Easy", "Normal", "Hard", "Impossible"};
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].level.toString().toStdString(), expected[i]) << "position " << i;
        EXPECT_EQ(difficultyPiece(QString::fromUtf8(levels[i].russian)).toStdString(),
            difficultyPiece(levels[i].english).toStdString())
            << "position " << i;
    }
}

} // namespace
} // namespace corvane
