#pragma once

#include "common/key_value_list.h"
#include "common/launcher_state.h"
#include "common/text_holder.h"
#include "launch/start_options.h"
#include "query/server_query.h"
#include "platform/ini_file.h"
#include "servers/server_list.h"
#include "settings/launcher_settings.h"

#include "ui_tform1.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QProgressDialog;

class TForm2;
class TForm3;
class TForm4;

namespace corvane {
class Desktop;
class ServerStatusPanel;
class HttpClient;
class MutationUpdate;
} // namespace corvane

// The launcher's main window.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
public:
    // Builds the controls and runs the preparation, FormCreate.
    TForm1(corvane::Desktop &desktop, corvane::LauncherState &state, QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs exist only after this window; they are handed in once created.
    void setDialogs(TForm2 *addMap, TForm3 *addServer, TForm4 *editServer);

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
    corvane::TextHolder Memo1;           // internal map names of the current mode
    corvane::TextHolder Memo3;           // mutation command values
    corvane::TextHolder Memo4;           // the downloaded version note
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
    // Asks the server for its status now, when the connect tab is showing.
    void refreshServerStatus();

    // The update in flight, with its progress window; null when none runs.
    corvane::MutationUpdate *runningUpdate() const { return update_.get(); }
    QProgressDialog *updateProgress() const { return progress_; }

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

    void setUpServerGrid();
    void setUpServerStatus();
    void connectHandlers();
    void loadStemLists(const QString &displayFile, const QString &internalFile);
    void loadModeLists(const QString &stem);
    void refillMutationList();
    bool settingsTabVisible() const;
    corvane::ConfigSettings configFromControls() const;
    corvane::SavedValues savedFromControls() const;
    corvane::StartOptions startOptions() const;
    void finishUpdate();
    void endUpdate();
    void launchGame(const QString &program, const QString &parameters);

    corvane::Desktop &desktop_;
    corvane::LauncherState &state_;
    corvane::ServerList servers_;
    TForm2 *addMap_ = nullptr;
    TForm3 *addServer_ = nullptr;
    TForm4 *editServer_ = nullptr;
    std::optional<corvane::IniFile> settingsFile_; // open from step 2 to step 7
    std::unique_ptr<corvane::MutationUpdate> update_;
    QProgressDialog *progress_ = nullptr;
    corvane::ServerStatusPanel *statusPanel_ = nullptr;
    corvane::ServerQuery serverQuery_;
    QTimer statusPause_; // a short pause after typing or picking before asking
    // Whether the start-up got to the create tab's saved values; until it
    // did, closing must not write form defaults over them.
    bool savedValuesRead_ = false;
};
