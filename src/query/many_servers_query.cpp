#include "query/many_servers_query.h"

#include "query/server_info_query.h"

#include <algorithm>

namespace corvane {

ManyServersQuery::ManyServersQuery(NetworkTransport &transport, QObject *parent)
    : QObject(parent), transport_(transport)
{
}

ManyServersQuery::~ManyServersQuery()
{
    cancel();
    // Before the shared transport their channels live on.
    for (Slot &slot : slots_)
        delete slot.query;
    slots_.clear();
}

void ManyServersQuery::start(const QStringList &addresses)
{
    cancel();
    active_ = true;
    addresses_ = addresses;
    next_ = 0;
    reported_ = 0;
    const int used = std::min(maxInFlight_, int(addresses_.size()));
    while (int(slots_.size()) < used)
        addSlot();
    for (int i = 0; i < used; ++i)
        launch(slots_[std::size_t(i)]);
    if (addresses_.isEmpty()) {
        const quint64 run = run_;
        QMetaObject::invokeMethod(
            this,
            [this, run] {
                if (run != run_ || !addresses_.isEmpty())
                    return; // stale, or addresses were appended since
                active_ = false;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
}

void ManyServersQuery::append(const QStringList &addresses)
{
    if (addresses.isEmpty())
        return;
    addresses_.append(addresses);
    active_ = true;
    const int used = std::min(maxInFlight_, int(addresses_.size() - reported_));
    while (int(slots_.size()) < used)
        addSlot();
    for (Slot &slot : slots_)
        if (slot.index < 0 && next_ < addresses_.size() && inFlight() < maxInFlight_)
            launch(slot);
}

void ManyServersQuery::cancel()
{
    ++run_;
    active_ = false;
    for (Slot &slot : slots_) {
        slot.query->cancel();
        slot.index = -1;
    }
}

int ManyServersQuery::inFlight() const
{
    return int(std::count_if(
        slots_.begin(), slots_.end(), [](const Slot &slot) { return slot.index >= 0; }));
}

void ManyServersQuery::setMaxInFlight(int count)
{
    maxInFlight_ = std::max(count, 1);
}

void ManyServersQuery::setTimeout(std::chrono::milliseconds timeout)
{
    timeout_ = timeout;
    for (Slot &slot : slots_)
        slot.query->setTimeout(timeout);
}

void ManyServersQuery::addSlot()
{
    const std::size_t number = slots_.size();
    auto *query = new ServerInfoQuery(transport_, this);
    query->setTimeout(timeout_);
    connect(
        query, &ServerInfoQuery::answered, this, [this, number](const ServerInfo &info, int pingMs) {
            report(number, [&](int index) { Q_EMIT answered(index, info, pingMs); });
        });
    connect(query, &ServerInfoQuery::noAnswer, this,
        [this, number](const QString &reason, QueryFailure failure) {
            report(number, [&](int index) { Q_EMIT noAnswer(index, reason, failure); });
        });
    slots_.push_back({ query, -1 });
}

void ManyServersQuery::launch(Slot &slot)
{
    if (next_ >= addresses_.size()) {
        slot.index = -1;
        return;
    }
    slot.index = next_++;
    slot.query->query(addresses_.at(slot.index));
}

void ManyServersQuery::report(
    std::size_t slotNumber, const std::function<void(int index)> &emitReport)
{
    Slot &slot = slots_[slotNumber];
    const int index = slot.index;
    if (index < 0)
        return;
    // The next address goes out first, so that a slow receiver of the report
    // does not keep the slot idle; query() reports nothing from inside.
    launch(slot);
    const bool last = ++reported_ == addresses_.size();
    if (last)
        active_ = false;
    const quint64 run = run_;
    emitReport(index);
    if (last && run == run_)
        Q_EMIT finished();
}

} // namespace corvane
