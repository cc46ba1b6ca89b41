#include "network/datagram_port.h"

#include "network/udp_socket.h"

namespace corvane {

UdpDatagramPort::UdpDatagramPort(Events events)
    : events_(std::make_shared<const Events>(std::move(events)))
{
    QMetaObject::invokeMethod(&context_, [this] { start(); }, Qt::QueuedConnection);
}

UdpDatagramPort::~UdpDatagramPort()
{
    closeSocket();
}

void UdpDatagramPort::start()
{
    const auto events = events_;
    QString reason;
    socket_ = bindUdpSocket(QHostAddress::AnyIPv4, &reason);
    if (!socket_) {
        events->failed(DatagramChannel::Error::NoSocket, reason);
        return;
    }
    QObject::connect(socket_, &QUdpSocket::readyRead, &context_, [this] { readDatagrams(); });
    events->opened();
}

std::optional<QString> UdpDatagramPort::send(
    const QString &address, quint16 port, const QByteArray &datagram)
{
    if (!socket_)
        return QStringLiteral("The socket is not open");
    if (address != lastAddress_) {
        QHostAddress target;
        if (!target.setAddress(address) || target.protocol() != QAbstractSocket::IPv4Protocol)
            return QStringLiteral("Not an IPv4 address in numbers");
        lastAddress_ = address;
        lastTarget_ = target;
    }
    if (socket_->writeDatagram(datagram, lastTarget_, port) != datagram.size())
        return socket_->errorString();
    return std::nullopt;
}

void UdpDatagramPort::readDatagrams()
{
    const auto events = events_;
    takeDatagrams(socket_, life_, [&](const QNetworkDatagram &datagram) {
        QHostAddress sender = datagram.senderAddress();
        bool mapped = false;
        const quint32 v4 = sender.toIPv4Address(&mapped);
        if (mapped)
            sender = QHostAddress(v4);
        events->received(datagram.data(), sender.toString(), quint16(datagram.senderPort()));
    });
}

void UdpDatagramPort::closeSocket()
{
    closeUdpSocket(socket_, context_);
}

} // namespace corvane
