#include "create_tab/create_tab.h"

#include "catalogue/game_modes.h"
#include "common/failure.h"
#include "support/game_folder.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::qs;
using test::u8;

// The create tab over the small catalogue, as the start-up leaves it: the
// mutations read, Campaign shown with its maps.
class CreateTabTest : public ::testing::Test {
protected:
    CreateTabTest()
    {
        state.englishInterface = true;
        test::writeSmallCatalogue(folder);
    }

    void prepare()
    {
        EXPECT_FALSE(tab.loadMutations());
        tab.selectFirstMode();
        EXPECT_TRUE(tab.loadFirstModeMaps().changed);
    }

    // The mode, map and mutation the create button would hand the game.
    CreateSetup press(int mapLine, int mutationLine = 0)
    {
        CreateSetup setup;
        tab.readChoices(setup, mapLine, mutationLine);
        return setup;
    }

    test::GameFolder folder;
    LauncherState state;
    CreateTab tab{state};
};

TEST_F(CreateTabTest, StartShowsCampaignAndTheMutationsWithTheirListDisabled)
{
    prepare();
    EXPECT_EQ(tab.modePosition(), 0);
    ASSERT_TRUE(tab.mode());
    EXPECT_EQ(tab.mode()->id, GameModeId::Campaign);
    EXPECT_FALSE(tab.mutationsEnabled());
    EXPECT_EQ(tab.mapTitles(), qs({"Map coop 1", "Map coop 2"}));
    EXPECT_EQ(tab.internalMapNames().lines(), qs({"coop_map1", "coop_map2"}));
    EXPECT_EQ(tab.mutationNames(), qs({"Mutation 1", "Mutation 2"}));
    EXPECT_EQ(tab.mutationIndex().lines(), qs({"mutation1", "mutation2"}));
    EXPECT_EQ(tab.mutationDescription(1), u8("Description 2"));
    EXPECT_EQ(tab.mutationDescription(-1), QString());
    EXPECT_EQ(tab.mutationDescription(2), QString());

    const CreateSetup setup = press(1);
    EXPECT_EQ(setup.mode, GameModeId::Campaign);
    EXPECT_EQ(setup.map, u8("coop_map2"));
    EXPECT_EQ(setup.mutation, QString());
}

// Labels decide, in either language; Mutations reads Campaign's maps and is
// the only mode that enables the mutation list.
TEST_F(CreateTabTest, ModesAreFoundByTheirLabelsAndSwitchTheirLists)
{
    prepare();
    const struct {
        const char *label;
        int position;
        const char *firstInternal;
        GameModeId mode;
        bool mutations;
    } cases[] = {
        {"Scavenge", 3, "sbor_map1", GameModeId::Scavenge, false},
        {"Реализм", 4, "real_map1", GameModeId::Realism, false},
        {"Mutations", 5, "coop_map1", GameModeId::Mutations, true},
        {"Versus", 1, "vs_map1", GameModeId::Versus, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const MapListsRead read = tab.switchMode(c.position, u8(c.label));
        EXPECT_TRUE(read.changed);
        EXPECT_FALSE(read.warning);
        EXPECT_EQ(tab.modePosition(), c.position);
        EXPECT_EQ(tab.mutationsEnabled(), c.mutations);
        EXPECT_EQ(tab.internalMapNames().line(0), u8(c.firstInternal));
        const CreateSetup setup = press(0, 1);
        EXPECT_EQ(setup.mode, c.mode);
        EXPECT_EQ(setup.map, u8(c.firstInternal));
        EXPECT_EQ(setup.mutation, c.mutations ? u8("mutation2") : QString());
    }
}

TEST_F(CreateTabTest, ALabelOfNoModeOnlyDisablesTheMutationList)
{
    prepare();
    tab.switchMode(5, u8("Mutations"));
    const MapListsRead read = tab.switchMode(2, u8("Nothing"));
    EXPECT_FALSE(read.changed);
    EXPECT_EQ(tab.modePosition(), 2);
    EXPECT_FALSE(tab.mode());
    EXPECT_FALSE(tab.mutationsEnabled());
    EXPECT_EQ(tab.internalMapNames().lines(), qs({"coop_map1", "coop_map2"}));
    const CreateSetup setup = press(0);
    EXPECT_EQ(setup.mode, std::nullopt);
    EXPECT_EQ(setup.map, u8("coop_map1"));
}

// Either file of the new mode missing: the switch throws and the previous
// mode stays, with its lists and its mutation list as they were.
struct UnreadableCase {
    const char *name;
    const char *missing;
};

class UnreadableModeFiles : public CreateTabTest,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableModeFiles, LeaveThePreviousModeAsItWas)
{
    prepare();
    tab.switchMode(5, u8("Mutations"));
    folder.remove(test::configFile(u8(GetParam().missing)));
    EXPECT_THROW(tab.switchMode(1, u8("Versus")), Failure);
    EXPECT_EQ(tab.modePosition(), 5);
    ASSERT_TRUE(tab.mode());
    EXPECT_EQ(tab.mode()->id, GameModeId::Mutations);
    EXPECT_TRUE(tab.mutationsEnabled());
    EXPECT_EQ(tab.mapTitles(), qs({"Map coop 1", "Map coop 2"}));
    EXPECT_EQ(tab.internalMapNames().lines(), qs({"coop_map1", "coop_map2"}));
}

using test::PrintTo;
INSTANTIATE_TEST_SUITE_P(Files, UnreadableModeFiles,
                         ::testing::Values(UnreadableCase{"Display", "map_vs_eng.txt"},
                                           UnreadableCase{"Internal", "map_vs_ori.txt"}),
                         test::caseName);

TEST_F(CreateTabTest, PlacesPastTheListsGiveEmptyNamesAndTheFilesToNameInMessages)
{
    prepare();
    folder.writeUtf8(test::configFile(u8("map_coop_eng.txt")), u8("A\r\nB\r\nC\r\n"));
    tab.switchMode(5, u8("Mutations"));
    const CreateSetup setup = press(2, 7);
    EXPECT_EQ(setup.map, QString());
    EXPECT_EQ(setup.mutation, QString());
    const SelectionGaps gaps = tab.selectionGaps(2, 7);
    ASSERT_TRUE(gaps.map && gaps.mutation);
    EXPECT_EQ(gaps.map->line, 2);
    EXPECT_EQ(gaps.mutation->line, 7);
    EXPECT_TRUE(gaps.map->file.endsWith(u8("map_coop_ori.txt")));
    EXPECT_TRUE(gaps.mutation->file.endsWith(u8("mut_index.txt")));
    // Nothing selected is no gap: there is no line to name.
    const SelectionGaps none = tab.selectionGaps(-1, -1);
    EXPECT_FALSE(none.map || none.mutation);
}

// Hand-edited lines keep blanks the game's own splitting drops: the names
// are handed on without them, and a line of blanks is as empty as none.
TEST_F(CreateTabTest, MapNamesAndIndexLinesComeWithoutTheBlanksAroundThem)
{
    folder.writeUtf8(test::configFile(u8("map_coop_ori.txt")), u8("c1m1_hotel \r\n\tc1m2 \r\n"));
    folder.writeUtf8(test::configFile(u8("mut_index.txt")), u8("mutation1 \r\n   \r\n"));
    prepare();
    tab.switchMode(5, u8("Mutations"));
    const CreateSetup first = press(0, 0);
    EXPECT_EQ(first.map, u8("c1m1_hotel"));
    EXPECT_EQ(first.mutation, u8("mutation1"));
    const CreateSetup second = press(1, 1);
    EXPECT_EQ(second.map, u8("c1m2"));
    EXPECT_EQ(second.mutation, QString());
    EXPECT_TRUE(tab.selectionGaps(1, 1).mutation);
}

// Paired files of different lengths are told once, not at every read.
TEST_F(CreateTabTest, ListsOfDifferentLengthsWarnOncePerPairOfCounts)
{
    prepare();
    folder.writeUtf8(test::configFile(u8("map_sv_ori.txt")), u8("sv_map1\r\n"));
    const MapListsRead first = tab.switchMode(2, u8("Survival"));
    ASSERT_TRUE(first.warning);
    EXPECT_TRUE(first.warning->contains(u8("map_sv_ori.txt"))) << test::str(*first.warning);
    EXPECT_FALSE(tab.switchMode(2, u8("Survival")).warning);

    // Once per pair of counts and run: counts told before are not told again
    // after the files agreed in between; new counts are.
    folder.writeUtf8(test::configFile(u8("map_sv_ori.txt")), u8("sv_map1\r\nsv_map2\r\n"));
    EXPECT_FALSE(tab.switchMode(2, u8("Survival")).warning);
    folder.writeUtf8(test::configFile(u8("map_sv_ori.txt")), u8("sv_map1\r\n"));
    EXPECT_FALSE(tab.switchMode(2, u8("Survival")).warning);
    folder.writeUtf8(test::configFile(u8("map_sv_ori.txt")), u8("a\r\nb\r\nc\r\n"));
    EXPECT_TRUE(tab.switchMode(2, u8("Survival")).warning);
}

// Maps appended elsewhere show up only when they belong to the mode shown.
TEST_F(CreateTabTest, MapsAreReadAgainOnlyForTheStemShown)
{
    prepare();
    tab.switchMode(1, u8("Versus"));
    folder.writeUtf8(test::configFile(u8("map_vs_ori.txt")), u8("vs_map1\r\nvs_map2\r\nvs_new\r\n"));
    folder.writeUtf8(test::configFile(u8("map_vs_eng.txt")), u8("Map vs 1\r\nMap vs 2\r\nNew\r\n"));
    EXPECT_FALSE(tab.reloadMaps(qs({"coop", "sv"})).changed);
    EXPECT_EQ(tab.mapTitles().size(), 2);
    EXPECT_TRUE(tab.reloadMaps(qs({"coop", "vs"})).changed);
    EXPECT_EQ(tab.mapTitles(), qs({"Map vs 1", "Map vs 2", "New"}));
    EXPECT_EQ(tab.internalMapNames().line(2), u8("vs_new"));
}

TEST_F(CreateTabTest, AnUpdateRereadsTheCatalogueAndTellsWhetherTheListChanged)
{
    prepare();
    folder.writeUtf8(test::configFile(u8("version.txt")), u8("3.1\r\n"));
    tab.loadVersionNote();
    EXPECT_EQ(tab.versionNote().text(), u8("3.1\r\n"));

    MutationsReread same = tab.reloadMutations();
    EXPECT_FALSE(same.changed);
    EXPECT_EQ(same.shownBefore, 2);
    EXPECT_EQ(same.now, 2);

    folder.writeUtf8(test::configFile(u8("mutations_eng.txt")),
                     u8("Mutation 1=Description 1\r\nMutation 2=Description 2\r\nNew=Fresh\r\n"));
    folder.writeUtf8(test::configFile(u8("mut_index.txt")), u8("mutation1\r\nmutation2\r\nnew\r\n"));
    const MutationsReread grown = tab.reloadMutations();
    EXPECT_TRUE(grown.changed);
    EXPECT_EQ(grown.shownBefore, 2);
    EXPECT_EQ(grown.now, 3);
    EXPECT_FALSE(grown.warning);
    EXPECT_EQ(tab.mutationNames().last(), u8("New"));
    EXPECT_FALSE(tab.reloadMutations().changed);

    // Both files are read before either list changes.
    folder.remove(test::configFile(u8("mutations_eng.txt")));
    folder.writeUtf8(test::configFile(u8("mut_index.txt")), u8("other\r\n"));
    EXPECT_THROW(tab.reloadMutations(), Failure);
    EXPECT_EQ(tab.mutationIndex().line(2), u8("new"));
    EXPECT_EQ(tab.mutationEntries().count(), 3);
}

TEST_F(CreateTabTest, TheModSetServesBothLanguages)
{
    state.mutationsMod = true;
    prepare();
    EXPECT_EQ(tab.mutationNames(), qs({"Mod 1"}));
    EXPECT_EQ(tab.mutationIndex().lines(), qs({"modmutation1"}));
    tab.switchMode(5, u8("Mutations"));
    const SelectionGaps gaps = tab.selectionGaps(0, 9);
    ASSERT_TRUE(gaps.mutation);
    EXPECT_TRUE(gaps.mutation->file.endsWith(u8("mut_index_mod.txt")));
}

// The version labels: the seventh line's value is the game's version, the
// sixth's the protocol's; what cannot be read reads as unknown (nothing).
struct VersionCase {
    const char *name;
    const char *file; // nullptr: no version file
    std::optional<QString> game;
    std::optional<QString> protocol;
    bool failure;
};

class GameVersionTest : public CreateTabTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(GameVersionTest, FillsTheLabelsOrSaysWhatFailed)
{
    const VersionCase &c = GetParam();
    if (c.file)
        folder.writeUtf8(u8("left4dead2/steam.inf"), u8(c.file));
    const GameVersion version = tab.readGameVersion();
    EXPECT_EQ(version.game, c.game);
    EXPECT_EQ(version.protocol, c.protocol);
    EXPECT_EQ(version.failure, c.failure ? std::optional(u8("List index out of bounds (6)"))
                                         : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameVersionTest,
    ::testing::Values(
        VersionCase{"NoFile", nullptr, std::nullopt, QString(), false},
        VersionCase{"SevenLines", "a=1\r\nb=2\r\nc=3\r\nd=4\r\ne=5\r\nProtocolVersion=2.2\r\n"
                                   "PatchVersion=2.2.4.1=x\r\n",
                    u8("2.2.4.1=x"), u8("2.2"), false},
        VersionCase{"Empty", "", QString(), QString(), false},
        VersionCase{"ThreeLines", "a=1\r\nb=2\r\nc=3\r\n", std::nullopt, std::nullopt, true}),
    test::caseName);

} // namespace
} // namespace corvane
