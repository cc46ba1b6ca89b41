#include "network/udp_channel.h"

#include "network/udp_socket.h"

#include <QHostInfo>

namespace corvane {

UdpChannel::UdpChannel(QString host, quint16 port, Events events)
    : host_(std::move(host)), port_(port),
      events_(std::make_shared<const Events>(std::move(events)))
{
    // Even a literal address or a failure is reported later, from the event
    // loop, as the seam promises.
    QMetaObject::invokeMethod(&context_, [this] { start(); }, Qt::QueuedConnection);
}

UdpChannel::~UdpChannel()
{
    if (lookupId_ >= 0)
        QHostInfo::abortHostLookup(lookupId_);
    closeSocket();
}

void UdpChannel::start()
{
    QHostAddress literal;
    if (literal.setAddress(host_)) {
        open(literal);
        return;
    }
    lookupId_ = QHostInfo::lookupHost(host_, &context_, [this](const QHostInfo &hostInfo) {
        lookupId_ = -1;
        lookedUp(hostInfo);
    });
}

void UdpChannel::lookedUp(const QHostInfo &hostInfo)
{
    const QList<QHostAddress> addresses = hostInfo.addresses();
    if (hostInfo.error() != QHostInfo::NoError || addresses.isEmpty()) {
        fail(Error::HostNotFound, hostInfo.errorString());
        return;
    }
    // Game servers are reached over IPv4 far more often; "localhost" must not
    // end up on ::1 while the server listens on 127.0.0.1 only.
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            open(address);
            return;
        }
    }
    open(addresses.first());
}

void UdpChannel::open(const QHostAddress &address)
{
    target_ = address;
    const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    QString reason;
    socket_ = bindUdpSocket(ipv6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, &reason);
    if (!socket_) {
        fail(Error::NoSocket, reason);
        return;
    }
    QObject::connect(socket_, &QUdpSocket::readyRead, &context_, [this] { readDatagrams(); });
    const auto events = events_;
    events->opened(address.toString());
}

std::optional<QString> UdpChannel::send(const QByteArray &datagram)
{
    if (!socket_)
        return QStringLiteral("The socket is not open");
    if (socket_->writeDatagram(datagram, target_, port_) != datagram.size())
        return socket_->errorString();
    return std::nullopt;
}

void UdpChannel::readDatagrams()
{
    const auto events = events_;
    takeDatagrams(socket_, life_, [&](const QNetworkDatagram &datagram) {
        // Anyone can send to our port; only the server asked may answer.
        if (datagram.senderPort() == port_ && datagram.senderAddress().isEqual(target_))
            events->received(datagram.data());
    });
}

void UdpChannel::fail(Error error, const QString &reason)
{
    const auto events = events_;
    events->failed(error, reason);
}

void UdpChannel::closeSocket()
{
    closeUdpSocket(socket_, context_);
}

} // namespace corvane
