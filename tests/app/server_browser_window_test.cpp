/*
 * Tests the server browser that opens from the launcher's connect tab, together with the grid
 * beside it. The fixture saves two fake servers into server.txt before any launcher exists.
 * startWith builds the launcher against a given desktop, opens the connect tab so that the browser
 * host exists, and then shortens its timings. openBrowser opens the window as a player would and
 * waits until both rows have answered. ServerTransferWindowTest adds a third server and a Steam
 * folder layout for the import and export tests.
 */
#include "support/launcher_fixture.h"
#include "support/starting_desktop.h"

#include "app/server_status_panel.h"
#include "browser/browser_host.h"
#include "browser/player_list.h"
#include "browser/server_browser.h"
#include "browser/slot_wait_window.h"
#include "common/base_folder.h"
#include "support/fake_a2s_server.h"
#include "support/system_texts.h"
#include "support/test_text.h"
#include "support/wait.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;

namespace {

class ServerBrowserWindowTest : public LauncherTest {
protected:
    // The first server answers plainly. The second copies the same info but is full at 8 of 8 with
    // two players, which gives the wait button and the players window something to show. They are
    // saved in this order, so the grid and the list hold them as rows 1 and 2.
    ServerBrowserWindowTest()
    {
        FakeServerInfo info;
        info.name = "First live";
        first.setInfo(info);
        info.name = "Second live";
        info.players = 8;
        info.maxPlayers = 8;
        second.setInfo(info);
        second.setPlayers({ { 0, QStringLiteral("Zoya"), 12, 90.0f },
            { 0, QStringLiteral("Mirra"), 30, 10.0f } });
        folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
            QStringLiteral("First=%1\r\nSecond=%2\r\n").arg(address(first), address(second)));
    }
    static QString address(const FakeA2sServer &server)
    {
        return QString::fromLatin1(server.address());
    }

    // The launcher lives in the fixture, so a test may reset it and call this again with a fresh
    // desktop.
    void startWith(Desktop &desktop)
    {
        launcher = std::make_unique<Launcher>(desktop);
        form = &launcher->mainWindow();
        // The browser behind the grid comes with the connect tab.
        openTab(form, "TabSheet2");
        // The timings are set only after the connect tab is open, because host() dereferences the
        // browser host without a check. A 200 ms query timeout and a 50 ms slot poll keep the
        // waits below short, while the 30 s limit keeps a wait from ending on its own during a
        // test.
        host().setTimings({ .queryTimeout = 200ms,
            .slot = { .poll = 50ms, .limit = 30s, .queryTimeout = 200ms } });
    }
    // Valid only after startWith, because the host comes with the connect tab.
    BrowserHost &host() { return *form->browserHost(); }
    QTableView *grid() const { return child<QTableView>(form, "ValueListEditor1"); }
    QPushButton *connectButton() const { return child<QPushButton>(form, "Button4"); }

    // Opens the browser from the status panel, as the player does, and waits
    // for every row.
    ServerBrowser &openBrowser()
    {
        form->show();
        openTab(form, "TabSheet2");
        QTest::mouseClick(form->serverStatus()->browserButton(), Qt::LeftButton);
        ServerBrowser *browser = host().browser();
        EXPECT_TRUE(browser && browser->isVisible());
        EXPECT_TRUE(waitUntil([&] {
            // Two rows with none still waiting means both fake servers have answered or timed out,
            // so the tests that follow read settled rows.
            return browser->rows().rowCount() == 2 && browser->rows().waitingCount() == 0;
        }));
        return *browser;
    }

    // Opens the grid's context menu on a grid row (0: below the last row).
    QMenu &gridMenu(int row)
    {
        QTableView *grid = this->grid();
        // Menu rows count from 1, while the model counts from 0. gridMenu(2) therefore aims at the
        // centre of model row 1, column 1, which is the second server. Row 0 picks a point 5
        // pixels above the bottom of the viewport, below the last of the rows.
        const QPoint at = row > 0 ? grid->visualRect(grid->model()->index(row - 1, 1)).center()
                                  : QPoint(10, grid->viewport()->height() - 5);
        // The signal is emitted directly rather than sent as a real click, so the selection does
        // not move; the menu test relies on this when it checks that selectedRow stays 0.
        Q_EMIT grid->customContextMenuRequested(at);
        return *host().gridMenu();
    }

    FakeA2sServer first;
    // The second server asks for a challenge before it answers, so every query to it takes the
    // longer path.
    FakeA2sServer second { FakeA2sServer::Behaviour::ChallengeThenAnswer };
};

// The browser connects through the connect button's own path: the same
// password field, start options and game, so the game gets the same words.
TEST_F(ServerBrowserWindowTest, JoinFromTheBrowserStartsTheGameAsTheConnectButtonDoes)
{
    // The game is copied in so that the starting desktop really runs it; recordedArguments then
    // reads back what it was given.
    QFile::copy(QStringLiteral(CORVANE_STAND_IN_GAME), folder.file(QStringLiteral("left4dead2.exe")));
    StartingDesktop realDesktop(folder.folder());
    startWith(realDesktop);
    child<QLineEdit>(form, "Edit6")->setText(QStringLiteral("secret"));
    openTab(form, "TabSheet3");
    child<QCheckBox>(form, "CheckBox1")->setChecked(true);
    child<QCheckBox>(form, "CheckBox7")->setChecked(true);
    child<QLineEdit>(form, "Edit5")->setText(QStringLiteral("-high"));
    ServerBrowser &browser = openBrowser();

    // List rows count from the title row as selectedRow does, so list row 2 is the second server,
    // and it is grid index 1.
    ASSERT_TRUE(browser.selectListRow(2));
    QTest::mouseClick(browser.joinButton(), Qt::LeftButton);
    const QStringList fromBrowser = recordedArguments(folder);
    // The recorded file is removed so that the connect button's run is read on its own and not
    // mixed with the browser's.
    folder.remove(QStringLiteral("game_arguments.txt"));
    EXPECT_EQ(form->servers().selectedRow(), 2);
    EXPECT_EQ(grid()->currentIndex().row(), 1);

    QTest::mouseClick(connectButton(), Qt::LeftButton);
    const QStringList fromConnectButton = recordedArguments(folder);
    // The password comes first, then -console, the address, the lobby option and the typed options
    // last; the connect button must give exactly this list.
    EXPECT_EQ(fromBrowser,
        QStringList({ QStringLiteral("+password"), QStringLiteral("secret"),
            QStringLiteral("-console"), QStringLiteral("+connect"), address(second),
            QStringLiteral("+sv_allow_lobby_connect_only"), QStringLiteral("0"),
            QStringLiteral("-high") }));
    EXPECT_EQ(fromBrowser, fromConnectButton);
    ASSERT_EQ(realDesktop.started.size(), 2u);
    EXPECT_EQ(realDesktop.started[0].program, realDesktop.started[1].program);
    EXPECT_EQ(realDesktop.started[0].parameters, realDesktop.started[1].parameters);
}

// Chosen in the browser means chosen: a typed address does not send the game
// elsewhere, nor does a saved name that reads like the grid's title.
TEST_F(ServerBrowserWindowTest, TheBrowserJoinsTheChosenEntryWhateverElseIsTyped)
{
    // The second entry's name, "Server name:", reads like the grid's title, yet selecting list row
    // 2 must still join it by position.
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
        QStringLiteral("First=%1\r\nServer name:=%2\r\n").arg(address(first), address(second)));
    startWith(desktop);
    auto *typedAddress = child<QLineEdit>(form, "Edit7");
    typedAddress->setText(QStringLiteral("127.0.0.99"));
    ServerBrowser &browser = openBrowser();
    browser.selectListRow(2);
    // Enter in the table joins just as the join button does.
    QTest::keyClick(browser.table(), Qt::Key_Enter);
    ASSERT_EQ(desktop.started.size(), 1u);
    // Only the chosen address reaches the game; the address typed into Edit7 is ignored and left
    // in its field, and the tab does not change.
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +connect %1 ").arg(address(second)));
    EXPECT_EQ(typedAddress->text(), QStringLiteral("127.0.0.99"));
    EXPECT_EQ(child<QTabWidget>(form, "PageControl1")->currentWidget(), child(form, "TabSheet2"));
}

// The connect button's checks come with its path: a saved address that would
// add a command is refused in the same box, and nothing starts.
TEST_F(ServerBrowserWindowTest, ASavedAddressTheConnectButtonRefusesIsRefusedFromTheBrowser)
{
    // The first saved address carries an extra console command after a space, so the connect
    // button's check must refuse it.
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
        QStringLiteral("Bad=127.0.0.1:27015 +exec evil.cfg\r\nSecond=%1\r\n").arg(address(second)));
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    browser.selectListRow(1);
    QTest::mouseClick(browser.joinButton(), Qt::LeftButton);
    EXPECT_TRUE(desktop.started.empty());
    const QStringList fromBrowser = desktop.messageTexts();
    ASSERT_EQ(fromBrowser.size(), 1);
    EXPECT_TRUE(fromBrowser[0].contains(QStringLiteral("\"127.0.0.1:27015 +exec evil.cfg\"")))
        << str(fromBrowser[0]);

    // The messages are cleared so that the button's box is compared with the browser's alone.
    desktop.messages.clear();
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    EXPECT_EQ(desktop.messageTexts(), fromBrowser);
}

TEST_F(ServerBrowserWindowTest, AutomaticExitAfterABrowserJoinClosesEveryWindow)
{
    // close=1 makes the launcher close after a successful join.
    folder.writeUtf8(
        QStringLiteral("launcher_config/config.ini"), QStringLiteral("[config]\r\nclose=1\r\n"));
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    browser.selectListRow(1);
    QTest::mouseClick(browser.joinButton(), Qt::LeftButton);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(browser.isVisible());
}

TEST_F(ServerBrowserWindowTest, GridMenuCopiesTheAddressAndShowsPlayersOfTheRowUnderTheMouse)
{
    // The Russian setting lets the menu texts be checked in that language.
    folder.makeRussian();
    startWith(desktop);
    form->show();
    QMenu &menu = gridMenu(2);
    EXPECT_TRUE(menu.isVisible());
    // menuRow counts from the title row as well, while the connect button's target stays at 0
    // because the menu moved no selection.
    EXPECT_EQ(host().menuRow(), 2);
    EXPECT_EQ(host().copyAction()->text(), QStringLiteral("Копировать адрес"));
    EXPECT_EQ(host().playersAction()->text(), QStringLiteral("Игроки…"));
    EXPECT_EQ(host().browserAction()->text(), QStringLiteral("Браузер серверов…"));
    // The connect button's target stays where it was.
    EXPECT_EQ(form->servers().selectedRow(), 0);

    host().copyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address(second));

    host().playersAction()->trigger();
    PlayersWindow *players = host().playersWindow();
    ASSERT_TRUE(players && players->isVisible());
    ASSERT_TRUE(
        waitUntil([&] { return players->list()->statusText() == QStringLiteral("Игроков: 2"); }));
    EXPECT_EQ(players->list()->headingText(), QStringLiteral("Игроки на сервере Second"));
    // Mirra was given second but is listed first, so the players list is ordered rather than kept
    // in the order the server sent.
    EXPECT_EQ(
        players->list()->table()->model()->index(0, 0).data().toString(), QStringLiteral("Mirra"));

    menu.hide();
    // Below the last row no server is meant, so copy and players are disabled while the browser
    // entry still works.
    gridMenu(0);
    EXPECT_EQ(host().menuRow(), 0);
    EXPECT_FALSE(host().copyAction()->isEnabled());
    EXPECT_FALSE(host().playersAction()->isEnabled());
    host().browserAction()->trigger();
    ASSERT_TRUE(host().browser() && host().browser()->isVisible());
    EXPECT_EQ(host().browser()->windowTitle(), QStringLiteral("Браузер серверов"));
}

// As in most lists on Windows, a right click with the mouse itself selects the
// row under it before its menu opens: Connect and the status panel follow it.
TEST_F(ServerBrowserWindowTest, ARightClickSelectsTheRowUnderTheMouse)
{
    startWith(desktop);
    form->show();
    openTab(form, "TabSheet2");
    QTableView *grid = this->grid();
    const int before = form->servers().selectedRow();
    const QPoint second = grid->visualRect(grid->model()->index(1, 1)).center();
    // A real press and release on the viewport is used here, unlike gridMenu, because the
    // selection change under test comes from the mouse itself.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, second);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, second);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_NE(form->servers().selectedRow(), before);
    // Grid index 1 is the second server, so selectedRow, counted from the title row, becomes 2.
    EXPECT_EQ(form->servers().selectedRow(), 2); // counted from the title row
}

TEST_F(ServerBrowserWindowTest, WaitingForASlotJoinsWhenOneFreesAndStopsWhenTheLauncherCloses)
{
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    browser.selectListRow(2);
    ASSERT_TRUE(browser.waitButton()->isEnabled());
    QTest::mouseClick(browser.waitButton(), Qt::LeftButton);
    SlotWaitWindow *wait = host().slotWait();
    ASSERT_TRUE(wait && wait->isVisible() && wait->isWaiting());
    EXPECT_EQ(wait->serverText(), QStringLiteral("Second live"));
    // The status line first has to show the server as full before the server is freed, so the join
    // below comes from a later poll.
    ASSERT_TRUE(waitUntil([&] { return wait->statusText().startsWith(QStringLiteral("Full")); }));
    EXPECT_TRUE(desktop.started.empty());

    second.setFull(false);
    ASSERT_TRUE(waitUntil([&] { return !desktop.started.empty(); }));
    EXPECT_EQ(desktop.started[0].parameters, QStringLiteral(" +connect %1 ").arg(address(second)));
    EXPECT_EQ(form->servers().selectedRow(), 2);
    EXPECT_FALSE(wait->isVisible());

    // The refresh lets the browser see the server as full again and turn the wait button back on.
    second.setFull(true);
    QTest::mouseClick(browser.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return browser.rows().waitingCount() == 0 && browser.waitButton()->isEnabled(); }));
    QTest::mouseClick(browser.waitButton(), Qt::LeftButton);
    ASSERT_TRUE(wait->isWaiting());
    // Closing the main window must end the wait and hide both windows.
    form->close();
    EXPECT_FALSE(wait->isWaiting());
    EXPECT_FALSE(wait->isVisible());
    EXPECT_FALSE(browser.isVisible());
    const qsizetype asked = second.infoRequests().size();
    second.setFull(false);
    // 300 ms spans six 50 ms polls, so any poll still running after the close would show up as new
    // info requests or as a second start.
    QTest::qWait(300);
    EXPECT_EQ(second.infoRequests().size(), asked);
    EXPECT_EQ(desktop.started.size(), 1u);
}

TEST_F(ServerBrowserWindowTest, WaitedServerThatLeftTheListIsNotJoined)
{
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    browser.selectListRow(2);
    QTest::mouseClick(browser.waitButton(), Qt::LeftButton);
    // Rewriting this cell takes the waited address out of the list before a slot frees, so the
    // freed slot must bring a message and no start.
    form->servers().setCell(1, 2, QStringLiteral("127.0.0.91:27015"));
    second.setFull(false);
    ASSERT_TRUE(waitUntil([&] { return !desktop.messages.empty(); }));
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_EQ(desktop.messages[0].text,
        QStringLiteral("A slot is free, but %1 is no longer in the list.").arg(address(second)));
}

} // namespace

namespace {

class ServerTransferWindowTest : public ServerBrowserWindowTest {
protected:
    // The game folder inside a Steam folder, as Steam lays it out, with one
    // user's server browser history.
    QString laySteamFolder(const QByteArray &history)
    {
        // The game folder sits under steamapps/common with one user's server history under
        // userdata, and setting it as the game folder is what makes the import look there.
        const QString game = QStringLiteral("Steam/steamapps/common/Left 4 Dead 2");
        folder.makeDir(game);
        const QString file = QStringLiteral("Steam/userdata/4242/7/remote/serverbrowser_hist.vdf");
        folder.write(file, history);
        setGameFolder(folder.file(game));
        return folder.file(file);
    }
    void choose(const QString &file)
    {
        desktop.onChooseFile = [file](const FileRequest &) { return file; };
    }

    FakeA2sServer third;
};

TEST_F(ServerTransferWindowTest, ImportOffersSteamsFileSavesTheListAndTheBrowserAsksTheNewServer)
{
    FakeServerInfo info;
    info.name = "Third live";
    third.setInfo(info);
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    // The Favorites hold one new server and one whose address is already listed, while History
    // holds an address carrying a semicolon; the expected counts are 1 added, 1 already in the
    // list and 1 refused.
    const QString history = laySteamFolder(QStringLiteral(
        "\"Filters\"\n{\n\t\"Favorites\"\n\t{\n"
        "\t\t\"1\" { \"name\" \"Third\" \"address\" \"%1\" \"appid\" \"550\" }\n"
        "\t\t\"2\" { \"name\" \"First again\" \"address\" \"%2\" \"appid\" \"550\" }\n"
        "\t}\n\t\"History\"\n\t{\n"
        "\t\t\"1\" { \"name\" \"Bad\" \"address\" \"evil;quit\" }\n\t}\n}\n")
                                               .arg(address(third), address(first))
                                               .toUtf8());
    // The chooser accepts whatever file it is offered first, so the test also checks what was
    // offered.
    desktop.onChooseFile = [](const FileRequest &request) { return request.start; };

    // The first import action offers Steam's history file, shown with native separators.
    browser.importMenu()->actions().at(0)->trigger();
    ASSERT_EQ(desktop.fileRequests.size(), 1u);
    EXPECT_EQ(desktop.fileRequests[0].start, nativePath(history));
    EXPECT_EQ(desktop.fileRequests[0].choice, FileChoice::Open);
    EXPECT_EQ(str(folder.read(QStringLiteral("launcher_config/server.txt"))),
        str(QStringLiteral("First=%1\r\nSecond=%2\r\nThird=%3\r\n")
                .arg(address(first), address(second), address(third))
                .toUtf8()));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(str(desktop.messages[0].text),
        "Servers added: 1. Already in the list: 1. Refused (not one plain server address): 1."
        "\n\nRefused: \"evil;quit\"");
    // The grid now shows three servers, and the browser asks the new one until its live name
    // appears.
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    ASSERT_TRUE(waitUntil([&] {
        return browser.rows().rowCount() == 3
            && browser.rows().row(2).shownName() == QStringLiteral("Third live");
    }));
}

// A server.txt missing at start is an empty list: an import is saved, the
// file made by that save. One that is there but was never read is not
// offered servers at all: servers the player has not seen would be lost.
TEST_F(ServerTransferWindowTest, ImportSavesAListMissingAtStartAndLeavesAnUnreadOneAlone)
{
    // A server.txt missing at start brings one error box but leaves an empty list that may still
    // be saved.
    folder.remove(QStringLiteral("launcher_config/server.txt"));
    startWith(desktop);
    ASSERT_EQ(desktop.errors().size(), 1u);
    folder.write(QStringLiteral("friends.txt"), "Friend=127.0.0.8:27015\r\n");
    choose(folder.file(QStringLiteral("friends.txt")));
    form->show();
    host().openBrowser();
    // The second import action reads a file the player chooses.
    host().browser()->importMenu()->actions().at(1)->trigger();
    EXPECT_EQ(strs(form->servers().entries()), strs(qs({ "Friend=127.0.0.8:27015" })));
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")),
        QByteArray("Friend=127.0.0.8:27015\r\n"));
    // The launcher is reset so that the second start reads the folder anew.
    launcher.reset();

    folder.remove(QStringLiteral("launcher_config/server.txt"));
    desktop.messages.clear();
    desktop.fileRequests.clear();
    startWith(desktop);
    // Back after the start-up missed it, say from a shared folder.
    folder.write(QStringLiteral("launcher_config/server.txt"), "Unseen=127.0.0.19:27015\r\n");
    form->show();
    host().openBrowser();
    host().browser()->importMenu()->actions().at(1)->trigger();
    // No chooser is shown at all: the import stops before asking, and a warning joins the start-up
    // error as the second message.
    EXPECT_TRUE(desktop.fileRequests.empty());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Warning);
    EXPECT_TRUE(desktop.messages.back().text.startsWith(
        QStringLiteral("The server list cannot be saved while the file")))
        << str(desktop.messages.back().text);
    // Neither the list nor the file changes, so the unseen entry survives.
    EXPECT_TRUE(form->servers().entries().isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/server.txt")),
        QByteArray("Unseen=127.0.0.19:27015\r\n"));
}

TEST_F(ServerTransferWindowTest, ExportWritesTheWholeListOrTheSelection)
{
    startWith(desktop);
    ServerBrowser &browser = openBrowser();
    choose(folder.file(QStringLiteral("all.txt")));
    // The first export action writes the whole list and asks through a save chooser.
    browser.exportMenu()->actions().at(0)->trigger();
    EXPECT_EQ(desktop.fileRequests.back().choice, FileChoice::Save);
    EXPECT_EQ(str(folder.read(QStringLiteral("all.txt"))),
        str(QStringLiteral("First=%1\r\nSecond=%2\r\n")
                .arg(address(first), address(second))
                .toUtf8()));

    browser.selectListRow(2);
    choose(folder.file(QStringLiteral("chosen.txt")));
    // The second export action writes only the selected row, here the second server.
    browser.exportMenu()->actions().at(1)->trigger();
    EXPECT_EQ(str(folder.read(QStringLiteral("chosen.txt"))),
        str(QStringLiteral("Second=%1\r\n").arg(address(second)).toUtf8()));

    // Cancelling the chooser writes nothing.
    desktop.onChooseFile = nullptr;
    browser.exportMenu()->actions().at(0)->trigger();
    EXPECT_EQ(desktop.messages.size(), 2u);
}

} // namespace
