#include "support/launcher_fixture.h"

#include "app/server_status_panel.h"
#include "browser/browser_host.h"
#include "servers/play_history.h"
#include "browser/server_browser.h"
#include "forms/link_label.h"
#include "query/lan_search.h"
#include "query/master_server.h"
#include "query/web_api_source.h"
#include "support/fake_a2s_server.h"
#include "support/fake_master_server.h"
#include "support/http_test_server.h"
#include "support/wait.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

constexpr char kKey[] = "0123456789ABCDEF0123456789ABCDEF";

QString address(const FakeA2sServer &server)
{
    return QString::fromLatin1(server.address());
}

// The launcher over loopback stand-ins of every source: a legacy master and
// a Web API listing the game servers, which answer on their ports of
// 127.0.0.1, where the LAN search sends its "broadcast".
class ServerFinderTest : public LauncherTest {
protected:
    ServerFinderTest()
    {
        coop.setInfo(fakeServerInfo("Coop night", "c1m1_hotel", 3, 8));
        FakeServerInfo versus = fakeServerInfo("Versus all day", "c5m1_waterfront", 8, 8);
        versus.extraDataFlags = ServerInfo::kHasKeywords;
        versus.keywords = "versus,secure";
        full.setInfo(versus);
        master.setServers({ address(coop), address(full) });
        folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), QString());
        writeConfig(QString());
    }

    void writeConfig(const QString &extra)
    {
        folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
            QStringLiteral("[config]\r\n[browser]\r\nmaster_server=%1\r\nweb_api=%2\r\n"
                           "lan_address=127.0.0.1\r\nlan_ports=%3,%4\r\nmax_queries=8\r\n")
                    .arg(master.address(), api.baseUrl().toString())
                    .arg(coop.port())
                    .arg(full.port())
                + extra);
    }

    void start()
    {
        LauncherTest::start();
        // The browser behind the grid comes with the connect tab.
        openTab(form, "TabSheet2");
        form->browserHost()->setTimings({ .queryTimeout = 300ms,
            .slot = { .poll = 50ms, .limit = 30s, .queryTimeout = 300ms } });
    }

    ServerBrowser &openBrowser()
    {
        form->show();
        openTab(form, "TabSheet2");
        QTest::mouseClick(form->serverStatus()->browserButton(), Qt::LeftButton);
        ServerBrowser *browser = form->browserHost()->browser();
        EXPECT_TRUE(browser && browser->isVisible());
        // Rows come as servers answer: the test waits for them, never for
        // the search to end.
        browser->lanSearch().setListening(60s);
        return *browser;
    }

    // A click on a tab, as the player picks it.
    static void clickTab(ServerBrowser &browser, BrowserTab tab)
    {
        QTabBar *bar = browser.tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(int(tab)).center());
        EXPECT_EQ(browser.currentTab(), tab);
    }

    static QStringList shownAddresses(ServerBrowser &browser, BrowserTab tab)
    {
        QStringList shown;
        const QAbstractItemModel *model = browser.tableOf(tab)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            shown.append(model->index(row, ServerRows::Address).data().toString());
        return shown;
    }

    static bool allAnswered(ServerBrowser &browser, BrowserTab tab, int count)
    {
        return waitUntil([&] {
            return browser.rowsOf(tab).rowCount() == count
                && browser.rowsOf(tab).answeredCount() == count;
        });
    }

    // Picks the row of an address on the current tab.
    static void pick(ServerBrowser &browser, const QString &where)
    {
        QTableView *table = browser.tableOf(browser.currentTab());
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, ServerRows::Name);
            if (table->model()->index(row, ServerRows::Address).data().toString() == where) {
                table->setCurrentIndex(index);
                return;
            }
        }
        ADD_FAILURE() << "no row of " << where.toStdString();
    }

    QString configText() const
    {
        return QString::fromUtf8(folder.read(QStringLiteral("launcher_config/config.ini")));
    }

    FakeA2sServer coop;
    FakeA2sServer full { FakeA2sServer::Behaviour::ChallengeThenAnswer };
    FakeMasterServer master;
    HttpTestServer api;
};

// Without a key the Internet tab walks the master's list; joining a server
// found there starts the game as the connect button does and puts it first
// in the history, where the History tab shows it at once.
TEST_F(ServerFinderTest, InternetTabListsTheMastersServersAndAJoinGoesIntoTheHistory)
{
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), (QStringList { address(coop), address(full) }));
    ASSERT_TRUE(waitUntil([&] { return !browser.masterSource().isActive(); }));
    EXPECT_TRUE(browser.sourceText().contains(QStringLiteral("2"))) << browser.sourceText().toStdString();
    EXPECT_TRUE(master.requests().first().contains("\\appid\\550"));

    pick(browser, address(coop));
    QTest::mouseClick(browser.joinButton(), Qt::LeftButton);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +connect %1 ").arg(address(coop)));
    EXPECT_TRUE(folder.read(QStringLiteral("launcher_config/server.txt")).isEmpty());
    const QString history = QString::fromUtf8(folder.read(QStringLiteral("launcher_config/history.txt")));
    EXPECT_TRUE(history.contains(address(coop) + QStringLiteral(" Coop night"))) << history.toStdString();

    clickTab(browser, BrowserTab::History);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::History, 1));
    EXPECT_FALSE(browser.tableOf(BrowserTab::History)->isColumnHidden(ServerRows::Played));
    EXPECT_FALSE(browser.tableOf(BrowserTab::History)->model()->index(0, ServerRows::Played)
                     .data().toString().isEmpty());

    // The connect button records what it joins too.
    child<QLineEdit>(form, "Edit7")->setText(address(full));
    QTest::mouseClick(child(form, "Button4"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return browser.rowsOf(BrowserTab::History).rowCount() == 2; }));
    EXPECT_EQ(form->history().entries().front().address.text(), address(full));
}

TEST_F(ServerFinderTest, LanTabFindsTheServersOnTheBroadcastAddress)
{
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Lan);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Lan, 2));
    QStringList found = shownAddresses(browser, BrowserTab::Lan);
    found.sort();
    QStringList expected { address(coop), address(full) };
    expected.sort();
    EXPECT_EQ(found, expected);
}

// The key is typed into a masked field, kept in config.ini for the owner's
// eyes only, and sent to the configured API host alone; the list comes from
// the API then, and the key shows nowhere.
TEST_F(ServerFinderTest, WithAKeyTheWebApiGivesTheListAndTheKeyStaysSecret)
{
    const QUrl listUrl = serverListUrl(api.baseUrl(), QString::fromLatin1(kKey), "\\appid\\550",
        ServerSource::kMaxServers);
    const QByteArray path = listUrl.path(QUrl::FullyEncoded).toUtf8() + '?' + listUrl.query(QUrl::FullyEncoded).toUtf8();
    api.setAnswer(path,
        HttpAnswer::ok(R"({"response":{"servers":[{"addr":")" + address(full).toUtf8()
            + R"(","gameport":27015,"appid":550}]}})"));
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(waitUntil([&] { return !browser.masterSource().isActive(); }));

    EXPECT_EQ(browser.keyEdit()->echoMode(), QLineEdit::Password);
    browser.keyEdit()->setFocus();
    QTest::keyClicks(browser.keyEdit(), QString::fromLatin1(kKey));
    QTest::keyClick(browser.keyEdit(), Qt::Key_Return);
#ifdef Q_OS_WIN
    // Sealed for this Windows account.
    EXPECT_TRUE(configText().contains(QStringLiteral("web_api_key=dpapi:")));
    EXPECT_FALSE(configText().contains(QLatin1String(kKey)));
#else
    EXPECT_TRUE(configText().contains(QStringLiteral("web_api_key=%1").arg(QLatin1String(kKey))));
#endif
#ifdef Q_OS_LINUX
    const QFile::Permissions rights
        = QFile::permissions(folder.file(QStringLiteral("launcher_config/config.ini")));
    EXPECT_TRUE(rights.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(rights & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                     | QFile::WriteOther | QFile::ExeOther));
#endif

    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 1));
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), QStringList { address(full) });
    ASSERT_EQ(api.requests().size(), 1);
    EXPECT_EQ(api.requests().first().path, path);
    ASSERT_TRUE(waitUntil([&] { return !browser.webApiSource().isActive(); }));
    EXPECT_FALSE(browser.sourceText().contains(QLatin1String(kKey)));
    EXPECT_TRUE(browser.keyEdit()->toolTip().isEmpty());

    // A failure says why, without the key.
    api.setAnswer(path, HttpAnswer::error(403, "Forbidden"));
    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return browser.sourceText().contains(QStringLiteral("403")); }));
    EXPECT_FALSE(browser.sourceText().contains(QLatin1String(kKey)));

    // Neither does an answer that is no list.
    api.setAnswer(path, HttpAnswer::ok(R"({"response":{"servers":[{"addr":)"));
    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !browser.webApiSource().isActive(); }));
    EXPECT_TRUE(browser.sourceText().contains(QStringLiteral("Not JSON"))) << browser.sourceText().toStdString();
    EXPECT_FALSE(browser.sourceText().contains(QLatin1String(kKey)));
    EXPECT_EQ(browser.rowsOf(BrowserTab::Internet).rowCount(), 0);

    QTest::mouseClick(browser.keyHelp(), Qt::LeftButton);
    EXPECT_EQ(desktop.openedUrls, QStringList { QStringLiteral("https://steamcommunity.com/dev/apikey") });
}

// A master that never stops is cut at the limit, the window answering all
// along, and says so; Stop ends a walk at once.
TEST_F(ServerFinderTest, AnEndlessMasterIsCutAndStopEndsAWalk)
{
    master.setBehaviour(FakeMasterServer::Behaviour::Endless);
    start();
    ServerBrowser &browser = openBrowser();
    browser.masterSource().setMaxServers(600);
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(waitUntil([&] { return !browser.masterSource().isActive(); }, 20000));
    EXPECT_EQ(browser.rowsOf(BrowserTab::Internet).rowCount(), 600);
    EXPECT_TRUE(browser.sourceText().contains(QStringLiteral("600"))) << browser.sourceText().toStdString();
    EXPECT_TRUE(browser.stopButton()->isEnabled()); // the servers are still being asked
    QTest::mouseClick(browser.stopButton(), Qt::LeftButton);
    EXPECT_FALSE(browser.rowsOf(BrowserTab::Internet).query().isActive());
    EXPECT_FALSE(browser.stopButton()->isEnabled());

    master.setBehaviour(FakeMasterServer::Behaviour::Silent);
    browser.masterSource().setBatchTimeout(100ms);
    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    EXPECT_TRUE(browser.stopButton()->isEnabled());
    QTest::mouseClick(browser.stopButton(), Qt::LeftButton);
    EXPECT_FALSE(browser.masterSource().isActive());
    EXPECT_EQ(browser.rowsOf(BrowserTab::Internet).rowCount(), 0);
}

TEST_F(ServerFinderTest, ASilentMasterIsSaidSo)
{
    master.setBehaviour(FakeMasterServer::Behaviour::Silent);
    start();
    ServerBrowser &browser = openBrowser();
    browser.masterSource().setBatchTimeout(100ms);
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(waitUntil([&] { return !browser.masterSource().isActive(); }));
    // In the language the launcher picked for the folder and the system.
    EXPECT_TRUE(browser.sourceText().contains(QStringLiteral("не отвечает"))
        || browser.sourceText().contains(QStringLiteral("does not answer")))
        << browser.sourceText().toStdString();
}

// Filters and sort orders outlive the window and the launcher, and apply to
// every tab.
TEST_F(ServerFinderTest, FilterAndSortAreKeptInConfig)
{
    start();
    {
        ServerBrowser &browser = openBrowser();
        clickTab(browser, BrowserTab::Internet);
        ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
        QTest::mouseClick(browser.notFullBox(), Qt::LeftButton);
        EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), QStringList { address(coop) });
        browser.filterEdit()->setText(QStringLiteral("night"));
        QHeaderView *header = browser.tableOf(BrowserTab::Internet)->horizontalHeader();
        header->setSortIndicator(ServerRows::Players, Qt::DescendingOrder);
        browser.close();
    }
    form->close();
    const QString config = configText();
    EXPECT_TRUE(config.contains(QStringLiteral("filter=night"))) << config.toStdString();
    EXPECT_TRUE(config.contains(QStringLiteral("filter_not_full=1")));
    EXPECT_TRUE(config.contains(QStringLiteral("sort_internet=%1 d").arg(int(ServerRows::Players))))
        << config.toStdString();

    launcher.reset();
    start();
    ServerBrowser &browser = openBrowser();
    EXPECT_TRUE(browser.notFullBox()->isChecked());
    EXPECT_EQ(browser.filterEdit()->text(), QStringLiteral("night"));
    EXPECT_EQ(browser.tableOf(BrowserTab::Internet)->horizontalHeader()->sortIndicatorSection(),
        int(ServerRows::Players));
    EXPECT_EQ(browser.tableOf(BrowserTab::Internet)->horizontalHeader()->sortIndicatorOrder(),
        Qt::DescendingOrder);
}

// Rows that have not answered are held back while a condition is set;
// a mode is read from the server's tags.
TEST_F(ServerFinderTest, ConditionsApplyToAnsweredRows)
{
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
    browser.modeBox()->setCurrentIndex(browser.modeBox()->findData(QStringLiteral("versus")));
    // The coop server sends no tags: it passes.
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet).size(), 2);
    browser.modeBox()->setCurrentIndex(browser.modeBox()->findData(QStringLiteral("coop")));
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), QStringList { address(coop) });
    browser.modeBox()->setCurrentIndex(0);
    QTest::mouseClick(browser.notEmptyBox(), Qt::LeftButton);
    QTest::mouseClick(browser.noPasswordBox(), Qt::LeftButton);
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet).size(), 2);
    EXPECT_TRUE(browser.countText().isEmpty() == false);
}

// The map, VAC and dedicated conditions go to the master with the rest of the
// filter, and the rows a source sends anyway are held to them too: here the
// master ignores the filter, and the listen server without VAC on another map
// is hidden by each of them alone. They outlive the launcher.
TEST_F(ServerFinderTest, MapVacAndDedicatedReachTheMasterAndHideTheRowsThatFailThem)
{
    FakeServerInfo listen = fakeServerInfo("Friends at home", "c5m1_waterfront", 2, 4);
    listen.serverType = 'l';
    listen.vac = false;
    full.setInfo(listen);
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
    const QStringList both { address(coop), address(full) };
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), both);

    for (QCheckBox *box : { browser.secureBox(), browser.dedicatedBox() }) {
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), QStringList { address(coop) })
            << box->text().toStdString();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), both);
    }
    browser.mapEdit()->setFocus();
    QTest::keyClicks(browser.mapEdit(), QStringLiteral("C1M1_hotel\\secure\\0"));
    EXPECT_EQ(browser.mapEdit()->text(), QStringLiteral("C1M1_hotelsecure0")); // no backslash gets in
    browser.mapEdit()->clear();
    QTest::keyClicks(browser.mapEdit(), QStringLiteral("C1M1_hotel"));
    EXPECT_EQ(shownAddresses(browser, BrowserTab::Internet), QStringList { address(coop) });

    // Enter searches again, asking the master for the map.
    QTest::mouseClick(browser.secureBox(), Qt::LeftButton);
    QTest::mouseClick(browser.dedicatedBox(), Qt::LeftButton);
    const int asked = int(master.requests().size());
    QTest::keyClick(browser.mapEdit(), Qt::Key_Return);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
    ASSERT_GT(master.requests().size(), asked);
    EXPECT_TRUE(master.requests().at(asked).contains(
        QByteArray("\\appid\\550\\map\\C1M1_hotel\\secure\\1\\dedicated\\1\0", 47)))
        << master.requests().at(asked).toStdString();
    // The view hears of answers in batches.
    EXPECT_TRUE(waitUntil([&] {
        return shownAddresses(browser, BrowserTab::Internet) == QStringList { address(coop) };
    })) << shownAddresses(browser, BrowserTab::Internet).join(u' ').toStdString();
    // The saved list is held to them as well.
    EXPECT_EQ(browser.filterOf(BrowserTab::Saved).conditions(), browser.settings().conditions);

    browser.close();
    form->close();
    const QString config = configText();
    for (const char *line : { "filter_map=C1M1_hotel", "filter_secure=1", "filter_dedicated=1" })
        EXPECT_TRUE(config.contains(QLatin1String(line))) << line << "\n" << config.toStdString();

    launcher.reset();
    start();
    ServerBrowser &again = openBrowser();
    EXPECT_EQ(again.mapEdit()->text(), QStringLiteral("C1M1_hotel"));
    EXPECT_TRUE(again.secureBox()->isChecked());
    EXPECT_TRUE(again.dedicatedBox()->isChecked());
    EXPECT_EQ(sourceFilter(again.settings().conditions),
        QByteArray("\\appid\\550\\map\\C1M1_hotel\\secure\\1\\dedicated\\1"));
}

// A found server goes into the saved list as the add-server dialog would put it.
TEST_F(ServerFinderTest, AFoundServerIsSavedOnce)
{
    start();
    ServerBrowser &browser = openBrowser();
    clickTab(browser, BrowserTab::Internet);
    ASSERT_TRUE(allAnswered(browser, BrowserTab::Internet, 2));
    pick(browser, address(coop));
    QTest::mouseClick(browser.saveButton(), Qt::LeftButton);
    EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("launcher_config/server.txt"))),
        QStringLiteral("Coop night=%1\r\n").arg(address(coop)));
    QTest::mouseClick(browser.saveButton(), Qt::LeftButton);
    EXPECT_EQ(form->servers().count(), 1);
    ASSERT_EQ(desktop.messages.size(), 1u);
}

} // namespace
