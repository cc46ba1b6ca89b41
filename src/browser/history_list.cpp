/*
 * A BrowserList named "history" whose rows come from a PlayHistory instead of a network source.
 * search copies each history entry (address, name, time played) into ServerRows. The connection to
 * the history's changed signal repeats that copy, but only once the list has been searched. The
 * Played column is shown, and the default sort puts the latest played first.
 */
#include "browser/history_list.h"

#include "servers/play_history.h"

#include <QHeaderView>
#include <QTableView>

#include <vector>

namespace corvane {

HistoryList::HistoryList(NetworkTransport &network, QWidget *window)
    : BrowserList(QStringLiteral("history"), new ServerRows(network), window)
{
    table()->setColumnHidden(ServerRows::Played, false);
    // Room for the time it was played.
    QHeaderView *header = table()->horizontalHeader();
    header->resizeSection(ServerRows::Name, 200);
    header->resizeSection(ServerRows::Status, 90);
    header->resizeSection(ServerRows::Played, 150);
}

QString HistoryList::title() const
{
    return tr("История");
}

BrowserSettings::Sort HistoryList::defaultSort() const
{
    return { ServerRows::Played, true };
}

void HistoryList::setHistory(PlayHistory *history)
{
    // Drops the previous history's connection so only the current one triggers a new search; a
    // null history is allowed and gives an empty list.
    if (history_)
        disconnect(history_, nullptr, this, nullptr);
    history_ = history;
    if (history_)
        connect(history_, &PlayHistory::changed, this, [this] {
            if (searched())
                search();
        });
}

void HistoryList::search()
{
    std::vector<ServerRows::Found> found;
    if (history_) {
        for (const PlayHistory::Entry &entry : history_->entries())
            found.push_back({ entry.address.text(), entry.name, entry.played });
    }
    // replace gets the whole list at once, so entries removed from the history disappear from the
    // rows.
    rows().replace(found);
}

// Re-reads the history first, then calls refresh on the rows so they follow the new list.
void HistoryList::searchAgain()
{
    search();
    rows().refresh();
}

} // namespace corvane
