#pragma once

#include "query/server_info_query.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace corvane {

class NetworkTransport;

// Asks a full server every few seconds until it has a free slot (fewer
// players, bots included, than slots), up to a time limit.
class SlotWatch : public QObject {
    Q_OBJECT
public:
    struct Timing {
        std::chrono::milliseconds poll { 5000 }; // from one answer to the next question
        std::chrono::milliseconds limit { std::chrono::minutes(10) };
        std::chrono::milliseconds queryTimeout = kDefaultQueryTimeout;
    };

    explicit SlotWatch(NetworkTransport &network, QObject *parent = nullptr);

    void setTiming(const Timing &timing);
    const Timing &timing() const { return timing_; }

    void start(const QString &address);
    void cancel();
    bool isWaiting() const { return waiting_; }
    QString address() const { return address_; }
    std::chrono::milliseconds remaining() const;

Q_SIGNALS:
    void stillFull(const corvane::ServerInfo &info);
    void noAnswer(corvane::QueryFailure failure);
    // The wait is over: a slot is free now.
    void slotFree(const corvane::ServerInfo &info);
    // The wait is over: no slot freed in time.
    void gaveUp();
    // Once a second while waiting, for a countdown.
    void tick();

private:
    void ask();
    void answered(const ServerInfo &info);
    void askLater();
    void stop();

    Timing timing_;
    std::unique_ptr<ServerInfoQuery> query_;
    QTimer next_;
    QTimer limit_;
    QTimer tick_;
    QDeadlineTimer deadline_;
    QString address_;
    bool waiting_ = false;
};

} // namespace corvane
