#include "launcher_fixture.h"

#include "campaigns/addon_campaigns_window.h"
#include "demo_addons.h"
#include "support/http_test_server.h"

#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// The demo folder's campaign, added through the settings tab's button, can
// be started from the create tab in each of its modes; the mode shown while
// it was added lists it at once, its selected map kept.
TEST_F(LauncherTest, DemoCampaignAddedFromTheSettingsTabStartsInEachOfItsModes)
{
    demo::writeDemoAddons(folder.path());
    start();
    form->show();
    form->ComboBox2->setCurrentIndex(1);
    form->PageControl1->setCurrentWidget(form->TabSheet3);
    EXPECT_EQ(form->addonCampaignsButton->text(), qs("Addon campaigns..."));
    QTest::mouseClick(form->addonCampaignsButton, Qt::LeftButton);
    AddonCampaignsWindow *window = form->addonCampaigns();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), qs("Addon campaigns"));
    ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    const QList<QTreeWidgetItem *> rows = window->campaignTree->findItems(
        qs("missions/lighthouse_run.txt"), Qt::MatchExactly | Qt::MatchRecursive, 1);
    ASSERT_EQ(rows.size(), 1);
    window->campaignTree->setCurrentItem(rows.first());
    QTest::mouseClick(window->addButton, Qt::LeftButton);
    ASSERT_EQ(desktop.errors().size(), 0u);

    EXPECT_EQ(items(form->ComboBox2),
        (QStringList { qs("Map coop 1"), qs("Map coop 2"), qs("Lighthouse Run - The Pier"),
            qs("Lighthouse Run - The Cliffs"), qs("Lighthouse Run - The Lighthouse") }));
    EXPECT_EQ(form->ComboBox2->currentIndex(), 1);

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
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    for (const ModeStart &mode : starts) {
        SCOPED_TRACE(mode.piece);
        pick(form->ComboBox5, mode.modeIndex);
        form->ComboBox2->setCurrentIndex(2); // the first map after the two of the small catalogue
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        ASSERT_FALSE(desktop.started.empty());
        EXPECT_TRUE(desktop.started.back().parameters.startsWith(
            qs(" +map ") + qs(mode.map) + qs(mode.piece) + qs(" +port")))
            << desktop.started.back().parameters.toStdString();
    }
    EXPECT_EQ(desktop.started.size(), std::size(starts));
}

TEST_F(LauncherTest, AddonCampaignsButtonIsRelabelledAndOpensOneWindow)
{
    folder.makeRussian();
    start();
    EXPECT_EQ(form->addonCampaignsButton->text(), qs("Кампании из аддонов..."));
    form->openAddonCampaigns();
    AddonCampaignsWindow *window = form->addonCampaigns();
    ASSERT_TRUE(waitUntil([&] { return !window->scanning(); }));
    EXPECT_EQ(window->windowTitle(), qs("Кампании из аддонов"));
    form->openAddonCampaigns();
    EXPECT_EQ(form->addonCampaigns(), window);
    EXPECT_FALSE(window->scanning()); // only brought to the front
}
