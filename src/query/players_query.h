#pragma once

#include "query/a2s_player.h"
#include "query/query_failure.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>

namespace corvane {

// Asks one game server who is on it; it reports as InfoQuery does.
class PlayersQuery : public QObject {
    Q_OBJECT

public:
    virtual void query(const QString &address) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
    virtual void setTimeout(std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    void answered(const QList<corvane::PlayerInfo> &players, int pingMs);
    void noAnswer(const QString &reason, corvane::QueryFailure failure);

protected:
    PlayersQuery() = default;
};

} // namespace corvane
