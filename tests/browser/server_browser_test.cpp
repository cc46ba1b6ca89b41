#include "browser_fixture.h"

#include "browser/player_list.h"
#include "browser/server_browser.h"
#include "network_access/network_loader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace corvane;
using namespace corvane::test;

namespace {

class ServerBrowserTest : public BrowserTest {
protected:
    explicit ServerBrowserTest(bool english = true) : BrowserTest(english)
    {
        busy.setInfo(fakeServerInfo("Busy <b>co-op</b>", "c1m1_hotel", 12, 16));
        half.setInfo(fakeServerInfo("Half full", "c2m1_highway", 11, 16, 2));
        locked.setInfo(fakeServerInfo("Locked", "c1m2_streets", 2, 8, 0, true));
        full.setInfo(fakeServerInfo("Full house", "c5m1_waterfront", 8, 8));
        save(QStringLiteral("Saved busy"), busy);
        save(QStringLiteral("Saved half"), half);
        list.append(QString()); // a blank line of the file: no row
        save(QStringLiteral("Saved silent"), silent);
        save(QStringLiteral("Saved locked"), locked);
        save(QStringLiteral("Saved typo"), QStringLiteral("not an address!"));
        save(QStringLiteral("Saved full"), full);
        browser.setQueryTimeout(kQuickTimeout);
    }

    bool settled()
    {
        return waitUntil([&] {
            return browser.rows().rowCount() > 0 && browser.rows().waitingCount() == 0
                && !browser.countText().contains(QStringLiteral("waiting"));
        });
    }
    const QAbstractItemModel &shown() { return *browser.table()->model(); }

    FakeA2sServer busy;
    FakeA2sServer half { FakeA2sServer::Behaviour::ChallengeThenAnswer };
    FakeA2sServer silent { FakeA2sServer::Behaviour::Silent };
    FakeA2sServer locked;
    FakeA2sServer full;
    ServerBrowser browser { list, networkTransport() };
};

TEST_F(ServerBrowserTest, FillsEveryRowAndSaysWhyOneGaveNoAnswer)
{
    browser.show();
    ASSERT_TRUE(settled());
    EXPECT_EQ(column(shown(), ServerRows::Name),
        qs({ "Busy <b>co-op</b>", "Half full", "Saved silent", "Locked", "Saved typo",
            "Full house" }));
    EXPECT_EQ(column(shown(), ServerRows::Map),
        qs({ "c1m1_hotel", "c2m1_highway", "", "c1m2_streets", "", "c5m1_waterfront" }));
    EXPECT_EQ(column(shown(), ServerRows::Players),
        qs({ "12/16", "9/16, bots: 2", "", "2/8", "", "8/8" }));
    EXPECT_EQ(column(shown(), ServerRows::Status),
        qs({ "", "", "No answer", "", "Not a server address", "Full" }));
    EXPECT_TRUE(column(shown(), ServerRows::Ping).at(0).endsWith(QStringLiteral(" ms")));
    for (int row = 0; row < shown().rowCount(); ++row) {
        const QVariant lock = shown().index(row, ServerRows::Lock).data(Qt::DecorationRole);
        EXPECT_EQ(lock.isValid(), row == 3) << row;
    }
    EXPECT_EQ(browser.countText(), QStringLiteral("Servers: 6, answered: 4"));

    // A server's name is never markup, not even in a tooltip.
    const QString tip = shown().index(0, ServerRows::Name).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;co-op&lt;/b&gt;"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Saved as: Saved busy"))) << tip.toStdString();
}

class RussianServerBrowserTest : public ServerBrowserTest {
protected:
    RussianServerBrowserTest() : ServerBrowserTest(false) { }
};

TEST_F(RussianServerBrowserTest, TextsComeFromTheFailure)
{
    browser.show();
    ASSERT_TRUE(waitUntil([&] { return browser.rows().waitingCount() == 0; }));
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Браузер серверов"));
    EXPECT_EQ(shown().headerData(ServerRows::Players, Qt::Horizontal).toString(),
        QStringLiteral("Игроки"));
    EXPECT_EQ(column(shown(), ServerRows::Status),
        qs({ "", "", "Нет ответа", "", "Это не адрес сервера", "Мест нет" }));
    EXPECT_EQ(column(shown(), ServerRows::Players).at(1), QStringLiteral("9/16, ботов: 2"));
}

TEST_F(ServerBrowserTest, SortsNumbersAsNumbersByEveryColumn)
{
    browser.show();
    ASSERT_TRUE(settled());
    // The busiest first; as text "12/16" would come before "2/8" and "9/16".
    clickHeader(browser.table(), ServerRows::Players);
    EXPECT_EQ(column(shown(), ServerRows::Name).first(4),
        qs({ "Busy <b>co-op</b>", "Half full", "Full house", "Locked" }));
    clickHeader(browser.table(), ServerRows::Players);
    EXPECT_EQ(column(shown(), ServerRows::Name).last(4),
        qs({ "Locked", "Full house", "Half full", "Busy <b>co-op</b>" }));

    // Servers without a ping come after every ping.
    clickHeader(browser.table(), ServerRows::Ping);
    std::vector<int> pings;
    for (int row = 0; row < shown().rowCount(); ++row)
        pings.push_back(browser.rows().row(browser.filter().rowAt(row)).pingMs);
    EXPECT_TRUE(std::is_sorted(pings.begin(), pings.begin() + 4));
    EXPECT_EQ(std::count(pings.begin() + 4, pings.end(), -1), 2);

    clickHeader(browser.table(), ServerRows::Name);
    EXPECT_EQ(column(shown(), ServerRows::Name),
        qs({ "Busy <b>co-op</b>", "Full house", "Half full", "Locked", "Saved silent",
            "Saved typo" }));
    clickHeader(browser.table(), ServerRows::Lock);
    clickHeader(browser.table(), ServerRows::Lock);
    EXPECT_EQ(column(shown(), ServerRows::Name).first(), QStringLiteral("Locked"));
    clickHeader(browser.table(), ServerRows::Address);
    EXPECT_EQ(column(shown(), ServerRows::Address).last(), QStringLiteral("not an address!"));
}

TEST_F(ServerBrowserTest, FilterKeepsRowsHoldingEveryWord)
{
    browser.show();
    ASSERT_TRUE(settled());
    struct Case {
        const char *typed;
        std::initializer_list<const char *> names;
    };
    const Case cases[] = {
        { "HOTEL", { "Busy <b>co-op</b>" } }, // the map, any case
        { "saved half", { "Half full" } }, // the saved name, every word
        { "c1m", { "Busy <b>co-op</b>", "Locked" } }, // part of a map
        { "address!", { "Saved typo" } }, // the address
        { "co-op c5m1", {} }, // words of different rows
        { "",
            { "Busy <b>co-op</b>", "Half full", "Saved silent", "Locked", "Saved typo",
                "Full house" } },
    };
    for (const Case &c : cases) {
        browser.filterEdit()->clear();
        QTest::keyClicks(browser.filterEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(column(shown(), ServerRows::Name), qs(c.names)) << c.typed;
    }
}

TEST_F(ServerBrowserTest, RefreshAsksEveryServerAgainAndFollowsTheList)
{
    browser.show();
    ASSERT_TRUE(settled());
    const qsizetype asked = busy.infoRequests().size();
    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(settled());
    EXPECT_GT(busy.infoRequests().size(), asked);

    // An entry added while the window is open is asked alone.
    FakeA2sServer added;
    added.setInfo(fakeServerInfo("Added later", "c3m1_plankcountry", 1, 4));
    const qsizetype busyAsked = busy.infoRequests().size();
    save(QStringLiteral("New"), added);
    ASSERT_TRUE(waitUntil(
        [&] { return column(shown(), ServerRows::Name).contains(QStringLiteral("Added later")); }));
    EXPECT_EQ(busy.infoRequests().size(), busyAsked);
    EXPECT_EQ(browser.rows().rowCount(), 7);
}

TEST_F(ServerBrowserTest, ButtonsFollowTheChosenRowAndPlayersAreListed)
{
    busy.setPlayers({ { 0, QStringLiteral("Zoya"), 21, 3725.0f }, { 0, QString(), 0, 40.0f },
        { 0, QStringLiteral("Kestrel"), 35, 125.0f } });
    busy.setSplit({ .partSize = 40 });
    browser.show();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(browser.joinButton()->isEnabled());

    browser.selectListRow(1);
    EXPECT_TRUE(browser.joinButton()->isEnabled());
    EXPECT_FALSE(browser.waitButton()->isEnabled());
    PlayerList *players = browser.players();
    ASSERT_TRUE(waitUntil([&] { return players->statusText() == QStringLiteral("Players: 3"); }));
    EXPECT_EQ(players->headingText(), QStringLiteral("Players on Busy <b>co-op</b>"));
    const QAbstractItemModel &table = *players->table()->model();
    EXPECT_EQ(column(table, 0), qs({ "Kestrel", "Zoya", "(no name)" }));
    EXPECT_EQ(column(table, 1), qs({ "35", "21", "0" }));
    EXPECT_EQ(column(table, 2), qs({ "2:05", "1:02:05", "40 s" }));

    browser.selectListRow(7);
    EXPECT_TRUE(browser.waitButton()->isEnabled());
    browser.selectListRow(4);
    ASSERT_TRUE(waitUntil([&] { return players->statusText() == QStringLiteral("No answer"); }));
    EXPECT_TRUE(browser.joinButton()->isEnabled());
    EXPECT_FALSE(browser.waitButton()->isEnabled());
}

TEST_F(ServerBrowserTest, JoinAndWaitAreAskedForTheChosenEntry)
{
    QList<int> joined;
    QList<int> waited;
    QObject::connect(&browser, &ServerBrowser::joinRequested, [&](int row) { joined.append(row); });
    QObject::connect(&browser, &ServerBrowser::waitRequested, [&](int row) { waited.append(row); });
    browser.show();
    ASSERT_TRUE(settled());
    clickHeader(browser.table(), ServerRows::Players);

    browser.selectListRow(2);
    const QRect cell = browser.table()->visualRect(browser.table()->currentIndex());
    // The first click of a double-click is a click of its own.
    QTest::mouseClick(browser.table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(browser.table()->viewport(), Qt::LeftButton, {}, cell.center());
    browser.selectListRow(5);
    QTest::keyClick(browser.table(), Qt::Key_Return);
    browser.selectListRow(7);
    QTest::mouseClick(browser.joinButton(), Qt::LeftButton);
    QTest::mouseClick(browser.waitButton(), Qt::LeftButton);
    EXPECT_EQ(joined, QList<int>({ 2, 5, 7 }));
    EXPECT_EQ(waited, QList<int>({ 7 }));
}

// From the keyboard, the Internet tab's key comes right after the search buttons.
TEST_F(ServerBrowserTest, TheKeyFollowsTheSearchButtonsFromTheKeyboard)
{
    BrowserSettings settings;
    settings.masterServer = QStringLiteral("no address"); // nothing is asked
    browser.setSettings(settings);
    browser.show();
    browser.showTab(BrowserTab::Internet);
    ASSERT_FALSE(browser.stopButton()->isEnabled()); // passed over
    browser.refreshButton()->setFocus();
    QTest::keyClick(browser.refreshButton(), Qt::Key_Tab);
    EXPECT_EQ(browser.focusWidget(), browser.keyEdit());
}

} // namespace
