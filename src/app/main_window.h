#pragma once

#include "common/key_value_list.h"
#include "common/launcher_state.h"
#include "common/text_lines.h"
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

    // Hidden holders of data.
    corvane::TextLines Memo1;           // internal map names of the current mode
    corvane::TextLines Memo3;           // mutation command values
    corvane::TextLines Memo4;           // the downloaded version note
    corvane::KeyValueList ValueListEditor2; // the game's version file
    corvane::KeyValueList ValueListEditor3; // mutation name=description entries
    // The HTTP client of the mutation update, made at its first use; its
    // cookies last for the run.
    std::unique_ptr<corvane::HttpClient> IdHTTP1;

    // Live status of the server the connect button would join.
    corvane::ServerStatusPanel *serverStatus() const { return statusPanel_; }
    // The address the connect button would use: the typed one, else the
    // target server row's.
    QString connectAddress() const;

    // The update in flight and its progress box; null when none runs.
    corvane::MutationUpdate *runningUpdate() const;
    QProgressDialog *updateProgress() const;

Q_SIGNALS:
    // The window closed for good (its save went through).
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
    void connectHandlers();
    void loadMapLists(const QString &stem);
    void refillMutationList();
    bool settingsTabVisible() const;
    corvane::ConfigSettings configFromControls() const;
    corvane::SavedValues savedFromControls() const;
    corvane::StartOptions startOptions() const;
    void finishUpdate();
    void launchGame(const QString &program, const QString &parameters);

    corvane::Desktop &desktop_;
    corvane::LauncherState &state_;
    corvane::ServerList servers_;
    corvane::DialogSource *dialogs_ = nullptr;
    QSet<QWidget *> finishedPages_;
    std::optional<corvane::IniSnapshot> settingsFile_; // read at step 2, closed at step 7
    corvane::UpdateProgress *update_ = nullptr;
    corvane::ServerStatusPanel *statusPanel_ = nullptr;
    // Whether the start-up got to the create tab's saved values; until it
    // did, closing must not write form defaults over them.
    bool savedValuesRead_ = false;
};
