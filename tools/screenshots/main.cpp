// Writes pictures of every tab and dialog, in Russian and in English, for
// checking the layout and for the user guide:  screenshots OUTPUT_DIR
#include "app/launcher.h"
#include "app/main_window.h"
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
#include <QTextStream>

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
    shoot(out, true);
    shoot(out, false);
    return 0;
}
