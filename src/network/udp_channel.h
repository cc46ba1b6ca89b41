#pragma once

#include "transport/network_transport.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class QHostInfo;
class QUdpSocket;

namespace corvane {

// A DatagramChannel over a socket of its own, so that late answers to an
// earlier channel land nowhere.
class UdpChannel final : public DatagramChannel {
public:
    UdpChannel(QString host, quint16 port, Events events);
    ~UdpChannel() override;

    std::optional<QString> send(const QByteArray &datagram) override;

private:
    void start();
    void lookedUp(const QHostInfo &hostInfo);
    void open(const QHostAddress &address);
    void readDatagrams();
    void fail(Error error, const QString &reason);
    void closeSocket();

    QString host_;
    quint16 port_;
    // Shared so that a callback that destroys the channel does not destroy
    // the function still running.
    std::shared_ptr<const Events> events_;
    QHostAddress target_;
    QUdpSocket *socket_ = nullptr;
    int lookupId_ = -1;
    // Tells a loop over datagrams that a callback destroyed the channel.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    QObject context_; // what the channel waits for ends with it
};

} // namespace corvane
