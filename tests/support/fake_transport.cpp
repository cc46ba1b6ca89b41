#include "support/fake_transport.h"

#include "support/fake_a2s_server.h"
#include "support/wait.h"

#include <QHostAddress>

#include <algorithm>

namespace corvane::test {

FakeHttpAnswer FakeHttpAnswer::ok(QByteArray body)
{
    FakeHttpAnswer answer;
    answer.body = std::move(body);
    return answer;
}

FakeHttpAnswer FakeHttpAnswer::status(int status, QString reasonPhrase, QUrl redirectTarget)
{
    FakeHttpAnswer answer;
    answer.kind = Kind::Error;
    answer.error.kind = HttpError::Kind::Status;
    answer.error.status = status;
    answer.error.reasonPhrase = std::move(reasonPhrase);
    answer.error.redirectTarget = std::move(redirectTarget);
    return answer;
}

FakeHttpAnswer FakeHttpAnswer::failure(HttpError::Kind kind, QString reason)
{
    FakeHttpAnswer answer;
    answer.kind = Kind::Error;
    answer.error.kind = kind;
    answer.error.reason = std::move(reason);
    return answer;
}

FakeHttpAnswer FakeHttpAnswer::never()
{
    FakeHttpAnswer answer;
    answer.kind = Kind::Never;
    return answer;
}

struct FakeTransport::ChannelState {
    QString host;
    quint16 port = 0;
    std::shared_ptr<const DatagramChannel::Events> events;
    QString address; // once open
    bool alive = true;
};

struct FakeTransport::TransferState {
    HttpGet get;
    std::shared_ptr<const HttpSession::Events> events;
    bool alive = true;
};

class FakeTransport::Channel final : public DatagramChannel {
public:
    Channel(FakeTransport &transport, std::shared_ptr<ChannelState> state)
        : transport_(transport), state_(std::move(state))
    {
    }
    ~Channel() override { state_->alive = false; }

    std::optional<QString> send(const QByteArray &datagram) override
    {
        return transport_.send(state_, datagram);
    }

private:
    FakeTransport &transport_;
    std::shared_ptr<ChannelState> state_;
};

struct FakeTransport::PortState {
    std::shared_ptr<const DatagramPort::Events> events;
    bool open = false;
    bool alive = true;
};

class FakeTransport::Port final : public DatagramPort {
public:
    Port(FakeTransport &transport, std::shared_ptr<PortState> state)
        : transport_(transport), state_(std::move(state))
    {
    }
    ~Port() override { state_->alive = false; }

    std::optional<QString> send(
        const QString &address, quint16 port, const QByteArray &datagram) override
    {
        if (!state_->open)
            return QStringLiteral("The socket is not open");
        if (!transport_.sendFailure_.isEmpty())
            return transport_.sendFailure_;
        if (address != QLatin1String("127.0.0.1"))
            return std::nullopt; // nobody there
        transport_.later([this_ = &transport_, port, datagram,
                             weak = std::weak_ptr<PortState>(state_)] {
            FakeA2sServer *server = this_->servers_.value(port);
            if (!server)
                return;
            server->take(datagram, [this_, port, weak](const QByteArray &answer, bool fromOther) {
                this_->later([weak, answer, port, fromOther] {
                    const std::shared_ptr<PortState> state = weak.lock();
                    if (state && state->alive)
                        state->events->received(answer, QStringLiteral("127.0.0.1"),
                            fromOther ? quint16(port + 1000) : port);
                });
            });
        });
        return std::nullopt;
    }

private:
    FakeTransport &transport_;
    std::shared_ptr<PortState> state_;
};

// A port that sends to one address, counting the ports it sent to.
class FakeTransport::Broadcast final : public BroadcastChannel {
public:
    Broadcast(FakeTransport &transport, QString address, std::unique_ptr<Port> port)
        : transport_(transport), address_(std::move(address)), port_(std::move(port))
    {
    }

    std::optional<QString> send(quint16 port, const QByteArray &datagram) override
    {
        std::optional<QString> failure = port_->send(address_, port, datagram);
        if (!failure)
            transport_.broadcastPorts_.append(port);
        return failure;
    }

private:
    FakeTransport &transport_;
    QString address_;
    std::unique_ptr<Port> port_;
};

class FakeTransport::Transfer final : public HttpTransfer {
public:
    explicit Transfer(std::shared_ptr<TransferState> state) : state_(std::move(state)) { }
    ~Transfer() override { state_->alive = false; }

private:
    std::shared_ptr<TransferState> state_;
};

class FakeTransport::Session final : public HttpSession {
public:
    explicit Session(FakeTransport &transport) : transport_(transport) { }

    std::unique_ptr<HttpTransfer> get(const HttpGet &request, Events events) override
    {
        auto state = std::make_shared<TransferState>();
        state->get = request;
        state->events = std::make_shared<const Events>(std::move(events));
        transport_.gets_.append(request);
        transport_.transfers_.push_back(state);
        transport_.answer(state);
        return std::make_unique<Transfer>(state);
    }

private:
    FakeTransport &transport_;
};

FakeTransport::FakeTransport() = default;
FakeTransport::~FakeTransport() = default;

void FakeTransport::later(std::function<void()> f)
{
    ++pending_;
    QMetaObject::invokeMethod(
        &context_,
        [this, f = std::move(f)] {
            --pending_;
            f();
        },
        Qt::QueuedConnection);
}

void FakeTransport::settle()
{
    waitUntil([this] { return pending_ == 0; });
}

std::unique_ptr<DatagramChannel> FakeTransport::openDatagramChannel(
    const QString &host, quint16 port, DatagramChannel::Events events)
{
    auto state = std::make_shared<ChannelState>();
    state->host = host;
    state->port = port;
    state->events = std::make_shared<const DatagramChannel::Events>(std::move(events));
    ++channelsOpened_;
    channels_.push_back(state);
    start(state);
    return std::make_unique<Channel>(*this, state);
}

void FakeTransport::start(const std::shared_ptr<ChannelState> &channel)
{
    later([this, weak = std::weak_ptr<ChannelState>(channel)] {
        const std::shared_ptr<ChannelState> state = weak.lock();
        if (!state || !state->alive)
            return;
        if (!socketRefusal_.isEmpty()) {
            state->events->failed(DatagramChannel::Error::NoSocket, socketRefusal_);
            return;
        }
        QString address = names_.value(state->host);
        if (address.isEmpty() && QHostAddress().setAddress(state->host))
            address = state->host;
        if (address.isEmpty()) {
            state->events->failed(DatagramChannel::Error::HostNotFound,
                                  QStringLiteral("Host %1 not found").arg(state->host));
            return;
        }
        state->address = address;
        state->events->opened(address);
    });
}

std::optional<QString> FakeTransport::send(const std::shared_ptr<ChannelState> &channel,
                                           const QByteArray &datagram)
{
    if (channel->address.isEmpty())
        return QStringLiteral("The socket is not open");
    if (!sendFailure_.isEmpty())
        return sendFailure_;
    if (channel->address != QLatin1String("127.0.0.1"))
        return std::nullopt; // nobody there
    const quint16 port = channel->port;
    later([this, port, datagram, weak = std::weak_ptr<ChannelState>(channel)] {
        FakeA2sServer *server = servers_.value(port);
        if (!server)
            return;
        server->take(datagram, [this, weak](const QByteArray &answer, bool fromOtherPort) {
            // The transport hands back only what the server asked sends.
            if (fromOtherPort)
                return;
            later([weak, answer] {
                const std::shared_ptr<ChannelState> state = weak.lock();
                if (state && state->alive)
                    state->events->received(answer);
            });
        });
    });
    return std::nullopt;
}

void FakeTransport::addName(const QString &name, const QString &address)
{
    names_.insert(name, address);
}

void FakeTransport::refuseSockets(const QString &reason)
{
    socketRefusal_ = reason;
}

void FakeTransport::failSends(const QString &reason)
{
    sendFailure_ = reason;
}

int FakeTransport::channelsAlive() const
{
    return int(std::count_if(channels_.begin(), channels_.end(), [](const auto &weak) {
        const auto state = weak.lock();
        return state && state->alive;
    }));
}

void FakeTransport::sendFrom(quint16 port, const QByteArray &datagram, const QString &address)
{
    for (const std::weak_ptr<ChannelState> &weak : channels_) {
        const std::shared_ptr<ChannelState> state = weak.lock();
        if (!state || !state->alive || state->port != port || state->address.isEmpty()
            || address != QLatin1String("127.0.0.1"))
            continue;
        later([weak, datagram] {
            const std::shared_ptr<ChannelState> state = weak.lock();
            if (state && state->alive)
                state->events->received(datagram);
        });
    }
    for (const std::weak_ptr<PortState> &weak : ports_) {
        const std::shared_ptr<PortState> state = weak.lock();
        if (!state || !state->alive || !state->open)
            continue;
        later([weak, datagram, port, address] {
            const std::shared_ptr<PortState> state = weak.lock();
            if (state && state->alive)
                state->events->received(datagram, address, port);
        });
    }
}

quint16 FakeTransport::attach(FakeA2sServer *server)
{
    const quint16 port = nextPort_++;
    servers_.insert(port, server);
    return port;
}

void FakeTransport::detach(quint16 port)
{
    servers_.remove(port);
}

std::unique_ptr<HttpSession> FakeTransport::openHttpSession()
{
    ++sessionsOpened_;
    return std::make_unique<Session>(*this);
}

std::unique_ptr<BroadcastChannel> FakeTransport::openBroadcastChannel(
    const QString &address, BroadcastChannel::Events events)
{
    return std::make_unique<Broadcast>(*this, address, openPort(std::move(events)));
}

std::unique_ptr<DatagramPort> FakeTransport::openDatagramPort(DatagramPort::Events events)
{
    if (!offerPorts_)
        return nullptr;
    ++portsOpened_;
    return openPort(std::move(events));
}

std::unique_ptr<FakeTransport::Port> FakeTransport::openPort(DatagramPort::Events events)
{
    auto state = std::make_shared<PortState>();
    state->events = std::make_shared<const DatagramPort::Events>(std::move(events));
    ports_.push_back(state);
    later([this, weak = std::weak_ptr<PortState>(state)] {
        const std::shared_ptr<PortState> state = weak.lock();
        if (!state || !state->alive)
            return;
        const QString refusal = portRefusal_.isEmpty() ? socketRefusal_ : portRefusal_;
        if (!refusal.isEmpty()) {
            state->events->failed(DatagramChannel::Error::NoSocket, refusal);
            return;
        }
        state->open = true;
        state->events->opened();
    });
    return std::make_unique<Port>(*this, state);
}

void FakeTransport::setAnswer(const QByteArray &path, const FakeHttpAnswer &answer)
{
    answers_.insert(path, answer);
}

QList<QByteArray> FakeTransport::requestedPaths() const
{
    QList<QByteArray> paths;
    for (const HttpGet &get : gets_)
        paths.append(get.url.path().toUtf8());
    return paths;
}

int FakeTransport::transfersWaiting() const
{
    return int(std::count_if(transfers_.begin(), transfers_.end(), [](const auto &weak) {
        const auto state = weak.lock();
        return state && state->alive;
    }));
}

void FakeTransport::answer(const std::shared_ptr<TransferState> &transfer)
{
    later([this, weak = std::weak_ptr<TransferState>(transfer)] {
        const std::shared_ptr<TransferState> state = weak.lock();
        if (!state || !state->alive)
            return;
        if (onGet_)
            onGet_(state->get);
        if (!state->alive)
            return;
        const FakeHttpAnswer answer = answers_.value(
            state->get.url.path().toUtf8(), FakeHttpAnswer::status(404, QStringLiteral("Not Found")));
        const auto events = state->events;
        switch (answer.kind) {
        case FakeHttpAnswer::Kind::Body:
            state->alive = false;
            events->finished(answer.body);
            return;
        case FakeHttpAnswer::Kind::Error:
            state->alive = false;
            events->failed(answer.error);
            return;
        case FakeHttpAnswer::Kind::Never:
            return;
        }
    });
}

} // namespace corvane::test
