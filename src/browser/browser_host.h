#pragma once

#include "browser/slot_watch.h"
#include "launch/join_request.h"
#include "query/query_failure.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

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
// players, copy address, copy command line), and the windows behind it. A
// server joined from here is asked of whoever owns the grid, as one request,
// so the game starts exactly as the connect button would start it.
class BrowserHost : public QObject {
    Q_OBJECT
public:
    BrowserHost(Desktop &desktop, ServerList &list, PlayHistory &history, QTableView *grid,
        QWidget *owner);
    ~BrowserHost() override;

    void setTimings(const BrowserTimings &timings);

    void openBrowser();
    void openPlayers(int listRow);
    void copyAddress(int listRow);
    void waitForSlot(int listRow);
    // A server that need not be saved: joined, waited for, saved.
    void joinAddress(const QString &address, const QString &name);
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

Q_SIGNALS:
    // The player asked to join a server (the grid shows a saved one picked
    // already), or to copy the command line that joining it would run.
    void joinRequested(const corvane::JoinRequest &request);
    void commandLineRequested(const corvane::JoinRequest &request);

private:
    void showGridMenu(const QPoint &position);
    void joinWaited();
    void join(int listRow);
    // The request for a saved server; none when its address cannot be
    // joined (the error box or a warning said why).
    std::optional<JoinRequest> savedRequest(int listRow, JoinRequest::From from);
    SlotWaitWindow *slotWaitWindow();
    void importServers(
        const QString &title, const QString &start, const QString &filters, bool platform);
    QWidget *dialogOwner() const;
    NetworkTransport *network();
    QString address(int listRow) const;
    void writeBrowserSettings(bool key);

    Desktop &desktop_;
    ServerList &list_;
    PlayHistory &history_;
    QTableView *grid_;
    QWidget *owner_;
    BrowserTimings timings_;
    // What the browser asks through when the network module is missing; it
    // outlives the browser.
    std::unique_ptr<NetworkTransport> unavailable_;
    std::unique_ptr<ServerBrowser> browser_;
    std::unique_ptr<PlayersWindow> players_;
    std::unique_ptr<SlotWaitWindow> slotWait_;
    QTimer *viewSave_;
    QMenu *menu_;
    QAction *browserAction_;
    QAction *playersAction_;
    QAction *copyAction_;
    QAction *commandLineAction_;
    int menuRow_ = 0;
    // The server waited for, and its grid row when it is a saved one (0 when not).
    std::optional<JoinRequest> waited_;
    int waitedRow_ = 0;
};

} // namespace corvane
