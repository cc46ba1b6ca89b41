#include "support/fake_a2s_server.h"

#include <QNetworkDatagram>

namespace corvane::test {

namespace {

const QByteArray kRequestStart = QByteArray("\xFF\xFF\xFF\xFF\x54Source Engine Query", 24) + '\0';

void appendLittleEndian(QByteArray &out, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

void appendString(QByteArray &out, const QByteArray &text)
{
    out += text;
    out += '\0';
}

} // namespace

QByteArray encodeInfoAnswer(const FakeServerInfo &info)
{
    QByteArray out("\xFF\xFF\xFF\xFF\x49", 5);
    out += char(info.protocol);
    appendString(out, info.name);
    appendString(out, info.map);
    appendString(out, info.folder);
    appendString(out, info.game);
    appendLittleEndian(out, info.appId, 2);
    out += char(info.players);
    out += char(info.maxPlayers);
    out += char(info.bots);
    out += info.serverType;
    out += info.environment;
    out += char(info.password ? 1 : 0);
    out += char(info.vac ? 1 : 0);
    appendString(out, info.version);
    if (!info.extraDataFlags)
        return out;
    const quint8 flags = *info.extraDataFlags;
    out += char(flags);
    if (flags & 0x80)
        appendLittleEndian(out, info.gamePort, 2);
    if (flags & 0x10)
        appendLittleEndian(out, info.steamId, 8);
    if (flags & 0x40) {
        appendLittleEndian(out, info.sourceTvPort, 2);
        appendString(out, info.sourceTvName);
    }
    if (flags & 0x20)
        appendString(out, info.keywords);
    if (flags & 0x01)
        appendLittleEndian(out, info.gameId, 8);
    return out;
}

bool isInfoRequest(const QByteArray &datagram)
{
    return datagram.startsWith(kRequestStart);
}

FakeA2sServer::FakeA2sServer(Behaviour behaviour, QObject *parent)
    : QObject(parent), behaviour_(behaviour)
{
    socket_.bind(QHostAddress::LocalHost, 0);
    otherSocket_.bind(QHostAddress::LocalHost, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &FakeA2sServer::readDatagrams);
}

QByteArray FakeA2sServer::address() const
{
    return "127.0.0.1:" + QByteArray::number(port());
}

QList<QByteArray> FakeA2sServer::infoRequests() const
{
    QList<QByteArray> requests;
    for (const QByteArray &datagram : received_) {
        if (isInfoRequest(datagram))
            requests.append(datagram);
    }
    return requests;
}

void FakeA2sServer::releaseHeld()
{
    const QByteArray packet = encodeInfoAnswer(info_);
    for (const Sender &sender : std::as_const(held_))
        socket_.writeDatagram(packet, sender.address, sender.port);
    held_.clear();
}

void FakeA2sServer::readDatagrams()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        if (!datagram.isValid())
            break;
        received_.append(datagram.data());
        if (isInfoRequest(datagram.data()))
            answer(datagram.data(), { datagram.senderAddress(), quint16(datagram.senderPort()) });
        Q_EMIT datagramReceived(datagram.data());
    }
}

void FakeA2sServer::answer(const QByteArray &request, const Sender &sender)
{
    const auto send = [&](const QByteArray &packet) {
        socket_.writeDatagram(packet, sender.address, sender.port);
    };
    switch (behaviour_) {
    case Behaviour::Answer:
        send(encodeInfoAnswer(info_));
        return;
    case Behaviour::ChallengeThenAnswer:
        send(request == kRequestStart + challenge_ ? encodeInfoAnswer(info_) : challengePacket());
        return;
    case Behaviour::AlwaysChallenge:
        send(challengePacket());
        // A fresh challenge each round, as a server that keeps forgetting them.
        challenge_[0] = char(challenge_.at(0) + 1);
        return;
    case Behaviour::Silent:
        return;
    case Behaviour::TruncatedAnswer: {
        const QByteArray packet = encodeInfoAnswer(info_);
        const qsizetype mapStart = packet.indexOf(info_.map);
        send(packet.left(mapStart + info_.map.size() / 2));
        return;
    }
    case Behaviour::SplitHeaderAnswer: {
        // Packet id, one packet of one, the largest size of a part.
        QByteArray packet("\xFE\xFF\xFF\xFF", 4);
        packet += QByteArray("\x01\x00\x00\x00\x01\x00\xE0\x04", 8);
        send(packet + encodeInfoAnswer(info_));
        return;
    }
    case Behaviour::AnswerFromOtherPort:
        otherSocket_.writeDatagram(encodeInfoAnswer(info_), sender.address, sender.port);
        return;
    case Behaviour::Hold:
        held_.append(sender);
        return;
    }
}

QByteArray FakeA2sServer::challengePacket() const
{
    return QByteArray("\xFF\xFF\xFF\xFF\x41", 5) + challenge_;
}

} // namespace corvane::test
