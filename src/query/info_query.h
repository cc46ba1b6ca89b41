#pragma once

#include "query/a2s_info.h"
#include "query/query_failure.h"

#include <QObject>
#include <QString>

#include <chrono>

namespace corvane {

// Asks one game server for its ServerInfo. After query() exactly one report
// follows, answered() or noAnswer(), never from inside query(), unless
// cancel() or the next query() comes first: then the earlier one reports
// nothing. The sockets behind it live in the network module (networkModule()).
class InfoQuery : public QObject {
    Q_OBJECT

public:
    // address is "host[:port]", as parseServerAddress() reads it.
    virtual void query(const QString &address) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
    // How long each attempt waits for an answer.
    virtual void setTimeout(std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    void answered(const corvane::ServerInfo &info, int pingMs);
    // reason is a short English text for logs and tooltips.
    void noAnswer(const QString &reason, corvane::QueryFailure failure);

protected:
    InfoQuery() = default;
};

} // namespace corvane
