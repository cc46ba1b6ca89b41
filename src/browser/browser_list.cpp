/*
 * Builds one browser list's chain of rows, filter and table, and tracks whether the list has
 * searched since the window last opened. The list takes ownership of its rows, and the filter sits
 * between the rows and the table. Subclasses supply search(). shown() runs it once per opening,
 * and refresh() runs it on demand.
 */
#include "browser/browser_list.h"

#include <QHeaderView>
#include <QTableView>

#include <iterator>
#include <utility>

namespace corvane {

// makeTable() reads window_ and filter_, which are declared before table_, so both are set by the
// time it runs.
BrowserList::BrowserList(QString name, ServerRows *rows, QWidget *window)
    : QObject(window), name_(std::move(name)), window_(window), rows_(rows),
      filter_(new ServerFilter(rows, this)), table_(makeTable())
{
    rows_->setParent(this);
}

QTableView *BrowserList::makeTable()
{
    // The window's child until its tab takes it.
    auto *table = new QTableView(window_);
    table->setModel(filter_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView *header = table->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(ServerRows::Lock, QHeaderView::Fixed);
    header->setStretchLastSection(true);
    // The list's own order until the player sorts.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // Each width is applied to the column with the same index, starting at column 0.
    const int widths[] = { 24, 230, 130, 100, 60, 160, 120 };
    for (int column = 0; column < int(std::size(widths)); ++column)
        header->resizeSection(column, widths[column]);
    // Only the history knows when a server was played.
    table->setColumnHidden(ServerRows::Played, true);
    return table;
}

QWidget *BrowserList::page() const
{
    return table_;
}

void BrowserList::shown()
{
    if (!searched_) {
        searched_ = true;
        search();
    }
}

void BrowserList::refresh()
{
    // searched_ is set afterwards so that a later shown() in the same opening does not search a
    // second time.
    searchAgain();
    searched_ = true;
}

void BrowserList::stop()
{
    stopSource();
    rows_->stop();
}

bool BrowserList::showsWaiting() const
{
    return rows_->query().isActive();
}

void BrowserList::join(const ServerRows::Row &server)
{
    Q_EMIT joinAddressRequested(server.address, server.shownName());
}

void BrowserList::waitForSlot(const ServerRows::Row &server)
{
    Q_EMIT waitAddressRequested(server.address, server.shownName());
}

} // namespace corvane
