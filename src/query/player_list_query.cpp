#include "query/player_list_query.h"

namespace corvane {

QByteArray PlayerListQuery::request(const QByteArray &challenge) const
{
    return playerRequest(challenge);
}

bool PlayerListQuery::deliver(const QByteArray &answer, int pingMs)
{
    const std::optional<QList<PlayerInfo>> players = parsePlayerAnswer(answer);
    if (!players)
        return false;
    finish();
    Q_EMIT answered(*players, pingMs);
    return true;
}

} // namespace corvane
