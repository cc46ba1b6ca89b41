#pragma once

#include "browser/browser_settings.h"
#include "browser/server_rows.h"

#include <QWidget>

#include <chrono>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace corvane {

class BrowserList;
class HistoryList;
class InternetList;
class LanList;
class LanSearch;
class LinkLabel;
class MasterServerSource;
class NetworkTransport;
class PlayHistory;
class PlayerList;
class SavedList;
class ServerList;
class WebApiSource;

// The browser's tabs in the order shown, which is the order its lists are
// made in: names for whoever reaches a list from outside.
enum class BrowserTab { Saved, Internet, Lan, History };

// The servers to pick from, on four tabs: the saved ones, the Internet's
// (from Steam's Web API with the player's key, else the legacy master
// server), the local network's and the history of servers played on, each
// filled in as the servers answer: sortable by every column, filtered by a
// few words and conditions, with the players of the chosen server below.
// Joining, waiting for a slot, saving a server, import and export are asked
// of whoever opened the window.
class ServerBrowser : public QWidget {
    Q_OBJECT
public:
    ServerBrowser(const ServerList &list, NetworkTransport &network, QWidget *parent = nullptr);
    ~ServerBrowser() override;
    void setQueryTimeout(std::chrono::milliseconds timeout);
    // The network module could not be loaded, for this reason: the line below
    // the lists says so on every tab, the reason in its tooltip.
    void setNetworkMissing(const QString &reason);
    // The sources, the number of queries at a time, the filter and the sort.
    void setSettings(const BrowserSettings &settings);
    const BrowserSettings &settings() const { return settings_; }
    // The names whose sorts the settings keep (sort_<name>), one per list.
    QStringList listNames() const;
    // The History tab shows this history and follows its changes.
    void setHistory(PlayHistory *history);

    // The Saved tab's.
    ServerRows &rows();
    ServerFilter &filter();
    QTableView *table() const;

    // The lists, in the order of their tabs.
    const std::vector<BrowserList *> &lists() const { return lists_; }
    BrowserList &list(BrowserTab tab) const;
    ServerRows &rowsOf(BrowserTab tab);
    ServerFilter &filterOf(BrowserTab tab);
    QTableView *tableOf(BrowserTab tab) const;
    QTabWidget *tabs() const { return tabs_; }
    BrowserTab currentTab() const;
    void showTab(BrowserTab tab);

    MasterServerSource &masterSource();
    WebApiSource &webApiSource();
    LanSearch &lanSearch();

    QLineEdit *filterEdit() const { return filterEdit_; }
    QCheckBox *notFullBox() const { return notFull_; }
    QCheckBox *notEmptyBox() const { return notEmpty_; }
    QCheckBox *noPasswordBox() const { return noPassword_; }
    QSpinBox *maxPingBox() const { return maxPing_; }
    QComboBox *modeBox() const { return mode_; }
    QLineEdit *mapEdit() const { return map_; }
    QCheckBox *secureBox() const { return secure_; }
    QCheckBox *dedicatedBox() const { return dedicated_; }
    QLineEdit *keyEdit() const;
    LinkLabel *keyHelp() const;
    PlayerList *players() const { return players_; }
    QPushButton *refreshButton() const { return refresh_; }
    QPushButton *stopButton() const { return stop_; }
    QPushButton *joinButton() const { return join_; }
    QPushButton *waitButton() const { return wait_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *importButton() const { return import_; }
    QPushButton *exportButton() const { return export_; }
    QMenu *importMenu() const { return importMenu_; }
    QMenu *exportMenu() const { return exportMenu_; }
    QMenu *rowMenu() const { return rowMenu_; }
    QString countText() const;
    // What the current tab's source did: searching, how it ended.
    QString sourceText() const;

    // The row of the current tab's rows model that is current, -1 when none.
    int currentRow() const;
    // Saved tab: makes the row with this grid row current; false when it is not shown.
    bool selectListRow(int listRow);
    // Saved tab: grid rows of the selected rows, in list order.
    QList<int> selectedListRows() const;

    // Asks every server of the current tab again; the Internet and LAN tabs
    // search afresh.
    void refresh();
    // Stops the current tab's search and queries.
    void stop();
    void join();
    void waitForSlot();
    // Offers the current server to the saved list.
    void saveServer();
    void copyAddress();

Q_SIGNALS:
    // Saved tab.
    void joinRequested(int listRow);
    void waitRequested(int listRow);
    // Every other tab: a server that need not be saved.
    void joinAddressRequested(const QString &address, const QString &name);
    void waitAddressRequested(const QString &address, const QString &name);
    void saveRequested(const QString &address, const QString &name);
    void importPlatformRequested();
    void importFileRequested();
    // Empty: the whole list.
    void exportRequested(const QList<int> &listRows);
    // The player typed another key (empty: none); it is kept by whoever listens.
    void webApiKeyChanged(const QString &key);
    void keyHelpRequested();
    // The filter or a sort changed: settings() has them.
    void viewChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeLists(const ServerList &list, NetworkTransport &network);
    template <typename List> List *addList(List *list);
    void setUpFilterBar();
    void layOut();
    void makeMenus();
    void connectControls();
    BrowserList &current() const;
    void tabShown();
    void keyChanged(const QString &key);
    void conditionsChanged();
    void applySettingsView();
    void currentChanged();
    void updateButtons();
    void updateCount();
    void updateStatus();
    void setTexts();
    void showRowMenu(const QPoint &position);
    const ServerRows::Row *currentServer() const;

    BrowserSettings settings_;
    std::vector<BrowserList *> lists_; // children of the window
    SavedList *saved_ = nullptr;
    InternetList *internet_ = nullptr;
    LanList *lan_ = nullptr;
    HistoryList *history_ = nullptr;
    QTabWidget *tabs_;
    QLabel *filterLabel_;
    QLineEdit *filterEdit_;
    QCheckBox *notFull_;
    QCheckBox *notEmpty_;
    QCheckBox *noPassword_;
    QLabel *maxPingLabel_;
    QSpinBox *maxPing_;
    QLabel *modeLabel_;
    QComboBox *mode_;
    QLabel *mapLabel_;
    QLineEdit *map_;
    QCheckBox *secure_;
    QCheckBox *dedicated_;
    QPushButton *refresh_;
    QPushButton *stop_;
    QLabel *status_;
    QString networkMissing_;
    PlayerList *players_;
    QLabel *count_;
    QPushButton *join_;
    QPushButton *wait_;
    QPushButton *save_;
    QPushButton *import_;
    QPushButton *export_;
    QPushButton *close_;
    QMenu *importMenu_;
    QMenu *exportMenu_;
    QMenu *rowMenu_;
    QAction *importPlatform_;
    QAction *importFile_;
    QAction *exportAll_;
    QAction *exportSelected_;
    QAction *joinAction_;
    QAction *waitAction_;
    QAction *saveAction_;
    QAction *copyAction_;
    QTimer *playersPause_;
    bool applyingView_ = false;
};

} // namespace corvane
