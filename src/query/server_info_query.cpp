#include "query/server_info_query.h"

namespace corvane {

QByteArray ServerInfoQuery::request(const QByteArray &challenge) const
{
    return infoRequest(challenge);
}

bool ServerInfoQuery::deliver(const QByteArray &answer, int pingMs)
{
    const std::optional<ServerInfo> info = parseInfoAnswer(answer);
    if (!info)
        return false;
    finish();
    Q_EMIT answered(*info, pingMs);
    return true;
}

} // namespace corvane
