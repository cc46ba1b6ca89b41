/*
 * Answers A2S query datagrams in tests, either through a FakeTransport that it attaches to on
 * construction and detaches from on destruction, or through a pair of localhost UDP sockets. Each
 * datagram passes through take, which records it, parses it as a request, answers it according to
 * the chosen Behaviour and then emits datagramReceived. Every reply goes through send, which can
 * split the answer into parts and reorder, drop or duplicate them as split_ says. Info answers are
 * encoded from info_ at answer time, so setFull and held requests released later answer with the
 * values current then.
 */
#include "support/fake_a2s_server.h"

#include "query/a2s_split.h"
#include "support/fake_transport.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>

#include <algorithm>
#include <numeric>
#include <utility>

namespace corvane::test {

// Fields behind an extra-data flag are copied only when their bit is set in extraDataFlags. With
// no flags at all (value_or gives 0), they keep ServerInfo's own values.
ServerInfo FakeServerInfo::toServerInfo() const
{
    ServerInfo info;
    info.protocol = protocol;
    info.name = QString::fromUtf8(name);
    info.map = QString::fromUtf8(map);
    info.folder = QString::fromUtf8(folder);
    info.game = QString::fromUtf8(game);
    info.appId = appId;
    info.players = players;
    info.maxPlayers = maxPlayers;
    info.bots = bots;
    info.serverType = serverType;
    info.environment = environment;
    info.password = password;
    info.vac = vac;
    info.version = QString::fromUtf8(version);
    info.extraDataFlags = extraDataFlags;
    const quint8 flags = extraDataFlags.value_or(0);
    if (flags & ServerInfo::kHasGamePort)
        info.gamePort = gamePort;
    if (flags & ServerInfo::kHasSteamId)
        info.steamId = steamId;
    if (flags & ServerInfo::kHasSourceTv) {
        info.sourceTvPort = sourceTvPort;
        info.sourceTvName = QString::fromUtf8(sourceTvName);
    }
    if (flags & ServerInfo::kHasKeywords)
        info.keywords = QString::fromUtf8(keywords);
    if (flags & ServerInfo::kHasGameId)
        info.gameId = gameId;
    return info;
}

namespace {

// Covers a non-ASCII name, a negative value in the third field and an empty name.
QList<PlayerInfo> defaultPlayers()
{
    return {
        { 0, QStringLiteral("Zoya"), 12, 321.5f },
        { 0, QStringLiteral("\u041F\u0451\u0442\u0440"), -3, 60.25f }, // "Пётр"
        { 0, QString(), 0, 10.0f }, // a bot
    };
}

} // namespace

// attach returns the port this server is reached on through the transport. It is kept so the
// destructor can detach that same port.
FakeA2sServer::FakeA2sServer(FakeTransport &transport, Behaviour behaviour)
    : transport_(&transport), transportPort_(transport.attach(this)), behaviour_(behaviour),
      players_(defaultPlayers())
{
}

FakeA2sServer::~FakeA2sServer()
{
    // The check is needed because the socket constructor leaves transport_ unset.
    if (transport_)
        transport_->detach(transportPort_);
}

FakeA2sServer::FakeA2sServer(Behaviour behaviour, QObject *parent)
    : QObject(parent), behaviour_(behaviour), players_(defaultPlayers())
{
    // NoProxy keeps any proxy setting from rerouting the localhost datagrams. Port 0 lets the
    // system pick a free port. Only socket_ is read, and otherSocket_ serves only to answer from a
    // second port.
    socket_.setProxy(QNetworkProxy::NoProxy);
    otherSocket_.setProxy(QNetworkProxy::NoProxy);
    socket_.bind(QHostAddress::LocalHost, 0);
    otherSocket_.bind(QHostAddress::LocalHost, 0);
    connect(&socket_, &QUdpSocket::readyRead, this, &FakeA2sServer::readDatagrams);
}

QByteArray FakeA2sServer::address() const
{
    return "127.0.0.1:" + QByteArray::number(port());
}

void FakeA2sServer::setFull(bool full)
{
    // With maxPlayers 8, a full server has 8 players. Not full lowers 8 to 7 and leaves 5 as it
    // is. With maxPlayers 0 nothing changes, since 0 - 1 would wrap quint8 to 255.
    if (full)
        info_.players = info_.maxPlayers;
    else if (info_.maxPlayers > 0)
        info_.players = std::min(info_.players, quint8(info_.maxPlayers - 1));
}

QList<QByteArray> FakeA2sServer::infoRequests() const
{
    return requestsOf(A2sRequest::Kind::Info);
}

QList<QByteArray> FakeA2sServer::playerRequests() const
{
    return requestsOf(A2sRequest::Kind::Players);
}

// Datagrams that do not parse as a request appear in neither list.
QList<QByteArray> FakeA2sServer::requestsOf(A2sRequest::Kind kind) const
{
    QList<QByteArray> requests;
    for (const QByteArray &datagram : received_) {
        const std::optional<A2sRequest> request = parseRequest(datagram);
        if (request && request->kind == kind)
            requests.append(datagram);
    }
    return requests;
}

void FakeA2sServer::releaseHeld()
{
    // held_ is emptied before answering, so each held request is answered exactly once and the
    // loop never runs over a list being added to.
    const QList<Held> held = std::exchange(held_, {});
    for (const Held &request : held)
        send(answerTo(request.kind), request.reply);
}

void FakeA2sServer::readDatagrams()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        if (!datagram.isValid())
            break;
        const QHostAddress address = datagram.senderAddress();
        const auto port = quint16(datagram.senderPort());
        // The reply keeps the sender's address and port, and goes out from otherSocket_ when
        // fromOtherPort is set.
        take(datagram.data(), [this, address, port](const QByteArray &answer, bool fromOtherPort) {
            (fromOtherPort ? otherSocket_ : socket_).writeDatagram(answer, address, port);
        });
    }
}

void FakeA2sServer::take(const QByteArray &datagram, const Reply &reply)
{
    // Every datagram is recorded, even one that is no request. The signal comes after any answer
    // was handed to reply.
    received_.append(datagram);
    if (const std::optional<A2sRequest> request = parseRequest(datagram))
        answer(*request, reply);
    Q_EMIT datagramReceived(datagram);
}

QByteArray FakeA2sServer::answerTo(A2sRequest::Kind kind) const
{
    return kind == A2sRequest::Kind::Info ? encodeInfoAnswer(info_.toServerInfo())
                                          : encodePlayerAnswer(players_);
}

void FakeA2sServer::answer(const A2sRequest &request, const Reply &reply)
{
    // Challenge packets go straight to reply, so they are never split and always come from the
    // main port.
    const auto challengePacket = [&] { reply(encodeChallengeAnswer(challenge_), false); };
    switch (behaviour_) {
    case Behaviour::Answer:
        send(answerTo(request.kind), reply);
        return;
    case Behaviour::ChallengeThenAnswer:
        // A request is answered only when it carries the current challenge; any other gets the
        // challenge.
        if (request.challenge == challenge_)
            send(answerTo(request.kind), reply);
        else
            challengePacket();
        return;
    case Behaviour::AlwaysChallenge:
        challengePacket();
        // A fresh challenge each round, as a server that keeps forgetting them.
        challenge_[0] = char(challenge_.at(0) + 1);
        return;
    case Behaviour::Silent:
        return;
    case Behaviour::TruncatedAnswer: {
        QByteArray packet = answerTo(request.kind);
        // A player list cut anywhere after its count still gives the
        // entries before the cut, so it is cut before the count.
        if (request.kind == A2sRequest::Kind::Info)
            packet.truncate(packet.indexOf(info_.map) + info_.map.size() / 2);
        else
            packet.truncate(5);
        send(packet, reply);
        return;
    }
    case Behaviour::AnswerFromOtherPort:
        send(answerTo(request.kind), reply, true);
        return;
    case Behaviour::Hold:
        held_.append({ reply, request.kind });
        return;
    }
}

void FakeA2sServer::send(const QByteArray &answer, const Reply &reply, bool fromOtherPort)
{
    // A part size of zero or less sends the answer whole.
    if (split_.partSize <= 0) {
        reply(answer, fromOtherPort);
        return;
    }
    // Each split answer takes the next id, so parts of different answers never share one.
    const QList<QByteArray> parts = splitAnswer(answer, nextAnswerId_++, split_.partSize);
    QList<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    if (split_.reversed)
        std::reverse(order.begin(), order.end());
    for (const int number : std::as_const(order)) {
        // dropPart is a part's index in the original order, so reversing does not change which
        // part goes missing. An index out of range drops nothing.
        if (number == split_.dropPart)
            continue;
        // With duplicated set, each part goes out twice in a row.
        for (int copy = 0; copy < (split_.duplicated ? 2 : 1); ++copy)
            reply(parts.at(number), fromOtherPort);
    }
}

} // namespace corvane::test
