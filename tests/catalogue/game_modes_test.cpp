#include "catalogue/game_modes.h"

#include "support/test_text.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace corvane {
namespace {

using test::str;

const char *rowName(GameModeId row)
{
    switch (row) {
    case GameModeId::Campaign: return "Campaign";
    case GameModeId::Versus: return "Versus";
    case GameModeId::Survival: return "Survival";
    case GameModeId::Realism: return "Realism";
    case GameModeId::Scavenge: return "Scavenge";
    case GameModeId::Mutations: return "Mutations";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// The table itself

struct RowCase {
    GameModeId id;
    const char16_t *russian;
    const char16_t *english;
    const char16_t *commandPiece;
    const char16_t *stem;
};

const RowCase kRows[] = {
    {GameModeId::Campaign, u"Кооператив", u"Campaign", u" +mp_gamemode coop", u"coop"},
    {GameModeId::Versus, u"Сражение", u"Versus", u" +mp_gamemode versus", u"vs"},
    {GameModeId::Survival, u"Выживание", u"Survival", u" +mp_gamemode survival", u"sv"},
    {GameModeId::Realism, u"Реализм", u"Realism", u" +mp_gamemode realism", u"real"},
    {GameModeId::Scavenge, u"Сбор", u"Scavenge", u" +mp_gamemode scavenge", u"sbor"},
    {GameModeId::Mutations, u"Мутации", u"Mutations", u" +mp_gamemode ", u"coop"},
};

TEST(GameModes, TableHasSixRowsInOrder)
{
    const std::vector<GameMode> &modes = gameModes();
    ASSERT_EQ(modes.size(), std::size(kRows));
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const RowCase &expected = kRows[i];
        const GameMode &mode = modes[i];
        SCOPED_TRACE(rowName(expected.id));
        EXPECT_EQ(mode.id, expected.id);
        EXPECT_EQ(str(mode.russian), str(QString::fromUtf16(expected.russian)));
        EXPECT_EQ(str(mode.english), str(QString::fromUtf16(expected.english)));
        EXPECT_EQ(str(mode.commandPiece), str(QString::fromUtf16(expected.commandPiece)));
        EXPECT_EQ(str(mode.stem), str(QString::fromUtf16(expected.stem)));
    }
}

TEST(GameModes, MutationsShareTheCampaignMapsAndEndTheirPieceInABlank)
{
    const GameMode *mutations = findGameMode(u"Mutations");
    ASSERT_NE(mutations, nullptr);
    EXPECT_EQ(str(mutations->stem), "coop");
    EXPECT_TRUE(mutations->commandPiece.endsWith(u' '));
    // The mutation's index line follows directly.
    EXPECT_EQ(str(mutations->commandPiece + QStringLiteral("mutation12")),
              " +mp_gamemode mutation12");
}

// ---------------------------------------------------------------------------
// Recognising a label

struct LabelCase {
    const char16_t *label;
    std::optional<GameModeId> expected; // empty: no row
};

const LabelCase kLabels[] = {
    // Each row by either label.
    {u"Кооператив", GameModeId::Campaign},
    {u"Campaign", GameModeId::Campaign},
    {u"Сражение", GameModeId::Versus},
    {u"Versus", GameModeId::Versus},
    {u"Выживание", GameModeId::Survival},
    {u"Survival", GameModeId::Survival},
    {u"Реализм", GameModeId::Realism},
    {u"Realism", GameModeId::Realism},
    {u"Сбор", GameModeId::Scavenge},
    {u"Scavenge", GameModeId::Scavenge},
    {u"Мутации", GameModeId::Mutations},
    {u"Mutations", GameModeId::Mutations},
    // Near misses: case, blanks, other characters, pieces of a label.
    {u"", std::nullopt},
    {u" ", std::nullopt},
    {u"campaign", std::nullopt},
    {u"CAMPAIGN", std::nullopt},
    {u"Campaign ", std::nullopt},
    {u" Campaign", std::nullopt},
    {u"Campaign\r\n", std::nullopt},
    {u"Campaign\t", std::nullopt},
    {u"Mutations ", std::nullopt},
    {u"Mutation", std::nullopt},
    {u"mutations", std::nullopt},
    {u"Мутации ", std::nullopt},
    {u"мутации", std::nullopt},
    {u"МУТАЦИИ", std::nullopt},
    {u"Кооператив ", std::nullopt},
    {u"кооператив", std::nullopt},
    {u"Сбор.", std::nullopt},
    {u"сбор", std::nullopt},
    {u"Scavenge ", std::nullopt},
    {u"scavenge", std::nullopt},
    {u"Realism Versus", std::nullopt},
    {u"RealismVersus", std::nullopt},
    {u"Versus Survival", std::nullopt},
    {u"Coop", std::nullopt},
    {u"coop", std::nullopt},
    {u"vs", std::nullopt},
    {u"sbor", std::nullopt},
    {u" +mp_gamemode coop", std::nullopt},
    {u"Кооператив/Campaign", std::nullopt},
    {u"Реализм\u00A0", std::nullopt}, // no-break space
    {u"Сражениe", std::nullopt},      // Latin "e" at the end
};

TEST(GameModes, FindsARowByItsWholeLabelOnly)
{
    for (const LabelCase &c : kLabels) {
        const QString label = QString::fromUtf16(c.label);
        SCOPED_TRACE("label \"" + str(label) + "\"");
        const GameMode *mode = findGameMode(label);
        if (!c.expected) {
            EXPECT_EQ(mode, nullptr) << "found " << rowName(mode->id);
            continue;
        }
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->id, *c.expected) << "found " << rowName(mode->id);
        EXPECT_TRUE(mode->matches(label));
    }
}

TEST(GameModes, MatchesAgreesWithFind)
{
    for (const LabelCase &c : kLabels) {
        const QString label = QString::fromUtf16(c.label);
        SCOPED_TRACE("label \"" + str(label) + "\"");
        for (const GameMode &mode : gameModes()) {
            const bool expected = c.expected && *c.expected == mode.id;
            EXPECT_EQ(mode.matches(label), expected) << "row " << rowName(mode.id);
        }
    }
}

TEST(GameModes, FoundRowIsTheTableEntry)
{
    for (const GameMode &mode : gameModes()) {
        EXPECT_EQ(findGameMode(mode.russian), &mode);
        EXPECT_EQ(findGameMode(mode.english), &mode);
    }
}

// The two mode lists differ in order: the English one has Scavenge fourth and
// Realism fifth. A label decides the row, never its place in the list.
TEST(GameModes, ListOrderDoesNotDecideTheRow)
{
    const QStringList english{QStringLiteral("Campaign"), QStringLiteral("Versus"),
                              QStringLiteral("Survival"), QStringLiteral("Scavenge"),
                              QStringLiteral("Realism"),  QStringLiteral("Mutations")};
    const QStringList russian{QStringLiteral("Кооператив"), QStringLiteral("Сражение"),
                              QStringLiteral("Выживание"),  QStringLiteral("Реализм"),
                              QStringLiteral("Сбор"),       QStringLiteral("Мутации")};
    const GameModeId englishRows[] = {GameModeId::Campaign, GameModeId::Versus, GameModeId::Survival,
                                   GameModeId::Scavenge, GameModeId::Realism, GameModeId::Mutations};
    const char *englishStems[] = {"coop", "vs", "sv", "sbor", "real", "coop"};
    const GameModeId russianRows[] = {GameModeId::Campaign, GameModeId::Versus, GameModeId::Survival,
                                   GameModeId::Realism, GameModeId::Scavenge, GameModeId::Mutations};
    const char *russianStems[] = {"coop", "vs", "sv", "real", "sbor", "coop"};

    for (qsizetype i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("English item " + std::to_string(i) + " " + str(english[i]));
        const GameMode *mode = findGameMode(english[i]);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->id, englishRows[i]);
        EXPECT_EQ(str(mode->stem), englishStems[i]);
    }
    for (qsizetype i = 0; i < russian.size(); ++i) {
        SCOPED_TRACE("Russian item " + std::to_string(i) + " " + str(russian[i]));
        const GameMode *mode = findGameMode(russian[i]);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->id, russianRows[i]);
        EXPECT_EQ(str(mode->stem), russianStems[i]);
    }

    // The English fourth item in particular.
    const GameMode *fourth = findGameMode(english[3]);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->id, GameModeId::Scavenge);
    EXPECT_EQ(str(fourth->stem), "sbor");
    EXPECT_EQ(str(fourth->commandPiece), " +mp_gamemode scavenge");
    const GameMode *fifth = findGameMode(english[4]);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->id, GameModeId::Realism);
    EXPECT_EQ(str(fifth->stem), "real");
    EXPECT_EQ(str(fifth->commandPiece), " +mp_gamemode realism");
}

} // namespace
} // namespace corvane
