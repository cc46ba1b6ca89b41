#pragma once

#include "query/a2s_player.h"
#include "query/a2s_query.h"

#include <QList>

namespace corvane {

// Asks one game server who is on it (A2S_PLAYER); the report is answered()
// or noAnswer(), as A2sQuery describes.
class PlayerListQuery : public A2sQuery {
    Q_OBJECT

public:
    explicit PlayerListQuery(NetworkTransport &transport, QObject *parent = nullptr)
        : A2sQuery(transport, parent)
    {
    }

Q_SIGNALS:
    void answered(const QList<corvane::PlayerInfo> &players, int pingMs);

private:
    QByteArray request(const QByteArray &challenge) const override;
    bool deliver(const QByteArray &answer, int pingMs) override;
};

} // namespace corvane
