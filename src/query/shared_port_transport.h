#pragma once

#include "transport/network_transport.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <map>
#include <utility>
#include <vector>

namespace corvane {

// A transport whose channels to servers named by an IPv4 address in numbers
// all go through one DatagramPort, each hearing only its own server's
// address and port, as a channel of its own would. Names, IPv6 addresses and
// a transport without a port get channels of their own; so do the channels
// opened after the port failed to open, and those waiting for it then. Made
// for asking thousands of servers: opening, watching and closing a socket
// for each holds up the event loop far more than the questions themselves.
// Outlives its channels.
class SharedPortTransport final : public NetworkTransport {
public:
    explicit SharedPortTransport(NetworkTransport &inner);
    ~SharedPortTransport() override;
    SharedPortTransport(const SharedPortTransport &) = delete;
    SharedPortTransport &operator=(const SharedPortTransport &) = delete;

    std::unique_ptr<DatagramChannel> openDatagramChannel(
        const QString &host, quint16 port, DatagramChannel::Events events) override;
    std::unique_ptr<HttpSession> openHttpSession() override;
    std::unique_ptr<BroadcastChannel> openBroadcastChannel(
        const QString &address, BroadcastChannel::Events events) override;
    std::unique_ptr<DatagramPort> openDatagramPort(DatagramPort::Events events) override;

private:
    class PortChannel;
    enum class PortState { Closed, Opening, Open, Unavailable };
    using Target = std::pair<QString, quint16>;

    void openPort();
    // The channels opened while the port was opening, by id.
    std::vector<quint64> waitingChannels() const;
    void portOpened();
    void portFailed();
    void announce(quint64 id);
    void received(const QByteArray &datagram, const QString &address, quint16 port);
    void forget(quint64 id, const Target &target);

    NetworkTransport &inner_;
    std::unique_ptr<DatagramPort> port_;
    PortState state_ = PortState::Closed;
    std::map<quint64, PortChannel *> channels_; // by id: the order they were opened in
    QMultiHash<Target, quint64> byTarget_;
    quint64 nextId_ = 1;
    QObject context_;
};

} // namespace corvane
