#include "network/broadcast_channel.h"
#include "network/datagram_port.h"
#include "network/http_session.h"
#include "network/udp_channel.h"

#include <QtGlobal>

namespace corvane {

namespace {

class QtNetworkTransport final : public NetworkTransport {
public:
    std::unique_ptr<DatagramChannel> openDatagramChannel(
        const QString &host, quint16 port, DatagramChannel::Events events) override
    {
        return std::make_unique<UdpChannel>(host, port, std::move(events));
    }

    std::unique_ptr<HttpSession> openHttpSession() override
    {
        return std::make_unique<QtHttpSession>();
    }

    std::unique_ptr<BroadcastChannel> openBroadcastChannel(
        const QString &address, BroadcastChannel::Events events) override
    {
        return std::make_unique<UdpBroadcastChannel>(address, std::move(events));
    }

    std::unique_ptr<DatagramPort> openDatagramPort(DatagramPort::Events events) override
    {
        return std::make_unique<UdpDatagramPort>(std::move(events));
    }
};

} // namespace

} // namespace corvane

// The module's one exported symbol.
extern "C" Q_DECL_EXPORT corvane::NetworkTransport *corvane_network_module(int interfaceVersion)
{
    if (interfaceVersion != corvane::NetworkTransport::kInterfaceVersion)
        return nullptr;
    static corvane::QtNetworkTransport transport;
    return &transport;
}
