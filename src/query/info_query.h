#pragma once

#include "query/a2s_info.h"
#include "query/one_server_query.h"

namespace corvane {

// Asks one game server for its ServerInfo.
class InfoQuery : public OneServerQuery {
    Q_OBJECT

Q_SIGNALS:
    void answered(const corvane::ServerInfo &info, int pingMs);

protected:
    InfoQuery() = default;
};

} // namespace corvane
