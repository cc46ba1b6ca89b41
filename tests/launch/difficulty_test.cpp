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
    const char *level; // "" for none
};

class DifficultyLabelTest : public ::testing::TestWithParam<DifficultyCase> {};

// The level of a label, and the piece of that level, which a label itself
// never is unless it is the level's own English label.
TEST_P(DifficultyLabelTest, MatchesTheWholeLabel)
{
    const DifficultyCase &c = GetParam();
    const QString level = difficultyOfLabel(QStringView(c.label));
    EXPECT_EQ(level.toStdString(), c.level);
    EXPECT_EQ(difficultyPiece(level).toStdString(),
              *c.level ? std::string(" +z_difficulty ") + c.level : std::string());
}

const DifficultyCase kDifficultyCases[] = {
    {"RussianEasy", u"Легко", "Easy"},
    {"RussianNormal", u"Нормально", "Normal"},
    {"RussianHard", u"Мастер", "Hard"},
    {"RussianImpossible", u"Эксперт", "Impossible"},
    {"EnglishEasy", u"Easy", "Easy"},
    {"EnglishNormal", u"Normal", "Normal"},
    {"EnglishHard", u"Hard", "Hard"},
    {"EnglishImpossible", u"Impossible", "Impossible"},
    {"Empty", u"", ""},
    {"OtherCase", u"hard", ""},
    {"OtherCaseRussian", u"мастер", ""},
    {"TrailingBlank", u"Normal ", ""},
    {"LeadingBlank", u" Эксперт", ""},
    {"Prefix", u"Norm", ""},
    {"LevelNameThatIsNoLabel", u"Expert", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, DifficultyLabelTest, ::testing::ValuesIn(kDifficultyCases),
                         caseName);

TEST(DifficultyLevels, ListedFromEasiestToHardest)
{
    const auto levels = difficultyLevels();
    ASSERT_EQ(levels.size(), 4u);
    const char *expected[] = {"Easy", "Normal", "Hard", "Impossible"};
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].level.toString().toStdString(), expected[i]) << "position " << i;
        EXPECT_EQ(difficultyOfLabel(QString::fromUtf8(levels[i].russian)), levels[i].level.toString())
            << "position " << i;
        EXPECT_EQ(difficultyPosition(levels[i].level), int(i));
    }
    EXPECT_EQ(difficultyPosition(u"Expert"), -1);
    EXPECT_EQ(difficultyPiece(u"Expert"), QString()) << "only a level makes a piece";
}

} // namespace
} // namespace corvane
