#pragma once

#include "query/a2s_info.h"
#include "query/many_servers_query.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

namespace corvane {

class NetworkTransport;
class ServerList;

// Servers with what each said about itself, asked many at a time and filled
// in as the answers come: the saved servers, a row per entry of the list
// (blank lines left out), or servers found elsewhere, added as they are found.
class ServerRows : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Lock, Name, Map, Players, Ping, Address, Status, Played, ColumnCount };
    // Numbers for the numeric columns, so "10" sorts after "9".
    static constexpr int kSortRole = Qt::UserRole + 1;

    enum class State { Asking, Answered, NoAnswer };
    struct Row {
        int listRow = 0; // the entry's row in the main window's grid
        QString savedName;
        QString address;
        State state = State::Asking;
        ServerInfo info; // when answered
        int pingMs = -1;
        QueryFailure failure = QueryFailure::NoAnswer;
        QDateTime played; // in the history: when last played

        bool isEmpty() const { return state == State::Answered && info.humans() == 0; }

        bool isFull() const
        {
            return state == State::Answered && info.maxPlayers > 0
                && info.players >= info.maxPlayers;
        }
        // The live name once there is one, else the saved one.
        QString shownName() const;
    };

    ServerRows(const ServerList &list, NetworkTransport &network, QObject *parent = nullptr);
    // Rows of servers found elsewhere, none at first.
    explicit ServerRows(NetworkTransport &network, QObject *parent = nullptr);

    // A found server: its address, a name to show until it answers, when it
    // was last played.
    struct Found {
        QString address;
        QString name;
        QDateTime played;
    };
    // Found rows: no rows, nothing asked.
    void clear();
    // Found rows: appended and asked as they come.
    void add(const std::vector<Found> &servers);
    // Found rows: these rows in this order, keeping what is known of
    // addresses still there; only new ones are asked.
    void replace(const std::vector<Found> &servers);

    // Reads the list afresh (found rows: keeps them) and asks every server again.
    void refresh();
    // Reads the list afresh, keeping what is known of addresses still in it,
    // and asks only the servers without a status yet.
    void followList();
    // Stops asking; rows not answered yet stay as they are.
    void stop();

    ManyServersQuery &query() { return *query_; }
    const ManyServersQuery &query() const { return *query_; }
    const Row &row(int index) const { return rows_.at(std::size_t(index)); }
    int answeredCount() const;
    int waitingCount() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The counts changed: a row was answered or gave up, or the rows were read again.
    void progressed();

private:
    void rebuild(bool keepKnown);
    void askWaitingRows();
    void markChanged(int row);
    void flushChanges();
    QVariant display(const Row &row, int column) const;
    QVariant sortKey(const Row &row, int column) const;
    QVariant toolTip(const Row &row, int column) const;

    void setRows(std::vector<Row> rows, bool keepKnown);

    const ServerList *list_ = nullptr; // none for found rows
    std::vector<Row> rows_;
    std::vector<int> asked_; // the row of each address of the running query
    std::unique_ptr<ManyServersQuery> query_;
    QTimer changes_; // answers come in bursts; the view hears of them in batches
    int firstChanged_ = -1;
    int lastChanged_ = -1;
    mutable QPixmap lock_; // drawn at its first use
};

// What the player asks of the rows beside the words. A row that has not
// answered passes only while none of these is set.
struct RowConditions {
    bool notFull = false;
    bool notEmpty = false;
    bool noPassword = false;
    int maxPingMs = 0; // 0: any
    QString mode; // a game type tag ("coop", "versus"...); empty: any
    QString map; // a map's whole name ("c2m1_highway"), any case; empty: any
    bool secure = false; // VAC-secured only
    bool dedicated = false; // dedicated servers only

    bool any() const
    {
        return notFull || notEmpty || noPassword || maxPingMs > 0 || !mode.isEmpty()
            || !map.isEmpty() || secure || dedicated;
    }
    bool operator==(const RowConditions &) const = default;
};

// Whether an answered server meets the conditions; the mode is read from
// the server's tags, and a server without tags passes it. A dedicated server
// is one that calls itself 'd' (not a listen server, not a SourceTV relay).
bool meetsConditions(const ServerRows::Row &row, const RowConditions &conditions);

// Sorts the rows by any column and keeps those whose saved name, live name,
// map or address holds every word of the filter, ignoring case, and that
// meet the conditions.
class ServerFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ServerFilter(ServerRows *rows, QObject *parent = nullptr);

    void setFilterWords(const QString &text);
    void setConditions(const RowConditions &conditions);
    const RowConditions &conditions() const { return conditions_; }
    // The source row of a row as shown.
    int rowAt(int shownRow) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ServerRows *rows_;
    QStringList words_;
    RowConditions conditions_;
};

} // namespace corvane
