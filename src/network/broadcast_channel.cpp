#include "network/broadcast_channel.h"

namespace corvane {

UdpBroadcastChannel::UdpBroadcastChannel(QString address, Events events)
    : address_(std::move(address))
{
    QHostAddress target;
    inNumbers_
        = target.setAddress(address_) && target.protocol() == QAbstractSocket::IPv4Protocol;
    if (!inNumbers_) {
        // Said once the port is open, from the event loop, as every report.
        events.opened = [failed = events.failed] {
            failed(DatagramChannel::Error::HostNotFound,
                QStringLiteral("Not an IPv4 address in numbers"));
        };
    }
    // Qt allows broadcasts on its UDP sockets by itself.
    port_ = std::make_unique<UdpDatagramPort>(std::move(events));
}

std::optional<QString> UdpBroadcastChannel::send(quint16 port, const QByteArray &datagram)
{
    if (!inNumbers_)
        return QStringLiteral("The socket is not open");
    return port_->send(address_, port, datagram);
}

} // namespace corvane
