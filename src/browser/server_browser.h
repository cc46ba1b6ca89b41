#pragma once

#include "browser/browser_settings.h"
#include "browser/server_rows.h"
#include "query/server_source.h"

#include <QWidget>

#include <array>
#include <chrono>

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

class LanSearch;
class LinkLabel;
class MasterServerSource;
class NetworkTransport;
class PlayHistory;
class PlayerList;
class ServerList;
class WebApiSource;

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
    // The sources, the number of queries at a time, the filter and the sort.
    void setSettings(const BrowserSettings &settings);
    const BrowserSettings &settings() const { return settings_; }
    // The names whose sorts the settings keep (sort_<name>), one per tab.
    QStringList listNames() const;
    // The History tab shows this history and follows its changes.
    void setHistory(PlayHistory *history);

    // The Saved tab's.
    ServerRows &rows() { return *pages_[0].rows; }
    ServerFilter &filter() { return *pages_[0].filter; }
    QTableView *table() const { return pages_[0].table; }

    ServerRows &rowsOf(BrowserTab tab) { return *page(tab).rows; }
    ServerFilter &filterOf(BrowserTab tab) { return *page(tab).filter; }
    QTableView *tableOf(BrowserTab tab) const { return page(tab).table; }
    QTabWidget *tabs() const { return tabs_; }
    BrowserTab currentTab() const;
    void showTab(BrowserTab tab);

    MasterServerSource &masterSource() { return *master_; }
    WebApiSource &webApiSource() { return *webApi_; }
    LanSearch &lanSearch() { return *lan_; }

    QLineEdit *filterEdit() const { return filterEdit_; }
    QCheckBox *notFullBox() const { return notFull_; }
    QCheckBox *notEmptyBox() const { return notEmpty_; }
    QCheckBox *noPasswordBox() const { return noPassword_; }
    QSpinBox *maxPingBox() const { return maxPing_; }
    QComboBox *modeBox() const { return mode_; }
    QLineEdit *mapEdit() const { return map_; }
    QCheckBox *secureBox() const { return secure_; }
    QCheckBox *dedicatedBox() const { return dedicated_; }
    QLineEdit *keyEdit() const { return keyEdit_; }
    LinkLabel *keyHelp() const { return keyHelp_; }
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
    struct Page {
        ServerRows *rows = nullptr;
        ServerFilter *filter = nullptr;
        QTableView *table = nullptr;
        QString source; // the name of what it searches
        QString status; // the source's line
        bool searched = false; // searched once since the window opened
    };

    Page &page(BrowserTab tab) { return pages_[std::size_t(tab)]; }
    const Page &page(BrowserTab tab) const { return pages_[std::size_t(tab)]; }
    Page &current() { return page(currentTab()); }
    const Page &current() const { return page(currentTab()); }
    QTableView *makeTable(ServerFilter *filter);
    void tabShown();
    void searchInternet();
    void searchLan();
    void showHistory();
    void sourceFound(BrowserTab tab, const QStringList &addresses);
    void sourceFinished(BrowserTab tab, const SourceEnd &end, int count);
    void conditionsChanged();
    void sortChanged(BrowserTab tab, int column, Qt::SortOrder order);
    void applySettingsView();
    void currentChanged();
    void updateButtons();
    void updateCount();
    void updateStatus();
    void setTexts();
    void showRowMenu(const QPoint &position);
    const ServerRows::Row *currentServer() const;

    const ServerList &list_;
    BrowserSettings settings_;
    PlayHistory *history_ = nullptr;
    std::array<Page, kBrowserTabCount> pages_;
    MasterServerSource *master_;
    WebApiSource *webApi_;
    LanSearch *lan_;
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
    QLabel *keyLabel_;
    QLineEdit *keyEdit_;
    LinkLabel *keyHelp_;
    QLabel *status_;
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
    QString keptAddress_; // the current row's, across a re-read of the list
    bool applyingView_ = false;
};

} // namespace corvane
