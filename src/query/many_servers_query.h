#pragma once

#include "query/a2s_info.h"
#include "query/query_failure.h"
#include "query/shared_port_transport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace corvane {

class NetworkTransport;
class ServerInfoQuery;

// Asks many game servers for their ServerInfo, at most maxInFlight() at a
// time, each as a ServerInfoQuery with its challenge rounds, retry and
// time-outs, so a silent server holds only its own place. Every address gets
// exactly one report, answered() or noAnswer() with its position in the
// list, as soon as its server has answered or given up; finished() follows
// the last report. Nothing is reported from inside start(); start() and
// cancel() end an earlier run, which reports nothing more.
class ManyServersQuery : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultMaxInFlight = 32;

    explicit ManyServersQuery(NetworkTransport &transport, QObject *parent = nullptr);
    ~ManyServersQuery() override;

    void start(const QStringList &addresses);
    // More addresses for the run, numbered on from the last; a run that had
    // finished goes on with them (finished() comes again after their reports).
    void append(const QStringList &addresses);
    void cancel();
    bool isActive() const { return active_; }
    int inFlight() const;

    // Takes effect at the next start(); at least 1.
    void setMaxInFlight(int count);
    int maxInFlight() const { return maxInFlight_; }
    // How long each attempt waits for an answer.
    void setTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds timeout() const { return timeout_; }

Q_SIGNALS:
    void answered(int index, const corvane::ServerInfo &info, int pingMs);
    void noAnswer(int index, const QString &reason, corvane::QueryFailure failure);
    void finished();

private:
    struct Slot {
        ServerInfoQuery *query = nullptr;
        int index = -1; // the address it asks, -1 when idle
    };

    void addSlot();
    void launch(Slot &slot);
    // Hands the slot the next address, then emits the report of the address
    // it had, and finished() after the last one.
    void report(std::size_t slotNumber, const std::function<void(int index)> &emitReport);

    // The queries share one socket where they can: a socket for every
    // server would cost the event loop more than the questions.
    SharedPortTransport transport_;
    QStringList addresses_;
    std::vector<Slot> slots_; // queries are reused from run to run
    int next_ = 0;
    int reported_ = 0;
    int maxInFlight_ = kDefaultMaxInFlight;
    std::chrono::milliseconds timeout_ = kDefaultQueryTimeout;
    quint64 run_ = 0; // bumped by start() and cancel(), so reports can tell they are stale
    bool active_ = false;
};

} // namespace corvane
