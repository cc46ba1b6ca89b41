#pragma once

#include "query/a2s_player.h"
#include "query/one_server_query.h"

#include <QList>

namespace corvane {

// Asks one game server who is on it.
class PlayersQuery : public OneServerQuery {
    Q_OBJECT

Q_SIGNALS:
    void answered(const QList<corvane::PlayerInfo> &players, int pingMs);

protected:
    PlayersQuery() = default;
};

} // namespace corvane
