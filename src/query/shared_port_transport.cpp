#include "query/shared_port_transport.h"

#include <QStringList>

#include <vector>

namespace corvane {

namespace {

// An IPv4 address written as the port writes a sender's: four numbers of
// 0 to 255 without leading zeros. Anything else keeps a channel of its own.
bool isPlainIPv4(const QString &host)
{
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
            return false;
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

class SharedPortTransport::PortChannel final : public DatagramChannel {
public:
    PortChannel(SharedPortTransport &owner, quint64 id, Target target, Events events)
        : owner_(owner), id_(id), target_(std::move(target)), events_(std::move(events))
    {
    }
    ~PortChannel() override { owner_.forget(id_, target_); }

    std::optional<QString> send(const QByteArray &datagram) override
    {
        if (own_)
            return own_->send(datagram);
        if (!open_ || !owner_.port_)
            return QStringLiteral("The socket is not open");
        return owner_.port_->send(target_.first, target_.second, datagram);
    }

    // The port is open: the channel is too.
    void announce()
    {
        open_ = true;
        events_.opened(target_.first);
    }

    void take(const QByteArray &datagram) { events_.received(datagram); }

    // The port could not open: the channel gets a socket of its own, which
    // reports to the same events from now on.
    void goAlone()
    {
        own_ = owner_.inner_.openDatagramChannel(target_.first, target_.second, events_);
    }

    bool waiting() const { return !open_ && !own_; }

private:
    SharedPortTransport &owner_;
    quint64 id_;
    Target target_;
    Events events_;
    bool open_ = false;
    std::unique_ptr<DatagramChannel> own_;
};

SharedPortTransport::SharedPortTransport(NetworkTransport &inner) : inner_(inner) { }

SharedPortTransport::~SharedPortTransport() = default;

std::unique_ptr<DatagramChannel> SharedPortTransport::openDatagramChannel(
    const QString &host, quint16 port, DatagramChannel::Events events)
{
    if (!isPlainIPv4(host))
        return inner_.openDatagramChannel(host, port, std::move(events));
    if (state_ == PortState::Closed)
        openPort();
    if (state_ == PortState::Unavailable)
        return inner_.openDatagramChannel(host, port, std::move(events));

    const quint64 id = nextId_++;
    Target target { host, port };
    auto channel = std::make_unique<PortChannel>(*this, id, target, std::move(events));
    channels_.emplace(id, channel.get());
    byTarget_.insert(target, id);
    if (state_ == PortState::Open) {
        // Opened from the event loop, as every transport reports.
        QMetaObject::invokeMethod(&context_, [this, id] { announce(id); }, Qt::QueuedConnection);
    }
    return channel;
}

std::unique_ptr<HttpSession> SharedPortTransport::openHttpSession()
{
    return inner_.openHttpSession();
}

std::unique_ptr<BroadcastChannel> SharedPortTransport::openBroadcastChannel(
    const QString &address, BroadcastChannel::Events events)
{
    return inner_.openBroadcastChannel(address, std::move(events));
}

std::unique_ptr<DatagramPort> SharedPortTransport::openDatagramPort(DatagramPort::Events events)
{
    return inner_.openDatagramPort(std::move(events));
}

void SharedPortTransport::openPort()
{
    DatagramPort::Events events;
    events.opened = [this] { portOpened(); };
    events.received = [this](const QByteArray &datagram, const QString &address, quint16 port) {
        received(datagram, address, port);
    };
    events.failed = [this](DatagramChannel::Error, const QString &) { portFailed(); };
    port_ = inner_.openDatagramPort(std::move(events));
    state_ = port_ ? PortState::Opening : PortState::Unavailable;
}

std::vector<quint64> SharedPortTransport::waitingChannels() const
{
    std::vector<quint64> waiting;
    for (const auto &[id, channel] : channels_)
        if (channel->waiting())
            waiting.push_back(id);
    return waiting;
}

void SharedPortTransport::portOpened()
{
    state_ = PortState::Open;
    for (const quint64 id : waitingChannels())
        announce(id);
}

void SharedPortTransport::portFailed()
{
    state_ = PortState::Unavailable;
    for (const quint64 id : waitingChannels()) {
        if (const auto found = channels_.find(id); found != channels_.end())
            found->second->goAlone();
    }
    // Not destroyed here: the failure is reported from inside the port.
}

void SharedPortTransport::announce(quint64 id)
{
    // The channel may be gone by now, or destroyed by the report of another.
    if (const auto found = channels_.find(id); found != channels_.end())
        found->second->announce();
}

void SharedPortTransport::received(
    const QByteArray &datagram, const QString &address, quint16 port)
{
    // Anyone can send to the port; only the channels to that very sender
    // hear it. A report may destroy any channel, so each is looked up again.
    const QList<quint64> ids = byTarget_.values(Target { address, port });
    for (const quint64 id : ids) {
        const auto found = channels_.find(id);
        if (found != channels_.end() && !found->second->waiting())
            found->second->take(datagram);
    }
}

void SharedPortTransport::forget(quint64 id, const Target &target)
{
    channels_.erase(id);
    byTarget_.remove(target, id);
}

} // namespace corvane
