/*
 * Tests the addon campaigns window opened from the launcher form's settings tab. The demo addons
 * are written into the game folder, the window scans them, and adding a campaign extends the
 * create tab's map list while keeping its selection. Each of the campaign's modes then starts its
 * own map. The second test checks the button and window texts in Russian, and that opening twice
 * only brings back the same window.
 */
#include "support/launcher_fixture.h"

#include "campaigns/addon_campaigns_window.h"
#include "demo_addons.h"
#include "support/test_text.h"
#include "support/wait.h"

#include <QComboBox>
#include <QPushButton>

using namespace corvane;
using namespace corvane::test;

// The demo folder's campaign, added through the settings tab's button, can
// be started from the create tab in each of its modes; the mode shown while
// it was added lists it at once, its selected map kept.
TEST_F(LauncherTest, DemoCampaignAddedFromTheSettingsTabStartsInEachOfItsModes)
{
    demo::writeDemoAddons(folder.path());
    start();
    form->show();
    auto *maps = child<QComboBox>(form, "ComboBox2");
    // The second map is chosen before adding, so the check after adding can show the selection
    // survives.
    maps->setCurrentIndex(1);
    openTab(form, "TabSheet3");
    auto *campaignsButton = child<QPushButton>(form, "addonCampaignsButton");
    EXPECT_EQ(campaignsButton->text(), q(u"Addon campaigns..."));
    click(campaignsButton);
    AddonCampaignsWindow *window = form->addonCampaigns();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), q(u"Addon campaigns"));
    // Rows exist only once the scan has finished.
    ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    const QList<QTreeWidgetItem *> rows = window->campaignTree->findItems(
        q(u"missions/lighthouse_run.txt"), Qt::MatchExactly | Qt::MatchRecursive, 1);
    ASSERT_EQ(rows.size(), 1);
    window->campaignTree->setCurrentItem(rows.first());
    click(window->addButton);
    ASSERT_EQ(desktop.errors().size(), 0u);

    EXPECT_EQ(items(maps),
        (QStringList { q(u"Map coop 1"), q(u"Map coop 2"), q(u"Lighthouse Run - The Pier"),
            q(u"Lighthouse Run - The Cliffs"), q(u"Lighthouse Run - The Lighthouse") }));
    EXPECT_EQ(maps->currentIndex(), 1);

    struct ModeStart {
        int modeIndex; // in the English mode list
        const char *map;
        const char *piece;
    };
    const ModeStart starts[] = {
        { 0, "corvane_lighthouse_1", " +mp_gamemode coop" },
        { 1, "corvane_lighthouse_1", " +mp_gamemode versus" },
        { 2, "corvane_lighthouse_3", " +mp_gamemode survival" },
        { 3, "corvane_lighthouse_2", " +mp_gamemode scavenge" },
        { 4, "corvane_lighthouse_1", " +mp_gamemode realism" },
    };
    for (const ModeStart &mode : starts) {
        SCOPED_TRACE(mode.piece);
        pick(child<QComboBox>(form, "ComboBox5"), mode.modeIndex);
        // The same row starts a different map per mode, for example lighthouse_3 in survival and
        // lighthouse_2 in scavenge, so each mode keeps its own map list for the campaign.
        maps->setCurrentIndex(2); // the first map after the two of the small catalogue
        clickOnTab(child(form, "TabSheet1"), child(form, "Button1"));
        ASSERT_FALSE(desktop.started.empty());
        EXPECT_TRUE(desktop.started.back().parameters.startsWith(
            QString::fromUtf8(" +map %1%2 +port")
                .arg(QString::fromUtf8(mode.map), QString::fromUtf8(mode.piece))))
            << desktop.started.back().parameters.toStdString();
    }
    // One start per mode and no others.
    EXPECT_EQ(desktop.started.size(), std::size(starts));
}

TEST_F(LauncherTest, AddonCampaignsButtonIsInTheInterfaceLanguageAndOpensOneWindow)
{
    folder.makeRussian();
    start();
    openTab(form, "TabSheet3");
    EXPECT_EQ(child<QPushButton>(form, "addonCampaignsButton")->text(),
              q(u"Кампании из аддонов..."));
    form->openAddonCampaigns();
    AddonCampaignsWindow *window = form->addonCampaigns();
    ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    EXPECT_EQ(window->windowTitle(), q(u"Кампании из аддонов"));
    // A second open returns the same window without starting another scan.
    form->openAddonCampaigns();
    EXPECT_EQ(form->addonCampaigns(), window);
    EXPECT_FALSE(window->scanning()); // only brought to the front
}
