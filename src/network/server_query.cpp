#include "network/server_query.h"

namespace corvane {

QByteArray ServerQuery::request(const QByteArray &challenge) const
{
    return infoRequest(challenge);
}

bool ServerQuery::deliver(const QByteArray &answer, int pingMs)
{
    const std::optional<ServerInfo> info = parseInfoAnswer(answer);
    if (!info)
        return false;
    finish();
    Q_EMIT answered(*info, pingMs);
    return true;
}

} // namespace corvane
