#pragma once

#include "query/player_list_query.h"

#include <QWidget>

#include <chrono>
#include <memory>

class QLabel;
class QStandardItemModel;
class QTableView;
class QPushButton;

namespace corvane {

class NetworkTransport;

// Who is on one server: name, score and time on the server, asked with
// A2S_PLAYER and sortable by every column.
class PlayerList : public QWidget {
    Q_OBJECT
public:
    explicit PlayerList(NetworkTransport &network, QWidget *parent = nullptr);
    void setTimeout(std::chrono::milliseconds timeout) { query_->setTimeout(timeout); }

    // Asks the server at `address`; `name` heads the list.
    void ask(const QString &address, const QString &name);
    // Asks the last server again.
    void askAgain();
    void clear();

    QString address() const { return address_; }
    QTableView *table() const { return table_; }
    QString headingText() const;
    QString statusText() const;
    bool isAsking() const { return query_->isActive(); }

Q_SIGNALS:
    // A list or a failure arrived.
    void settled();

private:
    void showPlayers(const QList<PlayerInfo> &players);
    void showFailure(QueryFailure failure);
    void setHeadings();

    std::unique_ptr<PlayerListQuery> query_;
    QLabel *heading_;
    QTableView *table_;
    QStandardItemModel *players_;
    QLabel *status_;
    QString address_;
    QString name_;
};

// The player list of one saved server in a window of its own, opened from
// the server grid's context menu.
class PlayersWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlayersWindow(NetworkTransport &network, QWidget *parent = nullptr);
    void ask(const QString &address, const QString &name);

    PlayerList *list() const { return list_; }
    QPushButton *refreshButton() const { return refresh_; }

private:
    PlayerList *list_;
    QPushButton *refresh_;
    QPushButton *close_;
};

} // namespace corvane
