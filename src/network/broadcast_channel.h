#pragma once

#include "network/datagram_port.h"

#include <memory>

namespace corvane {

// A BroadcastChannel over a port of its own, which takes datagrams from
// anyone: the servers of the local network answer from their own addresses.
class UdpBroadcastChannel final : public BroadcastChannel {
public:
    UdpBroadcastChannel(QString address, Events events);

    std::optional<QString> send(quint16 port, const QByteArray &datagram) override;

private:
    QString address_;
    bool inNumbers_ = false;
    std::unique_ptr<UdpDatagramPort> port_;
};

} // namespace corvane
