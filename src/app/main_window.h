#pragma once

#include "app/update_runs.h"
#include "browser/play_history.h"
#include "create_tab/create_tab.h"
#include "launch/launch_checks.h"
#include "launch/start_options.h"
#include "servers/server_list.h"
#include "settings/window_settings.h"
#include "setups/setup_list.h"

#include "ui_main_window.h"

#include <QWidget>

#include <functional>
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
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    // Builds the controls and runs the preparation, FormCreate.
    TForm1(corvane::Desktop &desktop, corvane::LauncherState &state, QWidget *parent = nullptr);
    ~TForm1() override;

    // Where the dialog buttons get their dialogs.
    void setDialogs(corvane::DialogSource *dialogs) { dialogs_ = dialogs; }

    corvane::ServerList &servers() { return servers_; }

    void FormCreate();
    void FormShow();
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

    // Live status of the server the connect button would join.
    corvane::ServerStatusPanel *serverStatus() const { return statusPanel_; }
    // The address the connect button would use: the typed one, else the
    // target server row's.
    QString connectAddress() const;

    // The server grid's context menu and the server browser behind it.
    corvane::BrowserHost *browserHost() const { return browser_; }

    // Saved setups of the create tab (main_window_setups.cpp). The list is
    // read from its file when first needed.
    corvane::SetupList &setups();
    corvane::SavedSetup currentSetup() const;
    // Fills the tab from a setup as far as its map and mutation still exist;
    // a warning names what could not be filled. Returns whether all was.
    bool fillFromSetup(const corvane::SavedSetup &setup);
    void openSetups();
    corvane::SetupsWindow *setupsWindow() const { return setupsWindow_; }
    QToolButton *setupsButton() const { return setupsButton_; }
    QMenu *setupsMenu() const { return setupsMenu_; }
    // The lines Create server and Connect would run, put on the clipboard;
    // the password shows as ******** unless `revealPassword`.
    void copyCreateCommandLine(bool revealPassword);
    void copyConnectCommandLine(const QString &address, bool typed, bool revealPassword);

    // Started from the command line: --create with a saved setup (nothing
    // starts when it does not fill the tab whole), --connect with a typed
    // address and, when given, the password.
    void createFromSetup(const QString &name);
    void connectFromCommandLine(const QString &address, const std::optional<QString> &password);

    // The update in flight and its progress box; null when none runs.
    corvane::MutationUpdate *runningUpdate() const { return updates_->running(); }
    QProgressDialog *updateProgress() const { return updates_->progress(); }

Q_SIGNALS:
    // The window closed for good (its save went through, or the player chose
    // to close without saving).
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The steps of the preparation that are the window's own.
    void testLanguage();
    void loadMutationCatalogue();
    void fillVersionLabels();
    void selectFirstMode();

    void setUpServerStatus();
    void setUpSetups();
    void showSetupsMenu();
    corvane::CreateServerInputs createInputs() const;
    void setUpServerBrowser();
    void connectHandlers();
    corvane::SettingsControls settingsControls();
    // The map list from the create tab, keeping the selected place when it
    // still exists, else the first map.
    void showMaps(const corvane::MapListsRead &read, int keep = 0);
    void fillMutationList();
    void warn(const std::optional<QString> &warning);
    corvane::StartOptions startOptions() const;
    void finishUpdate();
    // A start that fails is reported by the error box, and the launcher then
    // stays open instead of closing itself. played: the server a connect
    // joins or a create makes, recorded in the history once the game started.
    void launchGame(const std::optional<corvane::LaunchRefusal> &refusal,
                    const std::function<QString()> &parameters,
                    const corvane::PlayedServer &played = {});
    // The server Create server makes, as the history keeps it.
    corvane::PlayedServer createdServer(const corvane::CreateServerInputs &inputs) const;
    // Connects with the connect tab's password and start options.
    void connectTo(const QString &address, bool typed);

    corvane::Desktop &desktop_;
    corvane::LauncherState &state_;
    corvane::ServerList servers_;
    corvane::CreateTab createTab_;
    std::optional<corvane::WindowSettings> settings_; // made once the controls are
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
