#include "network/player_query.h"

namespace corvane {

QByteArray PlayerQuery::request(const QByteArray &challenge) const
{
    return playerRequest(challenge);
}

bool PlayerQuery::deliver(const QByteArray &answer, int pingMs)
{
    const std::optional<QList<PlayerInfo>> players = parsePlayerAnswer(answer);
    if (!players)
        return false;
    finish();
    Q_EMIT answered(*players, pingMs);
    return true;
}

} // namespace corvane
