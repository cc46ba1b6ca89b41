#include "query/lan_search.h"

#include "query/a2s_info.h"
#include "transport/network_transport.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// The four numbers of an IPv4 address in dotted form.
std::optional<QList<int>> ipv4Octets(const QString &address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    QList<int> octets;
    for (const QString &part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        octets.append(int(value));
    }
    return octets;
}

} // namespace

std::optional<QList<quint16>> readLanPorts(const QString &text)
{
    QList<quint16> ports;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    static const QRegularExpression item(QStringLiteral("^(\\d{1,5})(?:-(\\d{1,5}))?$"));
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
        if (first < 1 || last > 65535 || last < first || last - first >= kMaxLanPorts)
            return std::nullopt;
        for (int port = first; port <= last; ++port) {
            if (!ports.contains(quint16(port)))
                ports.append(quint16(port));
            if (ports.size() > kMaxLanPorts)
                return std::nullopt;
        }
    }
    return ports;
}

LanSearch::LanSearch(NetworkTransport &transport, QObject *parent)
    : ServerSource(parent), transport_(transport)
{
    for (int port = kFirstLanPort; port <= kLastLanPort; ++port)
        ports_.append(quint16(port));
    listen_.setSingleShot(true);
    connect(&listen_, &QTimer::timeout, this, [this] { end(SourceEnd::Kind::Complete); });
}

LanSearch::~LanSearch() = default;

void LanSearch::start()
{
    begin();
    heard_.clear();
    parts_.clear();
    refused_ = 0;
    const quint64 run = ++run_;
    BroadcastChannel::Events events;
    events.opened = [this, run] {
        if (run == run_)
            opened();
    };
    events.received = [this, run](const QByteArray &datagram, const QString &address,
                          quint16 port) {
        if (run == run_)
            received(datagram, address, port);
    };
    events.failed = [this, run](DatagramChannel::Error, const QString &reason) {
        if (run == run_)
            end(SourceEnd::Kind::Failed, reason);
    };
    channel_ = transport_.openBroadcastChannel(address_, std::move(events));
}

void LanSearch::halt()
{
    ++run_;
    listen_.stop();
    channel_.reset();
}

void LanSearch::opened()
{
    const QByteArray request = infoRequest();
    for (const quint16 port : std::as_const(ports_)) {
        if (const std::optional<QString> failure = channel_->send(port, request)) {
            end(SourceEnd::Kind::Failed, *failure);
            return;
        }
    }
    listen_.start(listening_);
}

bool LanSearch::fromWhereAsked(const QString &address, quint16 port) const
{
    if (!ports_.contains(port))
        return false;
    // What is sent to a loopback address stays on this machine, and is
    // answered from that very address; a broadcast to the network may be
    // answered by any of its machines.
    const std::optional<QList<int>> asked = ipv4Octets(address_);
    if (!asked || asked->constFirst() != 127 || asked->constLast() == 255)
        return true;
    return ipv4Octets(address) == asked;
}

void LanSearch::received(const QByteArray &datagram, const QString &address, quint16 port)
{
    if (!fromWhereAsked(address, port)) {
        ++refused_;
        return;
    }
    const QString where = address.contains(u':') ? QStringLiteral("[%1]:%2").arg(address).arg(port)
                                                 : QStringLiteral("%1:%2").arg(address).arg(port);
    QByteArray answer = datagram;
    if (datagram.startsWith("\xFE\xFF\xFF\xFF")) {
        // A long info answer comes in parts; no more senders are heard out
        // than servers may be found.
        if (!parts_.contains(where) && parts_.size() >= qsizetype(serversPerPort_) * ports_.size()) {
            ++refused_;
            return;
        }
        const SplitAnswerAssembler::Outcome outcome = parts_[where].add(datagram);
        if (outcome.state == SplitAnswerAssembler::Outcome::State::Pending)
            return;
        if (outcome.state == SplitAnswerAssembler::Outcome::State::Refused) {
            ++refused_;
            return;
        }
        answer = outcome.answer;
    }
    const std::optional<QByteArray> challenge = parseChallengeAnswer(answer);
    if (!challenge && !parseInfoAnswer(answer)) {
        ++refused_;
        return;
    }
    const bool known = heard_.contains(where);
    if (!known) {
        if (heard_.size() >= qsizetype(serversPerPort_) * ports_.size()) {
            ++refused_;
            return;
        }
        heard_.insert(where);
    }
    if (challenge) {
        // Answered once: the broadcast carries it to that port of every
        // machine, and a server asked with another's challenge just sends
        // its own again.
        if (!known)
            channel_->send(port, infoRequest(*challenge));
        return;
    }
    const quint64 run = run_;
    if (!offer({ where }) && run == run_)
        end(SourceEnd::Kind::Cut);
}

} // namespace corvane
