#include "catalogue/game_modes.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace corvane {
namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

const char *rowName(ModeRow row)
{
    switch (row) {
    case ModeRow::Campaign: return "Campaign";
    case ModeRow::Versus: return "Versus";
    case ModeRow::Survival: return "Survival";
    case ModeRow::Realism: return "Realism";
    case ModeRow::Scavenge: return "Scavenge";
    case ModeRow::Mutations: return "Mutations";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// The table itself

struct RowCase {
    ModeRow row;
    const char16_t *russian;
    const char16_t *english;
    const char16_t *commandPiece;
    const char16_t *stem;
};

const RowCase kRows[] = {
    {ModeRow::Campaign, u"Кооператив", u"Campaign", u" +mp_gamemode coop", u"coop"},
    {ModeRow::Versus, u"Сражение", u"Versus", u" +mp_gamemode versus", u"vs"},
    {ModeRow::Survival, u"Выживание", u"Survival", u" +mp_gamemode survival", u"sv"},
    {ModeRow::Realism, u"Реализм", u"Realism", u" +mp_gamemode realism", u"real"},
    {ModeRow::Scavenge, u"Сбор", u"Scavenge", u" +mp_gamemode scavenge", u"sbor"},
    {ModeRow::Mutations, u"Мутации", u"Mutations", u" +mp_gamemode ", u"coop"},
};

TEST(GameModes, TableHasSixRowsInOrder)
{
    const std::vector<GameMode> &modes = gameModes();
    ASSERT_EQ(modes.size(), std::size(kRows));
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const RowCase &expected = kRows[i];
        const GameMode &mode = modes[i];
        SCOPED_TRACE(rowName(expected.row));
        EXPECT_EQ(mode.row, expected.row);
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
    std::optional<ModeRow> expected; // empty: no row
};

const LabelCase kLabels[] = {
    // Each row by either label.
    {u"Кооператив", ModeRow::Campaign},
    {u"Campaign", ModeRow::Campaign},
    {u"Сражение", ModeRow::Versus},
    {u"Versus", ModeRow::Versus},
    {u"Выживание", ModeRow::Survival},
    {u"Survival", ModeRow::Survival},
    {u"Реализм", ModeRow::Realism},
    {u"Realism", ModeRow::Realism},
    {u"Сбор", ModeRow::Scavenge},
    {u"Scavenge", ModeRow::Scavenge},
    {u"Мутации", ModeRow::Mutations},
    {u"Mutations", ModeRow::Mutations},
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
            EXPECT_EQ(mode, nullptr) << "found " << rowName(mode->row);
            continue;
        }
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->row, *c.expected) << "found " << rowName(mode->row);
        EXPECT_TRUE(mode->matches(label));
    }
}

TEST(GameModes, MatchesAgreesWithFind)
{
    for (const LabelCase &c : kLabels) {
        const QString label = QString::fromUtf16(c.label);
        SCOPED_TRACE("label \"" + str(label) + "\"");
        for (const GameMode &mode : gameModes()) {
            const bool expected = c.expected && *c.expected == mode.row;
            EXPECT_EQ(mode.matches(label), expected) << "row " << rowName(mode.row);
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
    const ModeRow englishRows[] = {ModeRow::Campaign, ModeRow::Versus, ModeRow::Survival,
                                   ModeRow::Scavenge, ModeRow::Realism, ModeRow::Mutations};
    const char *englishStems[] = {"coop", "vs", "sv", "sbor", "real", "coop"};
    const ModeRow russianRows[] = {ModeRow::Campaign, ModeRow::Versus, ModeRow::Survival,
                                   ModeRow::Realism, ModeRow::Scavenge, ModeRow::Mutations};
    const char *russianStems[] = {"coop", "vs", "sv", "real", "sbor", "coop"};

    for (qsizetype i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("English item " + std::to_string(i) + " " + str(english[i]));
        const GameMode *mode = findGameMode(english[i]);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->row, englishRows[i]);
        EXPECT_EQ(str(mode->stem), englishStems[i]);
    }
    for (qsizetype i = 0; i < russian.size(); ++i) {
        SCOPED_TRACE("Russian item " + std::to_string(i) + " " + str(russian[i]));
        const GameMode *mode = findGameMode(russian[i]);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->row, russianRows[i]);
        EXPECT_EQ(str(mode->stem), russianStems[i]);
    }

    // The English fourth item in particular.
    const GameMode *fourth = findGameMode(english[3]);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->row, ModeRow::Scavenge);
    EXPECT_EQ(str(fourth->stem), "sbor");
    EXPECT_EQ(str(fourth->commandPiece), " +mp_gamemode scavenge");
    const GameMode *fifth = findGameMode(english[4]);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->row, ModeRow::Realism);
    EXPECT_EQ(str(fifth->stem), "real");
    EXPECT_EQ(str(fifth->commandPiece), " +mp_gamemode realism");
}

// ---------------------------------------------------------------------------
// Map catalogue file names

struct MapFileCase {
    const char16_t *stem;
    const char *internal;
    const char *english;
    const char *russian;
};

const MapFileCase kMapFiles[] = {
    {u"coop", "launcher_config/map_coop_ori.txt", "launcher_config/map_coop_eng.txt",
     "launcher_config/map_coop.txt"},
    {u"vs", "launcher_config/map_vs_ori.txt", "launcher_config/map_vs_eng.txt",
     "launcher_config/map_vs.txt"},
    {u"sv", "launcher_config/map_sv_ori.txt", "launcher_config/map_sv_eng.txt",
     "launcher_config/map_sv.txt"},
    {u"real", "launcher_config/map_real_ori.txt", "launcher_config/map_real_eng.txt",
     "launcher_config/map_real.txt"},
    {u"sbor", "launcher_config/map_sbor_ori.txt", "launcher_config/map_sbor_eng.txt",
     "launcher_config/map_sbor.txt"},
};

TEST(GameModes, MapFileNamesPerStemAndLanguage)
{
    for (const MapFileCase &c : kMapFiles) {
        const QString stem = QString::fromUtf16(c.stem);
        SCOPED_TRACE("stem " + str(stem));
        EXPECT_EQ(str(internalMapFile(stem)), c.internal);
        EXPECT_EQ(str(displayMapFile(stem, true)), c.english);
        EXPECT_EQ(str(displayMapFile(stem, false)), c.russian);
    }
}

TEST(GameModes, EveryRowStemHasItsFileNames)
{
    for (const GameMode &mode : gameModes()) {
        SCOPED_TRACE(rowName(mode.row));
        const auto it = std::find_if(std::begin(kMapFiles), std::end(kMapFiles),
                                     [&](const MapFileCase &c) {
                                         return mode.stem == QString::fromUtf16(c.stem);
                                     });
        ASSERT_NE(it, std::end(kMapFiles)) << "unknown stem " << str(mode.stem);
        EXPECT_EQ(str(internalMapFile(mode.stem)), it->internal);
    }
}

} // namespace
} // namespace corvane
