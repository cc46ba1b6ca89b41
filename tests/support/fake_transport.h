#pragma once

#include "transport/network_transport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace corvane::test {

class FakeA2sServer;

// What the fake update server does with a GET of one path.
struct FakeHttpAnswer {
    enum class Kind { Body, Error, Never };

    Kind kind = Kind::Body;
    QByteArray body;
    HttpError error;

    static FakeHttpAnswer ok(QByteArray body);
    static FakeHttpAnswer status(int status, QString reasonPhrase, QUrl redirectTarget = {});
    static FakeHttpAnswer failure(HttpError::Kind kind, QString reason = {});
    static FakeHttpAnswer never();
};

// The network without sockets, for what the launcher decides itself
// (query/, update/). Game servers (FakeA2sServer made on this transport)
// and an update server live in the test program; everything they send
// arrives from the event loop, as it would over a network, and nothing
// reaches a channel or a transfer that is gone.
class FakeTransport final : public NetworkTransport {
public:
    FakeTransport();
    ~FakeTransport() override;
    FakeTransport(const FakeTransport &) = delete;
    FakeTransport &operator=(const FakeTransport &) = delete;

    std::unique_ptr<DatagramChannel> openDatagramChannel(
        const QString &host, quint16 port, DatagramChannel::Events events) override;
    std::unique_ptr<HttpSession> openHttpSession() override;
    // Reaches the servers of this transport at any port of 127.0.0.1; their
    // answers come from 127.0.0.1 and their port.
    std::unique_ptr<BroadcastChannel> openBroadcastChannel(
        const QString &address, BroadcastChannel::Events events) override;
    // Ports a broadcast was sent to, in order.
    const QList<quint16> &broadcastPorts() const { return broadcastPorts_; }
    // None unless offered: a transport without a datagram port.
    std::unique_ptr<DatagramPort> openDatagramPort(DatagramPort::Events events) override;
    // From now on, datagram ports open: they reach the servers of this
    // transport on 127.0.0.1, whose answers come from 127.0.0.1 and their
    // port (an answer from the other port, from port + 1000).
    void offerDatagramPorts() { offerPorts_ = true; }
    // Ports opened from now on fail to open, with this reason; channels still open.
    void refuseDatagramPorts(const QString &reason)
    {
        offerPorts_ = true;
        portRefusal_ = reason;
    }
    int portsOpened() const { return portsOpened_; }

    // Datagrams. An address in numbers opens at once; a name opens on the
    // address given here, and any other name is not found.
    void addName(const QString &name, const QString &address);
    // Channels opened from now on fail to open a socket, with this reason.
    void refuseSockets(const QString &reason);
    // Datagrams sent from now on do not go out, with this reason.
    void failSends(const QString &reason);
    int channelsOpened() const { return channelsOpened_; }
    int channelsAlive() const;
    // The datagram, from the server on 127.0.0.1:port, to every channel open
    // to it and every open datagram port: a late answer, or one nobody asked for.
    // From another loopback address, it reaches the datagram ports alone.
    void sendFrom(quint16 port, const QByteArray &datagram,
        const QString &address = QStringLiteral("127.0.0.1"));

    // Servers made on this transport take the next port.
    quint16 attach(FakeA2sServer *server);
    void detach(quint16 port);

    // HTTP. A path without an answer gets a 404.
    void setAnswer(const QByteArray &path, const FakeHttpAnswer &answer);
    // Called from the event loop as each GET arrives.
    void onGet(std::function<void(const HttpGet &)> handler) { onGet_ = std::move(handler); }
    const QList<HttpGet> &gets() const { return gets_; }
    QList<QByteArray> requestedPaths() const;
    int sessionsOpened() const { return sessionsOpened_; }
    // GETs neither answered nor dropped yet.
    int transfersWaiting() const;

    // Runs the event loop until everything sent so far has arrived.
    void settle();

    // Runs f from the event loop, unless the transport is gone by then.
    void later(std::function<void()> f);

private:
    struct ChannelState;
    struct TransferState;
    struct PortState;
    class Channel;
    class Port;
    class Broadcast;
    class Session;
    class Transfer;

    void start(const std::shared_ptr<ChannelState> &channel);
    std::optional<QString> send(const std::shared_ptr<ChannelState> &channel,
                                const QByteArray &datagram);
    void answer(const std::shared_ptr<TransferState> &transfer);
    std::unique_ptr<Port> openPort(DatagramPort::Events events);

    QObject context_;
    int pending_ = 0;
    QHash<QString, QString> names_;
    QString socketRefusal_;
    QString sendFailure_;
    int channelsOpened_ = 0;
    std::vector<std::weak_ptr<ChannelState>> channels_;
    QHash<quint16, FakeA2sServer *> servers_;
    quint16 nextPort_ = 40000;
    QHash<QByteArray, FakeHttpAnswer> answers_;
    std::function<void(const HttpGet &)> onGet_;
    QList<HttpGet> gets_;
    int sessionsOpened_ = 0;
    QList<quint16> broadcastPorts_;
    bool offerPorts_ = false;
    QString portRefusal_;
    int portsOpened_ = 0;
    std::vector<std::weak_ptr<PortState>> ports_;
    std::vector<std::weak_ptr<TransferState>> transfers_;
};

} // namespace corvane::test
