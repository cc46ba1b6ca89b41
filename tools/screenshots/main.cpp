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
#include "campaigns/addon_campaigns_window.h"
#include "demo_addons.h"
#include "support/fake_a2s_server.h"
#include "support/game_folder.h"
#include "support/http_test_server.h"
#include "support/recording_desktop.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <QTimer>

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
                     QStringLiteral("Corvane demo server=%1\r\nFriends' server=192.0.2.7:27016\r\n")
                         .arg(QString::fromLatin1(gameServer.address())));
    test::RecordingDesktop desktop(folder.folder());
    Launcher launcher(desktop);
    TForm1 &main = launcher.mainWindow();
    main.show();
    const QString suffix = russian ? QStringLiteral("ru") : QStringLiteral("en");
    const QStringList tabs = {QStringLiteral("create"), QStringLiteral("connect"),
                              QStringLiteral("settings")};
    for (int i = 0; i < main.PageControl1->count(); ++i) {
        main.PageControl1->setCurrentIndex(i);
        if (main.PageControl1->currentWidget() == main.TabSheet2)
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
    main.ComboBox5->setCurrentIndex(1);
    Q_EMIT main.ComboBox5->activated(1);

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
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    return 0;
}
