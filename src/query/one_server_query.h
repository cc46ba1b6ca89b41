#pragma once

#include "query/query_failure.h"

#include <QObject>
#include <QString>

#include <chrono>

namespace corvane {

// Asks one game server one question. After query() exactly one report
// follows, the answer (a signal of the kind of question) or noAnswer(), never
// from inside query(), unless cancel() or the next query() comes first: then
// the earlier one reports nothing. The sockets behind it live in the network
// module (networkModule()).
class OneServerQuery : public QObject {
    Q_OBJECT

public:
    // address is "host[:port]", as parseServerAddress() reads it.
    virtual void query(const QString &address) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
    // How long each attempt waits for an answer.
    virtual void setTimeout(std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    // reason is a short English text for logs and tooltips.
    void noAnswer(const QString &reason, corvane::QueryFailure failure);

protected:
    OneServerQuery() = default;
};

} // namespace corvane
