#include "campaigns/campaign_entries.h"

#include "support/qt_printers.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using corvane::test::u8;

MissionDescription mission(const char *title, const char *map, const char *chapter)
{
    MissionDescription mission;
    mission.displayTitle = u8(title);
    mission.setChapters(CampaignMode::Coop, { Chapter { u8(map), u8(chapter) } });
    return mission;
}

struct NameCase {
    const char *name;
    const char *missionTitle;
    const char *addonTitle;
    const char *chapter;
    const char *written;
};

// A "#token" is a key into the game's own language files, not a name.
const NameCase kNames[] = {
    { "MissionTitle", "Lighthouse Run", "Lighthouse addon", "The Pier",
        "Lighthouse Run - The Pier" },
    { "TokenTitleTakesAddonTitle", "#L4D360UI_Title", "Lighthouse addon", "The Pier",
        "Lighthouse addon - The Pier" },
    { "NoTitleTakesPackageName", "", " ", "The Pier", "lighthouse_pkg - The Pier" },
    { "TokenChapterTakesMap", "Lighthouse Run", "", "#L4D360UI_Chapter1", "Lighthouse Run - lh_1" },
    { "EmptyChapterTakesMap", "Lighthouse Run", "", "", "Lighthouse Run - lh_1" },
    { "BlanksAroundNamesGo", "  Lighthouse Run ", "", "\tThe Pier ", "Lighthouse Run - The Pier" },
    { "CyrillicKept", "Маяк", "", "Причал", "Маяк - Причал" },
};

TEST(CampaignEntries, ShownNameIsTitleDashChapterWithFallbacks)
{
    for (const NameCase &c : kNames) {
        SCOPED_TRACE(c.name);
        const CampaignEntries entries = campaignEntries(
            mission(c.missionTitle, "lh_1", c.chapter), u8(c.addonTitle), u8("lighthouse_pkg"));
        ASSERT_EQ(entries.entries(CampaignMode::Coop).size(), 1);
        EXPECT_EQ(entries.entries(CampaignMode::Coop)[0].displayName, u8(c.written));
        EXPECT_TRUE(entries.entries(CampaignMode::Coop)[0].refusal.isEmpty());
    }
}

// 128 characters of map name, and a shown name of 256 with "Run - ".
const std::string kLongMap(128, 'm');
const std::string kTooLongMap(129, 'm');
const std::string kLongChapter(250, 'c');
const std::string kTooLongChapter(251, 'c');

struct RefusalCase {
    const char *name;
    const char *title;
    const char *map;
    const char *chapter;
    bool refused;
};

const RefusalCase kRefusals[] = {
    { "PlainMap", "Run", "lh_1.v2-final", "Pier", false },
    { "MapWithBlank", "Run", "lh 1", "Pier", true },
    { "MapWithCommand", "Run", "lh_1;quit", "Pier", true },
    { "MapLikeAnOption", "Run", "-novid", "Pier", true },
    { "MapLikeAConsoleCommand", "Run", "+exec", "Pier", true },
    { "ChapterWithLineBreak", "Run", "lh_1", "Two\nlines", true },
    { "ChapterWithTab", "Run", "lh_1", "Tab\tinside", true },
    { "TitleWithLineBreak", "Light\r\nhouse", "lh_1", "Pier", true },
    { "TitleWithLineSeparator", "Light\u2028house", "lh_1", "Pier", true },
    { "LongestMap", "Run", kLongMap.data(), "Pier", false },
    { "MapTooLong", "Run", kTooLongMap.data(), "Pier", true },
    { "LongestName", "Run", "lh_1", kLongChapter.data(), false },
    { "NameTooLong", "Run", "lh_1", kTooLongChapter.data(), true },
};

TEST(CampaignEntries, MapsMustBePlainAndNamesOneLine)
{
    for (const RefusalCase &c : kRefusals) {
        SCOPED_TRACE(c.name);
        const CampaignEntries entries
            = campaignEntries(mission(c.title, c.map, c.chapter), QString(), u8("pkg"));
        ASSERT_EQ(entries.entries(CampaignMode::Coop).size(), 1);
        EXPECT_EQ(!entries.entries(CampaignMode::Coop)[0].refusal.isEmpty(), c.refused)
            << entries.entries(CampaignMode::Coop)[0].refusal.toStdString();
    }
}

TEST(CampaignEntries, RealismPlaysTheCoopChaptersAndMapsAreListedOnce)
{
    MissionDescription description;
    description.displayTitle = u8("Run");
    description.setChapters(CampaignMode::Coop,
        { Chapter { u8("lh_1"), u8("Pier") }, Chapter { u8("lh_2"), u8("Cliffs") } });
    description.setChapters(CampaignMode::Survival, { Chapter { u8("lh_3"), u8("Light") } });
    description.setChapters(CampaignMode::Scavenge, { Chapter { u8("lh_2"), u8("Cliffs") } });
    const CampaignEntries entries = campaignEntries(description, QString(), u8("pkg"));
    EXPECT_EQ(entries.supportedModes(),
        (QList<CampaignMode> { CampaignMode::Coop, CampaignMode::Survival, CampaignMode::Realism,
            CampaignMode::Scavenge }));
    EXPECT_EQ(entries.entries(CampaignMode::Realism), entries.entries(CampaignMode::Coop));
    QStringList maps;
    for (const CatalogueEntry &entry : entries.distinctMaps())
        maps.append(entry.map);
    EXPECT_EQ(maps, (QStringList { u8("lh_1"), u8("lh_2"), u8("lh_3") }));
}

TEST(CampaignEntries, VisibleTextShowsControlCharacters)
{
    EXPECT_EQ(visibleText(u"a\nb\r\tc\x01"), u8("a\\nb\\r\\tc\\x01"));
    EXPECT_EQ(visibleText(u"Маяк - Причал"), u8("Маяк - Причал"));
}

} // namespace
} // namespace corvane
