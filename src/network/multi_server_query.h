#pragma once

#include "network/server_query.h"
#include "query/many_servers_query.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace corvane {

// Asks many game servers for their ServerInfo, at most maxInFlight() at a
// time, each as a ServerQuery with its challenge rounds, retry and time-outs;
// it reports as ManyServersQuery describes, and a silent server holds only
// its own place.
class MultiServerQuery final : public ManyServersQuery {
    Q_OBJECT

public:
    static constexpr int kDefaultMaxInFlight = 32;

    explicit MultiServerQuery(QObject *parent = nullptr);
    ~MultiServerQuery() override;

    void start(const QStringList &addresses) override;
    void cancel() override;
    bool isActive() const override { return active_; }
    int inFlight() const override;

    // Takes effect at the next start(); at least 1.
    void setMaxInFlight(int count);
    int maxInFlight() const { return maxInFlight_; }
    // How long each attempt waits, as ServerQuery::setTimeout().
    void setTimeout(std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    struct Slot {
        ServerQuery *query = nullptr;
        int index = -1; // the address it asks, -1 when idle
    };

    void addSlot();
    void launch(Slot &slot);
    // Hands the slot the next address, then emits the report of the address
    // it had, and finished() after the last one.
    void report(std::size_t slotNumber, const std::function<void(int index)> &emitReport);

    QStringList addresses_;
    std::vector<Slot> slots_; // queries are reused from run to run
    int next_ = 0;
    int reported_ = 0;
    int maxInFlight_ = kDefaultMaxInFlight;
    std::chrono::milliseconds timeout_ = A2sQuery::kDefaultTimeout;
    quint64 run_ = 0; // bumped by start() and cancel(), so reports can tell they are stale
    bool active_ = false;
};

} // namespace corvane
