#pragma once

#include "query/a2s_info.h"
#include "query/query_failure.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

namespace corvane {

// Asks many game servers for their ServerInfo, a limited number at a time.
// Every address gets exactly one report, answered() or noAnswer() with its
// position in the list, as soon as its server has answered or given up;
// finished() follows the last report. Nothing is reported from inside
// start(); start() and cancel() end an earlier run, which reports nothing more.
class ManyServersQuery : public QObject {
    Q_OBJECT

public:
    virtual void start(const QStringList &addresses) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
    virtual int inFlight() const = 0;
    // How long each attempt waits for an answer.
    virtual void setTimeout(std::chrono::milliseconds timeout) = 0;

Q_SIGNALS:
    void answered(int index, const corvane::ServerInfo &info, int pingMs);
    void noAnswer(int index, const QString &reason, corvane::QueryFailure failure);
    void finished();

protected:
    ManyServersQuery() = default;
};

} // namespace corvane
