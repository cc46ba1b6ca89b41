#pragma once

#include "browser/slot_watch.h"
#include "query/query_failure.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTableView;
class QTimer;
class QWidget;

namespace corvane {

class Desktop;
class NetworkTransport;
class PlayHistory;
class PlayersWindow;
class ServerBrowser;
class ServerList;
class SlotWaitWindow;

struct BrowserTimings {
    std::chrono::milliseconds queryTimeout = kDefaultQueryTimeout;
    SlotWatch::Timing slot;
};

// What the main window's server grid gains: a context menu (server browser,
// players, copy address), and the windows behind it. Joining is the main
// window's own connect, handed in as `join`, so a server joined from here
// starts the game exactly as the connect button would.
class BrowserHost : public QObject {
    Q_OBJECT
public:
    // Connects to the address with the connect button's password and start
    // options; the grid already shows the joined server picked.
    using JoinFunction = std::function<void(const QString &address)>;

    BrowserHost(Desktop &desktop, ServerList &list, QTableView *grid,
        JoinFunction join, QWidget *owner);
    ~BrowserHost() override;

    void setTimings(const BrowserTimings &timings);

    // The game was started to join this server: it goes into the history
    // with the name given, else the one the browser or the saved list knows
    // it by. Nothing for an empty or not plain address; a failed write shows
    // the error box.
    void recordPlayed(const QString &address, const QString &name = {});
    PlayHistory &history();

    // Copies the command line that joining the address would run (the main
    // window's, so it is the same as its connect's); the menu offers it once set.
    using CommandLineFunction = std::function<void(const QString &address)>;
    void setCommandLineCopy(CommandLineFunction copy);

    void openBrowser();
    void openPlayers(int listRow);
    void copyAddress(int listRow);
    void waitForSlot(int listRow);
    // A server that need not be saved: joined, waited for, saved.
    void joinAddress(const QString &address);
    void waitForAddress(const QString &address, const QString &name);
    void saveServer(const QString &address, const QString &name);
    // Import and export through the file chooser, as the browser's buttons do.
    void importPlatformHistory();
    void importSharedList();
    void exportServers(const QList<int> &listRows);
    // The launcher closes: no more waiting, no window left open.
    void shutDown();

    // Null until first opened.
    ServerBrowser *browser() const { return browser_.get(); }
    PlayersWindow *playersWindow() const { return players_.get(); }
    SlotWaitWindow *slotWait() const { return slotWait_.get(); }

    QMenu *gridMenu() const { return menu_; }
    QAction *browserAction() const { return browserAction_; }
    QAction *playersAction() const { return playersAction_; }
    QAction *copyAction() const { return copyAction_; }
    QAction *commandLineAction() const { return commandLineAction_; }
    // The grid row the context menu was opened on; 0 when none.
    int menuRow() const { return menuRow_; }

private:
    void showGridMenu(const QPoint &position);
    void joinWaited(const QString &address);
    void join(int listRow);
    void importServers(
        const QString &title, const QString &start, const QString &filters, bool platform);
    QWidget *dialogOwner() const;
    NetworkTransport *network();
    QString address(int listRow) const;
    void writeBrowserSettings(bool key);

    Desktop &desktop_;
    ServerList &list_;
    QTableView *grid_;
    JoinFunction join_;
    QWidget *owner_;
    BrowserTimings timings_;
    std::unique_ptr<ServerBrowser> browser_;
    std::unique_ptr<PlayersWindow> players_;
    std::unique_ptr<SlotWaitWindow> slotWait_;
    PlayHistory *history_ = nullptr; // loaded at its first use
    QTimer *viewSave_;
    QMenu *menu_;
    QAction *browserAction_;
    QAction *playersAction_;
    QAction *copyAction_;
    QAction *commandLineAction_;
    CommandLineFunction copyCommandLine_;
    int menuRow_ = 0;
    int waitedRow_ = 0;
};

} // namespace corvane
