/*
 * Connects the main window's server grid to a context menu and to three windows: the server
 * browser, the players window and the slot-wait window. Each window is made on first need and kept
 * after that. Every join, whether it comes from a saved row, an address or a finished wait, leaves
 * as one joinRequested signal. Rows here are list rows counted from 1, which is the grid row plus
 * one, and 0 means none. Work that can throw runs inside guarded() with the desktop and an owner
 * widget. Browser view settings are written by a single-shot timer, and shutDown writes a save
 * that is still pending.
 */
#include "browser/browser_host.h"

#include "browser/browser_list.h"
#include "browser/browser_settings.h"
#include "browser/browser_text.h"
#include "browser/platform_history.h"
#include "browser/player_list.h"
#include "browser/server_browser.h"
#include "browser/server_import.h"
#include "browser/slot_wait_window.h"
#include "catalogue/data_files.h"
#include "common/base_folder.h"
#include "common/failure.h"
#include "common/server_address.h"
#include "common/file_read.h"
#include "common/list_file.h"
#include "forms/error_box.h"
#include "forms/window_setup.h"
#include "launch/game_start.h"
#include "network_access/network_loader.h"
#include "network_access/unavailable_network.h"
#include "platform/desktop.h"
#include "platform/ini_file.h"
#include "servers/play_history.h"
#include "servers/server_list.h"
#include "servers/server_list_guard.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>
#include <QTimer>

namespace corvane {

// viewSave_ is parented to this object and menu_ to the grid, so Qt deletes both with their
// parents.
BrowserHost::BrowserHost(Desktop &desktop, ServerList &list, PlayHistory &history,
    QTableView *grid, QWidget *owner)
    : QObject(owner), desktop_(desktop), list_(list), history_(history), grid_(grid),
      owner_(owner), viewSave_(new QTimer(this)), menu_(new QMenu(grid))
{
    // The filter is kept a moment after the player stops changing it.
    viewSave_->setSingleShot(true);
    // Every viewChanged signal restarts this timer (connected in openBrowser), so only a change
    // that stays unchanged for 800 ms gets written. Two changes 500 ms apart cause one write.
    viewSave_->setInterval(800);
    connect(viewSave_, &QTimer::timeout, this, [this] { writeBrowserSettings(false); });
    menu_->setObjectName(QStringLiteral("serverGridMenu"));
    // The actions start with no text because showGridMenu sets their texts each time the menu pops
    // up.
    browserAction_ = menu_->addAction(QString());
    playersAction_ = menu_->addAction(QString());
    copyAction_ = menu_->addAction(QString());
    commandLineAction_ = menu_->addAction(QString());
    connect(browserAction_, &QAction::triggered, this, &BrowserHost::openBrowser);
    // The lambdas read menuRow_ when they are triggered, so they act on the row chosen by the
    // latest showGridMenu.
    connect(playersAction_, &QAction::triggered, this, [this] { openPlayers(menuRow_); });
    connect(copyAction_, &QAction::triggered, this, [this] { copyAddress(menuRow_); });
    connect(commandLineAction_, &QAction::triggered, this, [this] {
        if (const std::optional<JoinRequest> request = savedRequest(menuRow_, JoinRequest::From::ServerList))
            Q_EMIT commandLineRequested(*request);
    });
    // CustomContextMenu makes the grid emit customContextMenuRequested with a viewport position
    // instead of showing a menu of its own.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &BrowserHost::showGridMenu);
}

BrowserHost::~BrowserHost() = default;

// key true writes only the web API key, and false writes the view settings. Both come from
// browser_, so nothing is written before the browser exists.
void BrowserHost::writeBrowserSettings(bool key)
{
    if (!browser_)
        return;
    viewSave_->stop();
    const IniFile file(settingsFile());
    guarded(desktop_, dialogOwner(), [&] {
        if (key)
            writeWebApiKey(file, browser_->settings().webApiKey);
        else
            writeBrowserView(file, browser_->settings());
    });
}

void BrowserHost::setTimings(const BrowserTimings &timings)
{
    timings_ = timings;
    if (browser_)
        browser_->setQueryTimeout(timings.queryTimeout);
    if (players_)
        players_->list()->setTimeout(timings.queryTimeout);
    if (slotWait_)
        slotWait_->watch().setTiming(timings.slot);
}

// The windows that ask servers load the network module when first opened;
// without it they stay closed and the error box says why.
NetworkTransport *BrowserHost::network()
{
    // transport is set only if networkTransport() returns. A null result tells openPlayers and
    // slotWaitWindow to give up, and they try again on their next call.
    NetworkTransport *transport = nullptr;
    guarded(desktop_, owner_, [&] { transport = &networkTransport(); });
    return transport;
}

QString BrowserHost::address(int listRow) const
{
    // Valid rows run from 1 to count. With 5 saved servers, rows 0 and 6 both give an empty
    // string, which callers treat as no server.
    return listRow >= 1 && listRow <= list_.count() ? list_.address(listRow) : QString();
}

// The menu acts on the row under the mouse and leaves the grid's selection,
// which the connect button follows, as it is.
void BrowserHost::showGridMenu(const QPoint &position)
{
    const QModelIndex index = grid_->indexAt(position);
    // Clicking the third grid row (index 2) gives menuRow_ 3. Clicking below the last row gives 0.
    menuRow_ = index.isValid() && index.row() < list_.count() ? index.row() + 1 : 0;
    // An address made only of spaces counts as none. The browser action stays enabled whatever the
    // row.
    const bool hasAddress = !address(menuRow_).trimmed().isEmpty();
    browserAction_->setText(tr("Браузер серверов…"));
    playersAction_->setText(tr("Игроки…"));
    copyAction_->setText(tr("Копировать адрес"));
    commandLineAction_->setText(tr("Копировать командную строку"));
    playersAction_->setEnabled(hasAddress);
    copyAction_->setEnabled(hasAddress);
    commandLineAction_->setEnabled(hasAddress);
    // The position is in viewport coordinates, so it is mapped from the viewport and not from the
    // grid.
    menu_->popup(grid_->viewport()->mapToGlobal(position));
}

void BrowserHost::openBrowser()
{
    // The browser is built only once. Later calls just show the existing one.
    if (!browser_) {
        // Without the network module the browser opens all the same, its
        // saved servers and history there to see, and its line says why no
        // server answers.
        QString missing;
        NetworkTransport *network = nullptr;
        // A Failure from networkTransport() does not stop the browser from opening. Its text
        // becomes the missing-network line, and unavailable_ stands in as the transport.
        try {
            network = &networkTransport();
        } catch (const Failure &failure) {
            missing = failure.text();
            unavailable_ = unavailableNetwork(missing);
            network = unavailable_.get();
        }
        // The browser holds *network, which may be unavailable_. unavailable_ is declared before
        // browser_, so it is destroyed after it.
        browser_ = std::make_unique<ServerBrowser>(list_, *network);
        if (!missing.isEmpty())
            browser_->setNetworkMissing(missing);
        browser_->setQueryTimeout(timings_.queryTimeout);
        browser_->setSettings(readBrowserSettings(IniFile(settingsFile()), browser_->listNames()));
        // The history is loaded before it is handed to the browser. A load failure is reported,
        // and the browser still gets the history object.
        guarded(desktop_, owner_, [this] { history_.loadOnce(); });
        browser_->setHistory(&history_);
        connect(browser_.get(), &ServerBrowser::joinAddressRequested, this, &BrowserHost::joinAddress);
        connect(browser_.get(), &ServerBrowser::waitAddressRequested, this,
            &BrowserHost::waitForAddress);
        connect(browser_.get(), &ServerBrowser::saveRequested, this, &BrowserHost::saveServer);
        connect(browser_.get(), &ServerBrowser::viewChanged, viewSave_, qOverload<>(&QTimer::start));
        // A key change is written at once, not through the timer.
        connect(browser_.get(), &ServerBrowser::webApiKeyChanged, this,
            [this] { writeBrowserSettings(true); });
        connect(browser_.get(), &ServerBrowser::keyHelpRequested, this, [this] {
            desktop_.openUrl(QStringLiteral("https://steamcommunity.com/dev/apikey"));
        });
        connect(browser_.get(), &ServerBrowser::joinRequested, this, &BrowserHost::join);
        connect(browser_.get(), &ServerBrowser::waitRequested, this, &BrowserHost::waitForSlot);
        connect(browser_.get(), &ServerBrowser::importPlatformRequested, this,
            &BrowserHost::importPlatformHistory);
        connect(browser_.get(), &ServerBrowser::importFileRequested, this,
            &BrowserHost::importSharedList);
        connect(browser_.get(), &ServerBrowser::exportRequested, this, &BrowserHost::exportServers);
    }
    showModeless(browser_.get());
}

void BrowserHost::openPlayers(int listRow)
{
    const QString where = address(listRow);
    if (where.trimmed().isEmpty())
        return;
    // The window is created only once a transport is available. After that, each call asks it
    // about the new address.
    if (!players_) {
        NetworkTransport *network = this->network();
        if (!network)
            return;
        players_ = std::make_unique<PlayersWindow>(*network);
        players_->list()->setTimeout(timings_.queryTimeout);
    }
    // Cell 0 of the saved row goes along with the address.
    players_->ask(where, list_.cell(0, listRow));
    showModeless(players_.get());
}

void BrowserHost::copyAddress(int listRow)
{
    const QString where = address(listRow);
    // The address is copied as stored, untrimmed.
    if (!where.isEmpty())
        QGuiApplication::clipboard()->setText(where);
}

SlotWaitWindow *BrowserHost::slotWaitWindow()
{
    if (!slotWait_) {
        NetworkTransport *network = this->network();
        if (!network)
            return nullptr;
        slotWait_ = std::make_unique<SlotWaitWindow>(*network);
        slotWait_->watch().setTiming(timings_.slot);
        // One window serves both waitForSlot and waitForAddress, and its slotFree signal always
        // leads to joinWaited.
        connect(slotWait_.get(), &SlotWaitWindow::slotFree, this, &BrowserHost::joinWaited);
    }
    return slotWait_.get();
}

void BrowserHost::waitForSlot(int listRow)
{
    // The row is checked before the window is made, so an empty row never loads the network
    // module.
    if (address(listRow).isEmpty())
        return;
    SlotWaitWindow *window = slotWaitWindow();
    if (!window)
        return;
    guarded(desktop_, owner_, [&] {
        // When no request can be built, waited_ becomes empty and the window is not shown.
        waited_ = savedRequest(listRow, JoinRequest::From::SlotWait);
        if (!waited_)
            return;
        waitedRow_ = listRow;
        window->wait(waited_->address.text(), waited_->name);
        showModeless(window);
    });
}

void BrowserHost::waitForAddress(const QString &where, const QString &name)
{
    // An address that does not parse is ignored without a message.
    const std::optional<ServerAddress> parsed = parseServerAddress(where);
    if (!parsed)
        return;
    SlotWaitWindow *window = slotWaitWindow();
    if (!window)
        return;
    waited_ = JoinRequest{*parsed, name, std::nullopt, JoinRequest::From::SlotWait};
    waitedRow_ = 0; // not a saved server: joined by its address
    window->wait(waited_->address.text(), name);
    showModeless(window);
}

// The list may have changed while waiting: a saved entry is found again by
// its address.
void BrowserHost::joinWaited()
{
    // A slotFree signal with nothing recorded does nothing.
    if (!waited_)
        return;
    const JoinRequest request = *waited_;
    if (waitedRow_ == 0) {
        Q_EMIT joinRequested(request);
        return;
    }
    // A row whose address does not parse gives nullopt, which never equals request.address.
    const auto isWaited = [&](int listRow) { return parseServerAddress(address(listRow)) == request.address; };
    // The remembered row is tried first, then the first match counting from 1. If the server was
    // at row 4 and a deletion above moved it to row 2, isWaited(4) fails and the loop finds row 2.
    int row = isWaited(waitedRow_) ? waitedRow_ : 0;
    for (int listRow = 1; row == 0 && listRow <= list_.count(); ++listRow)
        if (isWaited(listRow))
            row = listRow;
    // Here the saved server is gone, so the player is warned and no join is sent.
    if (row == 0) {
        desktop_.showMessage(owner_,
            tr("Место освободилось, но сервера %1 больше нет в списке.").arg(request.address.text()),
            tr("Браузер серверов"), MessageIcon::Warning);
        return;
    }
    // List row 4 is grid index 3.
    grid_->setCurrentIndex(list_.index(row - 1, 0));
    showPageOf(grid_);
    Q_EMIT joinRequested(request);
}

// Named as the browser shows it when it has the server's own name, else as
// saved.
std::optional<JoinRequest> BrowserHost::savedRequest(int listRow, JoinRequest::From from)
{
    // Every browser row is scanned and the last one with this listRow wins. Without a browser, the
    // saved name stays.
    QString name = list_.cell(0, listRow);
    if (browser_) {
        for (int row = 0; row < browser_->rows().rowCount(); ++row)
            if (browser_->rows().row(row).listRow == listRow)
                name = browser_->rows().row(row).shownName();
    }
    // joinRequestFor decides whether the address can be joined. Its empty result is passed on.
    return joinRequestFor(desktop_, owner_, address(listRow), name, from);
}

// The joined server is picked in the grid, where the player sees it, as if
// picked there; the connect button then aims at it too.
void BrowserHost::join(int listRow)
{
    guarded(desktop_, owner_, [&] {
        const std::optional<JoinRequest> request = savedRequest(listRow, JoinRequest::From::ServerList);
        if (!request)
            return;
        // The grid row is picked only after a request was made, so a rejected join leaves the
        // selection alone.
        grid_->setCurrentIndex(list_.index(listRow - 1, 0));
        showPageOf(grid_);
        Q_EMIT joinRequested(*request);
    });
}

// A server from the Internet, the network or the history is joined by its
// address alone: the saved list and its grid stay as they are.
void BrowserHost::joinAddress(const QString &where, const QString &name)
{
    guarded(desktop_, owner_, [&] {
        if (const std::optional<JoinRequest> request
            = joinRequestFor(desktop_, owner_, where, name, JoinRequest::From::Browser))
            Q_EMIT joinRequested(*request);
    });
}

// As the add-server dialog would: a plain address, a name without "=" (which
// addServers takes out), saved at once.
void BrowserHost::saveServer(const QString &where, const QString &name)
{
    // Message boxes sit over the browser while it is visible, and over the main window otherwise.
    QWidget *owner = dialogOwner();
    if (!mayChangeServerList(desktop_, owner, list_))
        return;
    guarded(desktop_, owner, [&] {
        // There are three outcomes. Anything added is saved. Otherwise the server is reported as
        // already known when count.known is above 0, or as unusable when it is not.
        const ImportCount count = addServers(list_, { { name, where } });
        if (count.added > 0) {
            list_.save();
            return;
        }
        desktop_.showMessage(owner,
            count.known > 0 ? tr("Сервер %1 уже есть в списке.").arg(where)
                            : tr("Адрес %1 не годится для списка.").arg(where),
            tr("Браузер серверов"), MessageIcon::Information);
    });
}

QWidget *BrowserHost::dialogOwner() const
{
    return browser_ && browser_->isVisible() ? browser_.get() : owner_;
}

// The folder of launcher_config/: the launcher's own, or an installed
// launcher's data folder, where the player may write.
namespace {

QString ownFolder()
{
    // The trailing separator lets callers add a file name, as exportServers does with servers.txt.
    return QDir::toNativeSeparators(baseFolder() + u'/');
}

// The servers an import offers that say when they were played.
std::vector<PlayHistory::Entry> playedEntries(const std::vector<OfferedServer> &servers)
{
    std::vector<PlayHistory::Entry> entries;
    for (const OfferedServer &server : servers) {
        const std::optional<ServerAddress> address = parseServerAddress(server.address.trimmed());
        // A server is kept only if its address parses and lastPlayed is positive. lastPlayed is
        // read as seconds since the epoch, in UTC.
        if (address && server.lastPlayed > 0)
            entries.push_back({*address, server.name,
                               QDateTime::fromSecsSinceEpoch(server.lastPlayed, Qt::UTC)});
    }
    return entries;
}

} // namespace

void BrowserHost::importPlatformHistory()
{
    // When no history file is found, the chooser starts in the launcher's folder.
    const QString found = findPlatformHistory(gameFolder());
    importServers(tr("Импорт избранного и истории Steam"),
        found.isEmpty() ? ownFolder() : found,
        tr("История браузера серверов (serverbrowser_hist.vdf);;Файлы VDF (*.vdf);;"
           "Все файлы (*)"),
        true);
}

void BrowserHost::importSharedList()
{
    importServers(tr("Импорт списка серверов"), ownFolder(),
        tr("Текстовые файлы (*.txt);;Все файлы (*)"), false);
}

// The list is saved at once, as after Add; a list that could not be saved is
// not offered servers at all.
void BrowserHost::importServers(
    const QString &title, const QString &start, const QString &filters, bool platform)
{
    QWidget *owner = dialogOwner();
    if (!mayChangeServerList(desktop_, owner, list_))
        return;
    // An empty result means the chooser was cancelled.
    const QString file = desktop_.chooseFile(owner, FileChoice::Open, title, start, filters);
    if (file.isEmpty())
        return;
    guarded(desktop_, owner, [&] {
        // The size is checked before reading, and the read is capped at the same limit as well.
        if (QFileInfo(file).size() > kMaxImportBytes)
            throw Failure(cannotOpenText(file, QStringLiteral("File is too large")));
        const QByteArray bytes = readFileBytes(file, kMaxImportBytes);
        PlatformServers offered;
        // Only the platform history fills otherGames. A shared list leaves it default.
        if (platform)
            offered = readPlatformHistory(bytes, QFileInfo(file).fileName());
        else
            offered.servers = readSharedList(bytes);
        const ImportCount count = addServers(list_, offered.servers);
        if (count.added > 0)
            list_.save();
        // Steam's own history keeps the times it was played.
        if (platform)
            history_.merge(playedEntries(offered.servers));
        // The report is shown even when nothing was added.
        desktop_.showMessage(owner, importReport(count, offered.otherGames), tr("Импорт серверов"),
            MessageIcon::Information);
    });
}

void BrowserHost::exportServers(const QList<int> &listRows)
{
    QWidget *owner = dialogOwner();
    // Export does not change the list, so it needs no mayChangeServerList check.
    const QStringList entries = exportedEntries(list_, listRows);
    const QString file = desktop_.chooseFile(owner, FileChoice::Save, tr("Экспорт списка серверов"),
        ownFolder() + QStringLiteral("servers.txt"),
        tr("Текстовые файлы (*.txt);;Все файлы (*)"));
    if (file.isEmpty())
        return;
    guarded(desktop_, owner, [&] {
        writeListFile(file, entries);
        desktop_.showMessage(owner,
            tr("Серверов записано в %2: %1.")
                .arg(entries.size())
                .arg(QDir::toNativeSeparators(file)),
            tr("Экспорт серверов"), MessageIcon::Information);
    });
}

void BrowserHost::shutDown()
{
    // A save that the timer still holds is written now, since the timer would not fire after
    // shutdown.
    if (viewSave_->isActive())
        writeBrowserSettings(false);
    if (slotWait_)
        slotWait_->cancel();
    // The windows are hidden, not destroyed. Windows never opened are null and are skipped.
    for (QWidget *window : std::initializer_list<QWidget *> { browser_.get(), players_.get() })
        if (window)
            window->hide();
}

} // namespace corvane
