#pragma once

#include "query/a2s_split.h"
#include "query/server_source.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <memory>

namespace corvane {

class BroadcastChannel;
class NetworkTransport;

// The game's ports a server of the local network listens on.
inline constexpr quint16 kFirstLanPort = 27015;
inline constexpr quint16 kLastLanPort = 27020;

// "27015-27020, 27100": ports and ranges, by commas or blanks; nullopt for
// anything else, a port outside 1-65535 or more than kMaxLanPorts ports.
inline constexpr int kMaxLanPorts = 64;
std::optional<QList<quint16>> readLanPorts(const QString &text);

// The local network's servers: one A2S_INFO to the broadcast address at
// each port, and every address that answers it within the listening time is
// found. Anyone on the network can send anything, so only an answer to what
// was asked counts: from a port asked (and from the address itself when
// that is the machine's own, a loopback address), a well-formed A2S_INFO
// answer (whole or put back together from its parts), or a challenge, which
// is answered once; at most serversPerPort
// times the ports asked of them. Everything else is refused and counted.
class LanSearch : public ServerSource {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultListening { 2000 };
    static constexpr int kDefaultServersPerPort = 64;

    LanSearch(NetworkTransport &transport, QObject *parent = nullptr);
    ~LanSearch() override;

    void setAddress(const QString &address) { address_ = address; }
    void setPorts(const QList<quint16> &ports) { ports_ = ports; }
    void setListening(std::chrono::milliseconds time) { listening_ = time; }
    // The browser's max_queries: what it lists, it asks in a few rounds.
    void setServersPerPort(int count) { serversPerPort_ = qMax(1, count); }

    // Datagrams of this run (or the last) that were no answer to it.
    int refusedCount() const { return refused_; }

    void start() override;

protected:
    void halt() override;

private:
    void opened();
    void received(const QByteArray &datagram, const QString &address, quint16 port);
    bool fromWhereAsked(const QString &address, quint16 port) const;

    NetworkTransport &transport_;
    std::unique_ptr<BroadcastChannel> channel_;
    QString address_ = QStringLiteral("255.255.255.255");
    QList<quint16> ports_;
    QTimer listen_;
    std::chrono::milliseconds listening_ = kDefaultListening;
    int serversPerPort_ = kDefaultServersPerPort;
    // Everyone heard this run, found or challenging, by "address:port".
    QSet<QString> heard_;
    // Info answers too long for one datagram, put back together by sender.
    QHash<QString, SplitAnswerAssembler> parts_;
    int refused_ = 0;
    quint64 run_ = 0;
};

} // namespace corvane
