// Writes pictures of every tab and dialog, in Russian and in English, for
// checking the layout and for the user guide:  screenshots OUTPUT_DIR
// With "boxes" after the folder it pictures the launcher's own message and
// question boxes instead, as the real desktop shows them: screenshots OUTPUT_DIR boxes
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/widget_desktop.h"
#include "forms/window_setup.h"
#include "maps/add_map_dialog.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "app/server_status_panel.h"
#include "browser/browser_host.h"
#include "common/server_address.h"
#include "browser/player_list.h"
#include "browser/server_browser.h"
#include "browser/slot_wait_window.h"
#include "query/lan_search.h"
#include "query/master_server.h"
#include "support/fake_master_server.h"
#include "campaigns/addon_campaigns_window.h"
#include "setups/setups_window.h"
#include "network_access/network_loader.h"
#include "demo_addons.h"
#include "support/fake_a2s_server.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/recording_desktop.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <vector>

using namespace corvane;

namespace {

void save(QWidget *window, const QString &path)
{
    window->grab().save(path);
    QTextStream(stdout) << path << '\n';
}

void shoot(const QString &out, bool russian)
{
    test::GameFolder folder;
    folder.copyDeliveredConfig();
    folder.copyDemoGame();
    if (russian)
        folder.makeRussian();
    test::FakeA2sServer gameServer;
    test::FakeServerInfo info;
    info.name = "Corvane demo server";
    info.map = "c1m1_hotel";
    info.players = 4;
    info.bots = 1;
    info.password = true;
    gameServer.setInfo(info);
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"),
                     QStringLiteral("Corvane demo server=%1\r\nFriends' server=127.0.0.7:27016\r\n")
                         .arg(QString::fromLatin1(gameServer.address())));
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    const QString suffix = russian ? QStringLiteral("ru") : QStringLiteral("en");
    const QStringList tabs = {QStringLiteral("create"), QStringLiteral("connect"),
                              QStringLiteral("settings")};
    auto *pages = test::child<QTabWidget>(&main, "PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        if (pages->currentWidget() == test::child(&main, "TabSheet2"))
            test::waitUntil([&] { return main.serverStatus()->showsLock(); }, 3000);
        save(&main, QStringLiteral("%1/main-%2-%3.png").arg(out, tabs.at(i), suffix));
    }
    QWidget *dialogs[] = {&launcher.addMapDialog(), &launcher.addServerDialog(),
                          &launcher.editServerDialog()};
    const QStringList names = {QStringLiteral("add-map"), QStringLiteral("add-server"),
                               QStringLiteral("edit-server")};
    for (int i = 0; i < 3; ++i) {
        showModeless(dialogs[i]);
        save(dialogs[i], QStringLiteral("%1/%2-%3.png").arg(out, names.at(i), suffix));
        dialogs[i]->hide();
    }
    // The demo's addons, the survival map already added, the campaign picked
    // as a player would before Add.
    demo::writeDemoAddons(folder.path());
    main.openAddonCampaigns();
    AddonCampaignsWindow *campaigns = main.addonCampaigns();
    test::waitUntil([&] { return !campaigns->scanning(); }, 5000);
    const auto pick = [&](const char *missionFile) {
        const QList<QTreeWidgetItem *> rows = campaigns->campaignTree->findItems(
            QString::fromUtf8(missionFile), Qt::MatchExactly | Qt::MatchRecursive, 1);
        if (!rows.isEmpty())
            campaigns->campaignTree->setCurrentItem(rows.first());
    };
    pick("missions/harbor_stand.txt");
    campaigns->addSelectedCampaign();
    pick("missions/lighthouse_run.txt");
    save(campaigns, QStringLiteral("%1/addon-campaigns-%2.png").arg(out, suffix));
    campaigns->hide();
    for (const auto &message : desktop.messages)
        QTextStream(stdout) << "message: " << message.text << '\n';
}

// The real boxes, for a game folder of the caller's.
class FolderDesktop : public WidgetDesktop {
public:
    explicit FolderDesktop(QString folder) : folder_(std::move(folder)) {}
    QString launcherFolder() const override { return folder_; }

private:
    QString folder_;
};

// Saves every message box as it comes up, as <name>-<n>.png, then closes it
// with Escape (OK, or Cancel in a question).
class BoxGrabber : public QObject {
public:
    BoxGrabber(QString out) : out_(std::move(out))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (box != seen_) {
                seen_ = box; // one more tick, so that it is laid out and painted
                return;
            }
            save(box, QStringLiteral("%1/%2-%3.png").arg(out_, name).arg(++count_));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        timer_.start(100);
    }

    QString name;

private:
    QString out_;
    QTimer timer_;
    QPointer<QMessageBox> seen_;
    int count_ = 0;
};

void shootBoxes(const QString &out, bool russian)
{
    const QString language = russian ? QStringLiteral("ru") : QStringLiteral("en");
    test::GameFolder folder;
    folder.copyDeliveredConfig();
    folder.copyDemoGame();
    if (russian)
        folder.makeRussian();
    test::HttpTestServer server;
    folder.writeUtf8(QStringLiteral("launcher_config/config.ini"),
                     QStringLiteral("[config]\r\nupdate_url=%1\r\n").arg(server.baseUrl().toString()));
    FolderDesktop desktop(folder.folder());
    BoxGrabber grabber(out);
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();

    // A mode whose two map files have different numbers of lines.
    folder.writeUtf8(QStringLiteral("launcher_config/map_vs_ori.txt"), QStringLiteral("c5m1_waterfront\r\n"));
    grabber.name = QStringLiteral("line-counts-") + language;
    test::pick(test::child<QComboBox>(&main, "ComboBox5"), 1);

    // A download that is refused, then an update whose list is shorter.
    const char *files[] = {"/mutations.txt", "/mutations_eng.txt", "/mut_index.txt", "/version.txt",
                           "/mut_index_mod.txt", "/mutations_mod.txt"};
    for (const char *file : files)
        server.setAnswer(file, test::HttpAnswer::ok("one=The only mutation left\r\n"));
    server.setAnswer("/version.txt", test::HttpAnswer::ok("3.0\r\n"));
    server.setAnswer("/mut_index.txt", test::HttpAnswer::ok(""));
    grabber.name = QStringLiteral("update-refused-") + language;
    main.Label16Click();
    test::waitUntil([&] { return !main.runningUpdate(); }, 10000);
    test::waitUntil([] { return !QApplication::activeModalWidget(); }, 5000);
    server.setAnswer("/mut_index.txt", test::HttpAnswer::ok("mutation1\r\n"));
    grabber.name = QStringLiteral("mutations-removed-") + language;
    main.Label16Click();
    test::waitUntil([&] { return !main.runningUpdate(); }, 10000);
    test::waitUntil([] { return !QApplication::activeModalWidget(); }, 5000);

    // A save at close that fails: its error box, then the question.
    folder.remove(QStringLiteral("launcher_config/config.ini"));
    folder.makeDir(QStringLiteral("launcher_config/config.ini"));
    grabber.name = QStringLiteral("close-failed-") + language;
    main.close();

    // One value the file cannot hold: the rest is saved, and the box names its key.
    folder.remove(QStringLiteral("launcher_config/config.ini"));
    test::openTab(&main, "TabSheet3");
    test::child<QLineEdit>(&main, "Edit5")->setText(QString(2048, u'x'));
    grabber.name = QStringLiteral("close-value-left-out-") + language;
    main.close();

    // A server list the start-up could not read: Clear changes nothing and says why.
    folder.remove(QStringLiteral("launcher_config/server.txt"));
    folder.makeDir(QStringLiteral("launcher_config/server.txt"));
    grabber.name = QStringLiteral("server-list-unread-") + language;
    Launcher unread(desktop);
    unread.mainWindow().show();
    unread.mainWindow().Button3Click();
}

// The server browser, the players window, the wait for a slot and the
// grid's context menu over a few loopback servers.
void shootBrowser(const QString &out, bool russian)
{
    using namespace std::chrono_literals;
    test::GameFolder folder;
    folder.copyDeliveredConfig();
    folder.copyDemoGame();
    if (russian)
        folder.makeRussian();
    std::vector<std::unique_ptr<test::FakeA2sServer>> servers;
    const test::FakeServerInfo infos[] = {
        test::fakeServerInfo("Corvane demo server", "c1m1_hotel", 4, 8, 1, false),
        test::fakeServerInfo("Corvane full server", "c2m1_highway", 8, 8, 0, false),
        test::fakeServerInfo("Friday versus night", "c5m1_waterfront", 6, 8, 0, true),
        test::fakeServerInfo("Realism marathon", "c3m1_plankcountry", 2, 4, 0, false),
    };
    QString list;
    const char *saved[] = {"Corvane demo server", "Full server", "Friday versus", "Realism"};
    for (int i = 0; i < 4; ++i) {
        servers.push_back(std::make_unique<test::FakeA2sServer>());
        servers.back()->setInfo(infos[i]);
        list += QStringLiteral("%1=%2\r\n").arg(QString::fromUtf8(saved[i]),
                                                QString::fromLatin1(servers.back()->address()));
    }
    servers.front()->setPlayers({{0, QStringLiteral("Zoya"), 21, 3725.0f},
                                 {0, QStringLiteral("\u041F\u0451\u0442\u0440"), 17, 1830.0f},
                                 {0, QStringLiteral("Kestrel"), 9, 412.0f},
                                 {0, QString(), 0, 3900.0f}});
    test::FakeA2sServer silent(test::FakeA2sServer::Behaviour::Silent);
    list += QStringLiteral("Silent server=%1\r\nOld history server=not an address\r\n")
                .arg(QString::fromLatin1(silent.address()));
    folder.writeUtf8(QStringLiteral("launcher_config/server.txt"), list);
    // The Internet and LAN tabs ask stand-ins on loopback.
    test::FakeMasterServer master;
    QStringList found;
    for (const auto &server : servers)
        found.append(QString::fromLatin1(server->address()));
    master.setServers(found);
    QByteArray config = folder.read(QStringLiteral("launcher_config/config.ini"));
    config += QStringLiteral("\r\n[browser]\r\nmaster_server=%1\r\nlan_address=127.0.0.1\r\n"
                             "lan_ports=%2,%3\r\n")
                  .arg(master.address())
                  .arg(servers.at(0)->port())
                  .arg(servers.at(2)->port())
                  .toLatin1();
    folder.write(QStringLiteral("launcher_config/config.ini"), config);

    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    test::openTab(&main, "TabSheet2");
    BrowserHost &host = *main.browserHost();
    host.setTimings({.queryTimeout = 300ms, .slot = {}});
    const QString suffix = russian ? QStringLiteral("ru") : QStringLiteral("en");

    test::waitUntil([&] { return !main.serverStatus()->detailsText().isEmpty(); }, 3000);
    // The connect tab with the grid's context menu open on the first row.
    QTableView *grid = test::child<QTableView>(&main, "ValueListEditor1");
    const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
    Q_EMIT grid->customContextMenuRequested(at);
    QMenu *menu = host.gridMenu();
    QPixmap withMenu = main.grab();
    {
        QPainter painter(&withMenu);
        painter.drawPixmap(grid->viewport()->mapTo(&main, at), menu->grab());
    }
    withMenu.save(QStringLiteral("%1/grid-menu-%2.png").arg(out, suffix));
    QTextStream(stdout) << out << "/grid-menu-" << suffix << ".png\n";
    menu->hide();

    host.openBrowser();
    ServerBrowser &browser = *host.browser();
    test::waitUntil([&] { return browser.rows().waitingCount() == 0; }, 5000);
    browser.selectListRow(1);
    test::waitUntil([&] { return !browser.players()->isAsking() && browser.players()->table()->model()->rowCount() > 0; }, 3000);
    QCoreApplication::processEvents();
    save(&browser, QStringLiteral("%1/browser-%2.png").arg(out, suffix));

    browser.lanSearch().setListening(300ms);
    const struct {
        BrowserTab tab;
        const char *name;
    } tabs[] = { { BrowserTab::Internet, "internet" }, { BrowserTab::Lan, "lan" },
        { BrowserTab::History, "history" } };
    // Two servers played on, the latest first.
    main.history().record(*parseServerAddress(found.at(2)), QString());
    main.history().record(*parseServerAddress(found.at(0)), QString());
    for (const auto &shown : tabs) {
        browser.showTab(shown.tab);
        test::waitUntil([&] {
            const ServerRows &rows = browser.rowsOf(shown.tab);
            return rows.rowCount() > 0 && rows.waitingCount() == 0 && !browser.masterSource().isActive()
                && !browser.lanSearch().isActive();
        }, 5000);
        // The count follows the rows in batches.
        test::waitUntil([] { return false; }, 100);
        save(&browser, QStringLiteral("%1/browser-%2-%3.png").arg(out, QLatin1String(shown.name), suffix));
    }
    browser.showTab(BrowserTab::Saved);

    host.openPlayers(1);
    test::waitUntil([&] { return host.playersWindow()->list()->table()->model()->rowCount() > 0; }, 3000);
    save(host.playersWindow(), QStringLiteral("%1/players-%2.png").arg(out, suffix));
    host.playersWindow()->hide();

    host.waitForSlot(2);
    SlotWaitWindow *wait = host.slotWait();
    test::waitUntil([&] { return wait->statusText() != QStringLiteral("Asking…") && wait->statusText() != QString::fromUtf8("Опрос…"); }, 3000);
    save(wait, QStringLiteral("%1/slot-wait-%2.png").arg(out, suffix));
    wait->cancel();
    browser.hide();
}

} // namespace

// The create tab's setups menu open, and the setups window with two saved.
void shootSetups(const QString &out, bool russian)
{
    test::GameFolder folder;
    folder.copyDeliveredConfig();
    folder.copyDemoGame();
    if (russian)
        folder.makeRussian();
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    const QString suffix = russian ? QStringLiteral("ru") : QStringLiteral("en");

    main.openSetups();
    SetupsWindow *window = main.setupsWindow();
    auto *modes = test::child<QComboBox>(&main, "ComboBox5");
    test::pick(modes, 1);
    test::child<QLineEdit>(&main, "Edit2")->setText(QStringLiteral("8"));
    window->nameField->setText(russian ? QStringLiteral("Вечер сражений") : QStringLiteral("Versus night"));
    window->saveButton->click();
    test::pick(modes, 5);
    window->nameField->setText(russian ? QStringLiteral("Последний на Земле") : QStringLiteral("Last Man on Earth"));
    window->rememberPassword->setChecked(true);
    window->saveButton->click();
    window->setupList->setCurrentRow(0);
    save(window, QStringLiteral("%1/setups-%2.png").arg(out, suffix));
    window->hide();

    QMenu *menu = main.setupsMenu();
    Q_EMIT menu->aboutToShow();
    menu->adjustSize();
    QToolButton *button = main.setupsButton();
    QPixmap withMenu = main.grab();
    {
        QPainter painter(&withMenu);
        const QPoint corner = button->mapTo(&main, QPoint(button->width(), button->height()));
        painter.drawPixmap(QPoint(corner.x() - menu->width(), corner.y() - menu->height() - button->height()),
                           menu->grab());
    }
    withMenu.save(QStringLiteral("%1/setups-menu-%2.png").arg(out, suffix));
    QTextStream(stdout) << out << "/setups-menu-" << suffix << ".png\n";
    for (const auto &message : desktop.messages)
        QTextStream(stdout) << "message: " << message.text << '\n';
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The module the build made, as a launcher beside it would load it.
    useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    installInterfaceStyle();
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."))
                            .absolutePath();
    QDir().mkpath(out);
    const bool boxes = argc > 2 && QByteArray(argv[2]) == "boxes";
    for (const bool russian : {true, false}) {
        if (boxes)
            shootBoxes(out, russian);
        else
            shoot(out, russian);
    }
    if (!boxes)
        for (const bool russian : {true, false}) {
            shootBrowser(out, russian);
            shootSetups(out, russian);
        }
    return 0;
}
