/*
 * Shows the saved servers as one tab of the browser: a ServerRows model built over the ServerList,
 * seen through a filter in a table. Just before the model resets, the address of the current row
 * is stored. Just after the reset, the shown row with that address is made current again and
 * changed is emitted. A zero-interval single-shot timer folds bursts of list insertions, removals,
 * edits and resets into one followList call, made only while the window is visible. Join and wait
 * pass on the entry's grid row (listRow) rather than its address.
 */
#include "browser/saved_list.h"

#include "servers/server_list.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace corvane {

SavedList::SavedList(const ServerList &list, NetworkTransport &network, QWidget *window)
    : BrowserList(QStringLiteral("saved"), new ServerRows(list, network), window)
{
    // A re-read of the list keeps the player on the server they had chosen.
    connect(&rows(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = table()->currentIndex();
        // The table shows the filter's rows, so the view row is mapped to a rows-model row first:
        // shown row 2 may be row 7 of the model. With nothing current, the empty string makes the
        // reset handler select nothing.
        keptAddress_ = current.isValid() ? rows().row(filter().mapToSource(current).row()).address
                                         : QString();
    });
    connect(&rows(), &QAbstractItemModel::modelReset, this, [this] {
        // An empty kept address ends the loop at once; an address no longer shown leaves no row
        // current.
        for (int shown = 0; shown < filter().rowCount() && !keptAddress_.isEmpty(); ++shown) {
            if (rows().row(filter().rowAt(shown)).address == keptAddress_) {
                table()->setCurrentIndex(filter().index(shown, ServerRows::Name));
                break;
            }
        }
        Q_EMIT changed();
    });

    // While open, the window follows the list's changes, asking only new servers.
    auto *follow = new QTimer(this);
    // start() restarts a running single-shot timer, so every signal raised in one pass of the
    // event loop leads to a single timeout.
    follow->setSingleShot(true);
    follow->setInterval(0);
    connect(follow, &QTimer::timeout, this, [this] {
        // A hidden window does not follow the list; it is asked again when next opened.
        if (this->window()->isVisible())
            rows().followList();
    });
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(&list, signal, follow, qOverload<>(&QTimer::start));
    connect(&list, &QAbstractItemModel::dataChanged, follow, qOverload<>(&QTimer::start));
    connect(&list, &QAbstractItemModel::modelReset, follow, qOverload<>(&QTimer::start));
}

QString SavedList::title() const
{
    return tr("Сохранённые");
}

void SavedList::search()
{
    rows().refresh();
}

void SavedList::join(const ServerRows::Row &server)
{
    Q_EMIT joinRequested(server.listRow);
}

void SavedList::waitForSlot(const ServerRows::Row &server)
{
    Q_EMIT waitRequested(server.listRow);
}

bool SavedList::selectListRow(int listRow)
{
    // Scans the shown rows in view order, mapping each to its model row, so a row hidden by the
    // filter is never found.
    for (int shown = 0; shown < filter().rowCount(); ++shown) {
        if (rows().row(filter().rowAt(shown)).listRow == listRow) {
            table()->setCurrentIndex(filter().index(shown, ServerRows::Name));
            return true;
        }
    }
    return false;
}

QList<int> SavedList::selectedListRows() const
{
    QList<int> listRows;
    for (const QModelIndex &index : table()->selectionModel()->selectedRows())
        listRows.append(rows().row(filter().mapToSource(index).row()).listRow);
    // Selection order depends on how the player clicked; sorting gives ascending grid rows, e.g.
    // picking 9 then 4 returns {4, 9}.
    std::sort(listRows.begin(), listRows.end());
    return listRows;
}

} // namespace corvane
