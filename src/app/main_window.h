#pragma once

#include "catalogue/line_counts.h"
#include "common/key_value_list.h"
#include "common/launcher_state.h"
#include "common/text_lines.h"
#include "launch/launch_checks.h"
#include "launch/start_options.h"
#include "platform/ini_file.h"
#include "servers/server_list.h"
#include "settings/launcher_settings.h"

#include "ui_main_window.h"

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class QProgressDialog;

namespace corvane {
class BrowserHost;
class AddonCampaignsWindow;
class Desktop;
class DialogSource;
class HttpClient;
class MutationUpdate;
class ServerStatusPanel;
class UpdateProgress;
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
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    // Builds the controls and runs the preparation, FormCreate.
    TForm1(corvane::Desktop &desktop, corvane::LauncherState &state, QWidget *parent = nullptr);
    ~TForm1() override;

    // Where the dialog buttons get their dialogs.
    void setDialogs(corvane::DialogSource *dialogs) { dialogs_ = dialogs; }

    corvane::ServerList &servers() { return servers_; }
    // The grid's highlighted row, 1 until the player picks one.
    int currentServerRow() const;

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

    // Hidden holders of data.
    corvane::TextLines Memo1;           // internal map names of the current mode
    corvane::TextLines Memo3;           // mutation command values
    corvane::TextLines Memo4;           // the downloaded version note
    corvane::KeyValueList ValueListEditor2; // the game's version file
    corvane::KeyValueList ValueListEditor3; // mutation name=description entries
    // The HTTP client of the mutation update, made at its first use; its
    // cookies last for the run.
    std::unique_ptr<corvane::HttpClient> IdHTTP1; // made at the first update

    // Live status of the server the connect button would join.
    corvane::ServerStatusPanel *serverStatus() const { return statusPanel_; }
    // The address the connect button would use: the typed one, else the
    // target server row's.
    QString connectAddress() const;

    // The server grid's context menu and the server browser behind it.
    corvane::BrowserHost *browserHost() const { return browser_; }
    // Selects the grid row and connects to that entry's address with the
    // connect button's password and start options.
    void joinListedServer(int row);

    // The update in flight and its progress box; null when none runs.
    corvane::MutationUpdate *runningUpdate() const;
    QProgressDialog *updateProgress() const;

Q_SIGNALS:
    // The window closed for good (its save went through, or the player chose
    // to close without saving).
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The steps of the preparation, in their order.
    void testLanguage();
    void readConfigSettings();
    void loadMutationCatalogue();
    void readSavedValues();
    void loadServerList();
    void fillVersionLabels();
    void closeSettings();
    void selectFirstMode();
    void fillInitialMaps();

    void finishPage(QWidget *page);
    void setUpServerGrid();
    void setUpServerStatus();
    void setUpServerBrowser();
    void connectHandlers();
    // A stem's map lists, both read before either list changes.
    struct MapLists {
        QString displayFile;
        QString internalFile;
        QStringList names;
        QString internalText;
    };
    MapLists readMapLists(const QString &stem) const;
    void showMapLists(const MapLists &lists);
    void warnIfLineCountsDiffer(const corvane::ListFileLines &first, const corvane::ListFileLines &second);
    void refillMutationList();
    bool settingsTabVisible() const;
    corvane::ConfigSettings configFromControls() const;
    corvane::SavedValues savedFromControls() const;
    corvane::StartOptions startOptions() const;
    void finishUpdate();
    void launchGame(const QString &program, const QString &parameters);
    bool refused(const std::optional<corvane::LaunchRefusal> &refusal);
    // Connects with the connect tab's password and start options.
    void connectTo(const QString &address, bool typed);

    corvane::Desktop &desktop_;
    corvane::LauncherState &state_;
    corvane::ServerList servers_;
    corvane::DialogSource *dialogs_ = nullptr;
    QSet<QWidget *> finishedPages_;
    std::optional<corvane::IniSnapshot> settingsFile_; // read at step 2, closed at step 7
    corvane::UpdateProgress *update_ = nullptr;
    // The mode whose lists the window shows, to go back to when another
    // mode's files cannot be read; -1 before the first.
    int shownMode_ = -1;
    // The mutation entries the mutation list was last filled from.
    QStringList shownMutations_;
    corvane::LineCountWarnings lineCounts_;
    corvane::ServerStatusPanel *statusPanel_ = nullptr;
    corvane::BrowserHost *browser_ = nullptr;
    corvane::AddonCampaignsWindow *addonCampaigns_ = nullptr;
    // Whether the start-up got to the create tab's saved values; until it
    // did, closing must not write form defaults over them.
    bool savedValuesRead_ = false;
};
