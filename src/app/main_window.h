#pragma once

#include "app/update_runs.h"
#include "create_tab/create_tab.h"
#include "forms/lazy_page.h"
#include "launch/game_start.h"
#include "launch/join_request.h"
#include "launch/start_options.h"
#include "servers/play_history.h"
#include "servers/server_list.h"
#include "settings/window_settings.h"
#include "setups/setup_list.h"

#include "ui_connect_page.h"
#include "ui_main_window.h"
#include "ui_settings_page.h"

#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class QProgressDialog;
class QToolButton;

namespace corvane {
class BrowserHost;
class AddonCampaignsWindow;
class Desktop;
class DialogSource;
class MutationUpdate;
class ServerStatusPanel;
class SetupsWindow;
} // namespace corvane

// The launcher's main window. Its controls, by role:
//
//   PageControl1     the three tabs: TabSheet1 create, TabSheet2 connect, TabSheet3 settings
//   create tab
//     ComboBox5      game mode                 ComboBox2   map (display names)
//     ComboBox1      mutation                  Label13     the mutation's description
//     ComboBox3      difficulty                Edit1       port
//     Edit2          player slots              Edit3       server password
//     Label16        "update mutations" link   Button1     create server
//     Label11        game version              Label17     protocol version
//     setupsButton   the menu of saved setups and "copy command line"
//   connect tab
//     ValueListEditor1  the saved servers      Edit7       typed address (fast connection)
//     Edit6          password to join          Button4     connect
//     Button2        add server                Button6     change server
//     Button3        clear the list
//   settings tab
//     CheckBox1      console                   CheckBox6   no intro video
//     CheckBox2      LAN server                CheckBox7   lobby connections
//     Edit5          extra start parameters    CheckBox3   close after a launch
//     Button5        add a map                 Label9      support page link
//     addonCampaignsButton  the addon campaigns window
//   hidden
//     GroupBox4/ComboBox4  the saved "person" index, nothing else
// The create tab's state and its hidden holders of data (Memo1, Memo3, Memo4,
// ValueListEditor2, ValueListEditor3) are createTab()'s.
//
// The connect and settings pages (connect_page.ui, settings_page.ui) are made,
// filled and put into the interface language when first shown; until then the
// settings and the server list keep what the start-up read. The controls are
// the window's own: code outside reaches them by their names, as the player
// reaches them by opening their tab.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT
    using ConnectPage = Ui::TForm1ConnectPage;
    using SettingsPage = Ui::TForm1SettingsPage;
    corvane::LazyPage<ConnectPage> connectPage_;
    corvane::LazyPage<SettingsPage> settingsPage_;

public:
    // Whether the page is made yet.
    bool connectPageMade() const { return connectPage_.built(); }
    bool settingsPageMade() const { return settingsPage_.built(); }

    // Builds the controls in the interface language, which is spoken
    // already, and runs the preparation, FormCreate.
    TForm1(corvane::Desktop &desktop, corvane::LauncherState &state, QWidget *parent = nullptr);
    ~TForm1() override;

    // Where the dialog buttons get their dialogs.
    void setDialogs(corvane::DialogSource *dialogs) { dialogs_ = dialogs; }

    corvane::ServerList &servers() { return servers_; }
    // The servers played on, read when first wanted.
    corvane::PlayHistory &history() { return history_; }

    void FormCreate();
    void FormClose();

    void ComboBox5Change();
    void ComboBox1Change();
    void Button1Click();
    void Label16Click();
    void Button4Click();
    void ValueListEditor1SelectCell(int column, int row);
    void Button3Click();
    void Button2Click();
    void Button6Click();
    void Button5Click();
    void Label9Click();

    // The addon campaigns window, made when it is first opened.
    void openAddonCampaigns();
    corvane::AddonCampaignsWindow *addonCampaigns() const { return addonCampaigns_; }
    // Maps were appended to the files of these stems elsewhere: the lists of
    // the mode shown are read again when they are among them.
    void reloadMapLists(const QStringList &stems);

    // The create tab's mode, lists and hidden holders of data.
    const corvane::CreateTab &createTab() const { return createTab_; }

    // Live status of the server the connect button would join; made with
    // the connect page, null until then.
    corvane::ServerStatusPanel *serverStatus() const { return statusPanel_; }
    // The address the connect button would use: the typed one, else the
    // target server row's.
    QString connectAddress() const;

    // Starts the game joined to the server, as every place that joins does:
    // unless the request gives a password, the connect tab's goes with it.
    // Returns whether the game started.
    bool join(const corvane::JoinRequest &request);

    // The server grid's context menu and the server browser behind it; made
    // with the connect page, null until then.
    corvane::BrowserHost *browserHost() const { return browser_; }
    // The saved server the grid shows current (1 for the first), 0 for none.
    int currentServerRow() const;

    // Saved setups of the create tab (main_window_setups.cpp). The list is
    // read from its file when first needed.
    corvane::SetupList &setups();
    // The create tab as it stands.
    corvane::CreateSetup createSetup() const;
    // Fills the tab from a setup as far as its map and mutation still exist;
    // a warning names what could not be filled. Returns whether all was.
    bool fillFromSetup(const corvane::SavedSetup &saved);
    void openSetups();
    corvane::SetupsWindow *setupsWindow() const { return setupsWindow_; }
    QToolButton *setupsButton() const { return setupsButton_; }
    QMenu *setupsMenu() const { return setupsMenu_; }
    // The lines Create server and Connect would run, put on the clipboard;
    // the password shows as ******** unless `revealPassword`.
    void copyCreateCommandLine(bool revealPassword);
    void copyJoinCommandLine(const corvane::JoinRequest &request, bool revealPassword);

    // Started from the command line: --create with a saved setup (nothing
    // starts when it does not fill the tab whole), --connect with an address
    // and, when given, the password. The game starts before any page the
    // player has not opened is made; a launcher that stays open then shows
    // the connect tab with what --connect asked for.
    void createFromSetup(const QString &name);
    void joinFromCommandLine(const QString &address, const std::optional<QString> &password);

    // The update in flight and its progress box; null when none runs.
    corvane::MutationUpdate *runningUpdate() const { return updates_->running(); }
    QProgressDialog *updateProgress() const { return updates_->progress(); }

Q_SIGNALS:
    // The window closed for good (its save went through, or the player chose
    // to close without saving).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The steps of the preparation that are the window's own.
    void loadMutationCatalogue();
    void fillVersionLabels();
    void selectFirstMode();

    // The pages made when first wanted (connect_page.cpp, settings_page.cpp).
    void makeConnectPage(ConnectPage &page);
    void makeSettingsPage(SettingsPage &page);
    void finishPage(QWidget *page);
    void setUpServerStatus(const ConnectPage &page);
    void setUpSetups();
    void showSetupsMenu();
    void setUpServerBrowser(const ConnectPage &page);
    void connectHandlers();
    // The map list from the create tab, keeping the selected place when it
    // still exists, else the first map.
    void showMaps(const corvane::MapListsRead &read, int keep = 0);
    void fillMutationList();
    void warn(const std::optional<QString> &warning);
    corvane::StartOptions startOptions() const;
    void finishUpdate();
    // The lines of the map and mutation files that the create tab's
    // selection points at but that hold nothing.
    corvane::SelectionGaps selectionGaps() const;
    // The server Create server makes, as the history keeps it.
    std::optional<corvane::PlayedServer> createdServer(const corvane::CreateSetup &setup) const;
    // The server the connect button joins: the typed address, else the
    // target row's; none when it cannot be joined (the check said why).
    std::optional<corvane::JoinRequest> connectRequest();
    // The request with the connect tab's password when it gives none.
    corvane::JoinRequest withTabPassword(corvane::JoinRequest request) const;
    // A request for this address, named as given, else as the saved list
    // names it; none when it cannot be joined (the check said why).
    std::optional<corvane::JoinRequest> requestFor(const QString &address,
                                                   corvane::JoinRequest::From from,
                                                   const QString &name = {});

    corvane::Desktop &desktop_;
    corvane::LauncherState &state_;
    corvane::ServerList servers_;
    corvane::PlayHistory history_;
    corvane::CreateTab createTab_;
    std::optional<corvane::WindowSettings> settings_; // made once the controls are
    std::optional<corvane::GameStart> gameStart_;     // made with the settings
    corvane::DialogSource *dialogs_ = nullptr;
    corvane::UpdateRuns *updates_ = nullptr;
    corvane::ServerStatusPanel *statusPanel_ = nullptr;
    corvane::BrowserHost *browser_ = nullptr;
    corvane::AddonCampaignsWindow *addonCampaigns_ = nullptr;
    corvane::SetupList setups_;
    bool setupsLoaded_ = false;
    QToolButton *setupsButton_ = nullptr;
    QMenu *setupsMenu_ = nullptr;
    corvane::SetupsWindow *setupsWindow_ = nullptr;
};
