#pragma once

#include "transport/network_transport.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class QUdpSocket;

namespace corvane {

// A DatagramPort over one IPv4 socket that takes datagrams from anyone; the
// launcher's side tells the servers' answers apart by their senders.
class UdpDatagramPort final : public DatagramPort {
public:
    explicit UdpDatagramPort(Events events);
    ~UdpDatagramPort() override;

    std::optional<QString> send(
        const QString &address, quint16 port, const QByteArray &datagram) override;

private:
    void start();
    void readDatagrams();
    void closeSocket();

    std::shared_ptr<const Events> events_;
    QUdpSocket *socket_ = nullptr;
    // The last address sent to, read once: answers to one server come in rounds.
    QString lastAddress_;
    QHostAddress lastTarget_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    QObject context_;
};

} // namespace corvane
