#include "network/datagram_port.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QUdpSocket>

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
    socket_ = new QUdpSocket;
    socket_->setProxy(QNetworkProxy::NoProxy);
    if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
        const QString reason = socket_->errorString();
        closeSocket();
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
    const std::weak_ptr<int> alive = life_;
    const auto events = events_;
    while (socket_ && socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        if (!datagram.isValid())
            break;
        QHostAddress sender = datagram.senderAddress();
        bool mapped = false;
        const quint32 v4 = sender.toIPv4Address(&mapped);
        if (mapped)
            sender = QHostAddress(v4);
        events->received(datagram.data(), sender.toString(), quint16(datagram.senderPort()));
        if (alive.expired())
            return;
    }
}

void UdpDatagramPort::closeSocket()
{
    if (!socket_)
        return;
    QObject::disconnect(socket_, nullptr, &context_, nullptr);
    socket_->close();
    // The port may end inside the socket's own readyRead.
    socket_->deleteLater();
    socket_ = nullptr;
}

} // namespace corvane
