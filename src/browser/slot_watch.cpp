/*
 * Polls one server's info until it reports fewer players than slots, the time limit runs out, or
 * the wait is cancelled. start() resets everything through stop(), arms the limit and the
 * once-a-second tick, and asks at once; each answer or failure then arms the single-shot next_
 * timer for one poll interval, so questions never overlap. ask() and askLater() check waiting_, so
 * a stopped watch schedules no further question.
 */
#include "browser/slot_watch.h"


namespace corvane {

SlotWatch::SlotWatch(NetworkTransport &network, QObject *parent)
    : QObject(parent), query_(std::make_unique<ServerInfoQuery>(network))
{
    next_.setSingleShot(true);
    limit_.setSingleShot(true);
    tick_.setInterval(1000);
    connect(&next_, &QTimer::timeout, this, &SlotWatch::ask);
    connect(&tick_, &QTimer::timeout, this, &SlotWatch::tick);
    connect(&limit_, &QTimer::timeout, this, [this] {
        stop();
        Q_EMIT gaveUp();
    });
    connect(
        query_.get(), &ServerInfoQuery::answered, this, [this](const ServerInfo &info) { answered(info); });
    connect(
        query_.get(), &ServerInfoQuery::noAnswer, this, [this](const QString &, QueryFailure failure) {
            askLater();
            Q_EMIT noAnswer(failure);
        });
    // Applies the default timing so the query timeout is set even if setTiming is never called.
    setTiming(Timing());
}

void SlotWatch::setTiming(const Timing &timing)
{
    timing_ = timing;
    query_->setTimeout(timing.queryTimeout);
}

void SlotWatch::start(const QString &address)
{
    stop();
    address_ = address;
    waiting_ = true;
    // deadline_ runs alongside limit_ so remaining() can report the time left.
    deadline_.setRemainingTime(timing_.limit);
    limit_.start(timing_.limit);
    tick_.start();
    ask();
}

void SlotWatch::cancel()
{
    stop();
}

std::chrono::milliseconds SlotWatch::remaining() const
{
    return waiting_ ? std::chrono::milliseconds(deadline_.remainingTime())
                    : std::chrono::milliseconds(0);
}

void SlotWatch::ask()
{
    if (waiting_)
        query_->query(address_);
}

void SlotWatch::answered(const ServerInfo &info)
{
    if (info.players < info.maxPlayers) {
        stop();
        Q_EMIT slotFree(info);
        return;
    }
    askLater();
    Q_EMIT stillFull(info);
}

void SlotWatch::askLater()
{
    if (waiting_)
        next_.start(timing_.poll);
}

void SlotWatch::stop()
{
    waiting_ = false;
    query_->cancel();
    next_.stop();
    limit_.stop();
    tick_.stop();
}

} // namespace corvane
