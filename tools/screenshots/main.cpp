// Writes pictures of every tab and dialog, in Russian and in English, for
// checking the layout and for the user guide, over the demo that scripts/run
// starts: a demo game folder laid out by scripts/demo, with its loopback
// stand-ins running (scripts/screenshots does both):
//   screenshots OUTPUT_DIR DEMO_FOLDER
// The folder is copied before each set of pictures, since the launcher writes
// to its folder. With "boxes" in place of the folder it pictures the
// launcher's own message and question boxes instead, as the real desktop
// shows them, in a crafted folder of its own: screenshots OUTPUT_DIR boxes
// It ends with 1 when a window never showed what its picture is for.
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
#include "campaigns/addon_campaigns_window.h"
#include "setups/setups_window.h"
#include "network_access/network_loader.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/recording_desktop.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <exception>

using namespace corvane;

namespace {

// The demo's servers, as scripts/demo starts them and its server list names
// them, in the list's order.
const QString kDemoServer = QStringLiteral("127.0.0.1:27015");
const QString kFriendsServer = QStringLiteral("127.0.0.1:27019");
constexpr int kDemoRow = 1; // grid rows count from 1
constexpr int kFullRow = 2;

int missed = 0;

// A picture taken without what it is for is still saved, to look at, but
// the run fails.
bool need(bool shown, const char *what)
{
    if (!shown) {
        QTextStream(stderr) << "screenshots: " << what << '\n';
        ++missed;
    }
    return shown;
}

void save(QWidget *window, const QString &path)
{
    window->grab().save(path);
    QTextStream(stdout) << path << '\n';
}

QString suffixOf(bool russian)
{
    return russian ? QStringLiteral("ru") : QStringLiteral("en");
}

// A copy of the demo folder, made the launcher's folder; Russian when the
// game's Russian folder is there, as in a Russian installation.
void copyDemo(const test::GameFolder &folder, const QString &demo, bool russian)
{
    test::copyTree(demo, folder.path());
    if (russian)
        folder.makeRussian();
}

void printMessages(const test::RecordingDesktop &desktop)
{
    for (const auto &message : desktop.messages)
        QTextStream(stdout) << "message: " << message.text << '\n';
}

void shoot(const QString &out, const QString &demo, bool russian)
{
    test::GameFolder folder;
    copyDemo(folder, demo, russian);
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    const QString suffix = suffixOf(russian);
    const QStringList tabs = {QStringLiteral("create"), QStringLiteral("connect"),
                              QStringLiteral("settings")};
    auto *pages = test::child<QTabWidget>(&main, "PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        if (pages->currentWidget() == test::child(&main, "TabSheet2"))
            need(test::waitUntil([&] { return !main.serverStatus()->detailsText().isEmpty(); }, 5000),
                 "the status panel never showed the demo server");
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
    main.openAddonCampaigns();
    AddonCampaignsWindow *campaigns = main.addonCampaigns();
    need(test::waitUntil([&] { return !campaigns->scanning(); }, 5000), "the addon scan never ended");
    const auto pick = [&](const char *missionFile) {
        const QList<QTreeWidgetItem *> rows = campaigns->campaignTree->findItems(
            QString::fromUtf8(missionFile), Qt::MatchExactly | Qt::MatchRecursive, 1);
        if (need(!rows.isEmpty(), "a demo addon's campaign is not listed"))
            campaigns->campaignTree->setCurrentItem(rows.first());
    };
    pick("missions/harbor_stand.txt");
    campaigns->addSelectedCampaign();
    pick("missions/lighthouse_run.txt");
    save(campaigns, QStringLiteral("%1/addon-campaigns-%2.png").arg(out, suffix));
    campaigns->hide();
    printMessages(desktop);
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
    const QString language = suffixOf(russian);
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

// Every server of the tab has answered or given up, and the count under the
// table, which follows the rows in batches, says so.
bool settled(ServerBrowser &browser, BrowserTab tab, int servers)
{
    const ServerRows &rows = browser.rowsOf(tab);
    const QString count = ServerBrowser::tr("Серверов: %n", nullptr, rows.rowCount())
        + ServerBrowser::tr(", ответили: %n", nullptr, rows.answeredCount());
    return rows.rowCount() == servers && rows.waitingCount() == 0 && !browser.masterSource().isActive()
        && !browser.lanSearch().isActive() && browser.countText() == count;
}

// The server browser's four tabs, the players window, the wait for a slot
// and the grid's context menu over the demo's servers and server lists.
void shootBrowser(const QString &out, const QString &demo, bool russian)
{
    using namespace std::chrono_literals;
    test::GameFolder folder;
    copyDemo(folder, demo, russian);
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    test::openTab(&main, "TabSheet2");
    BrowserHost &host = *main.browserHost();
    // The silent server gives up sooner; nothing else it shows changes.
    host.setTimings({.queryTimeout = 300ms, .slot = {}});
    const QString suffix = suffixOf(russian);

    need(test::waitUntil([&] { return !main.serverStatus()->detailsText().isEmpty(); }, 5000),
         "the status panel never showed the demo server");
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

    // The saved servers: a normal one, a full one, one with a password and
    // one that never answers; the normal one's players below.
    host.openBrowser();
    ServerBrowser &browser = *host.browser();
    need(test::waitUntil([&] { return settled(browser, BrowserTab::Saved, 4); }, 5000),
         "the saved servers never all answered or gave up");
    browser.selectListRow(kDemoRow);
    need(test::waitUntil([&] {
             return !browser.players()->isAsking() && browser.players()->table()->model()->rowCount() > 0;
         }, 5000),
         "the demo server's players never came");
    save(&browser, QStringLiteral("%1/browser-%2.png").arg(out, suffix));

    // Two servers played on, the latest first: the friends' one yesterday.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    main.history().record(*parseServerAddress(kFriendsServer), QStringLiteral("Friends' versus server"),
                          now.addDays(-1));
    main.history().record(*parseServerAddress(kDemoServer), QStringLiteral("Corvane demo server"), now);
    browser.lanSearch().setListening(1s);
    // The master server lists all five, the LAN search finds the four that
    // answer.
    const struct {
        BrowserTab tab;
        const char *name;
        int servers;
    } tabs[] = {{BrowserTab::Internet, "internet", 5}, {BrowserTab::Lan, "lan", 4},
                {BrowserTab::History, "history", 2}};
    for (const auto &shown : tabs) {
        browser.showTab(shown.tab);
        need(test::waitUntil([&] { return settled(browser, shown.tab, shown.servers); }, 10000),
             "a browser tab never found its demo servers");
        save(&browser, QStringLiteral("%1/browser-%2-%3.png").arg(out, QLatin1String(shown.name), suffix));
    }
    browser.showTab(BrowserTab::Saved);

    // The full server's players in a window of their own.
    host.openPlayers(kFullRow);
    need(test::waitUntil([&] { return host.playersWindow()->list()->table()->model()->rowCount() > 0; }, 5000),
         "the full server's players never came");
    save(host.playersWindow(), QStringLiteral("%1/players-%2.png").arg(out, suffix));
    host.playersWindow()->hide();

    host.waitForSlot(kFullRow);
    SlotWaitWindow *wait = host.slotWait();
    QSignalSpy full(&wait->watch(), &SlotWatch::stillFull);
    need(full.wait(5000), "the full server was not full: its slot frees a minute after it starts");
    save(wait, QStringLiteral("%1/slot-wait-%2.png").arg(out, suffix));
    wait->cancel();
    browser.hide();
    printMessages(desktop);
}

// The create tab's setups menu open, and the setups window with the demo's
// setup and one more saved as a player would.
void shootSetups(const QString &out, const QString &demo, bool russian)
{
    test::GameFolder folder;
    copyDemo(folder, demo, russian);
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    const QString suffix = suffixOf(russian);

    main.openSetups();
    SetupsWindow *window = main.setupsWindow();
    need(window->setupList->count() == 1, "the demo's setup is not listed");
    test::pick(test::child<QComboBox>(&main, "ComboBox5"), 5);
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
    printMessages(desktop);
}

int usage()
{
    QTextStream(stderr) << "usage: screenshots OUTPUT_DIR DEMO_FOLDER\n"
                           "       screenshots OUTPUT_DIR boxes\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return usage();
    const bool boxes = QByteArray(argv[2]) == "boxes";
    const QString demo = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (!boxes && !QFileInfo::exists(demo + QStringLiteral("/launcher_config/server.txt"))) {
        QTextStream(stderr) << "screenshots: " << demo << " is not a demo game folder (scripts/demo layout)\n";
        return usage();
    }
    // The module the build made, as a launcher beside it would load it.
    useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    installInterfaceStyle();
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    try {
        for (const bool russian : {true, false}) {
            if (boxes) {
                shootBoxes(out, russian);
                continue;
            }
            shoot(out, demo, russian);
            shootBrowser(out, demo, russian);
            shootSetups(out, demo, russian);
        }
    } catch (const std::exception &error) {
        QTextStream(stderr) << "screenshots: " << error.what() << '\n';
        return 1;
    }
    return missed == 0 ? 0 : 1;
}
