#pragma once

#include "query/a2s_info.h"
#include "query/a2s_query.h"

namespace corvane {

// Asks one game server for its ServerInfo (A2S_INFO); the report is
// answered() or noAnswer(), as A2sQuery describes.
class ServerInfoQuery : public A2sQuery {
    Q_OBJECT

public:
    explicit ServerInfoQuery(NetworkTransport &transport, QObject *parent = nullptr)
        : A2sQuery(transport, parent)
    {
    }

Q_SIGNALS:
    void answered(const corvane::ServerInfo &info, int pingMs);

private:
    QByteArray request(const QByteArray &challenge) const override;
    bool deliver(const QByteArray &answer, int pingMs) override;
};

} // namespace corvane
