#pragma once

#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "query/a2s_request.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include <functional>
#include <optional>

namespace corvane::test {

class FakeTransport;

// What the fake server says about itself, with defaults a test changes one
// field at a time; texts are UTF-8 bytes.
struct FakeServerInfo {
    quint8 protocol = 17;
    QByteArray name = "Fake server";
    QByteArray map = "c2m1_highway";
    QByteArray folder = "left4dead2";
    QByteArray game = "Left 4 Dead 2";
    quint16 appId = 550;
    quint8 players = 5;
    quint8 maxPlayers = 8;
    quint8 bots = 2;
    char serverType = 'd';
    char environment = 'l';
    bool password = false;
    bool vac = true;
    QByteArray version = "2.2.4.0";
    std::optional<quint8> extraDataFlags; // none: the answer ends after the version
    // Sent only when extraDataFlags announces them.
    quint16 gamePort = 27016;
    quint64 steamId = 90071992547409921ULL;
    quint16 sourceTvPort = 27020;
    QByteArray sourceTvName = "Fake TV";
    QByteArray keywords = "coop,versus";
    quint64 gameId = 550;

    // The fields as a client reads them from the answer.
    ServerInfo toServerInfo() const;
};

// A server's answer with what a player looks at; the rest as above.
inline FakeServerInfo fakeServerInfo(const char *name, const char *map, int players, int slots,
    int bots = 0, bool password = false)
{
    FakeServerInfo info;
    info.name = name;
    info.map = map;
    info.players = quint8(players);
    info.maxPlayers = quint8(slots);
    info.bots = quint8(bots);
    info.password = password;
    return info;
}

// A game server on 127.0.0.1 that answers A2S_INFO and A2S_PLAYER requests as
// scripted: on a UDP socket of its own, or reached through a FakeTransport
// alone, without sockets. Every datagram is recorded.
class FakeA2sServer : public QObject {
    Q_OBJECT

public:
    enum class Behaviour {
        Answer, // at once
        ChallengeThenAnswer, // a challenge until the request carries it, then the answer
        AlwaysChallenge, // a new challenge every time
        Silent, // nothing
        TruncatedAnswer, // the answer cut short (the info inside the map name, the players before their count)
        AnswerFromOtherPort, // the answer, from another socket
        Hold, // nothing until releaseHeld()
    };

    // How answers go out in parts; with partSize 0 each goes out whole. With
    // a partSize, even an answer that fits comes behind a split header.
    struct Split {
        int partSize = 0;
        bool reversed = false; // the last part first
        int dropPart = -1; // this part number never goes out
        bool duplicated = false; // every part twice
    };

    explicit FakeA2sServer(Behaviour behaviour = Behaviour::Answer, QObject *parent = nullptr);
    // On the transport's next free port; the transport outlives the server.
    explicit FakeA2sServer(FakeTransport &transport, Behaviour behaviour = Behaviour::Answer);
    ~FakeA2sServer() override;

    quint16 port() const { return transport_ ? transportPort_ : socket_.localPort(); }
    QByteArray address() const; // "127.0.0.1:port"

    void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    void setInfo(const FakeServerInfo &info) { info_ = info; }
    const FakeServerInfo &info() const { return info_; }
    // Every slot taken, or one of them free again.
    void setFull(bool full);
    void setPlayers(const QList<PlayerInfo> &players) { players_ = players; }
    const QList<PlayerInfo> &players() const { return players_; }
    void setSplit(const Split &split) { split_ = split; }
    // The challenge of ChallengeThenAnswer; AlwaysChallenge counts up from it.
    void setChallenge(const QByteArray &fourBytes) { challenge_ = fourBytes; }
    QByteArray challenge() const { return challenge_; }

    const QList<QByteArray> &received() const { return received_; }
    QList<QByteArray> infoRequests() const;
    QList<QByteArray> playerRequests() const;
    // Answers every held request with what the server holds now.
    void releaseHeld();

    // Sends a datagram back to whoever sent the request; fromOtherPort: from
    // a socket other than the one asked.
    using Reply = std::function<void(const QByteArray &datagram, bool fromOtherPort)>;
    // A datagram that came in, and how to answer it.
    void take(const QByteArray &datagram, const Reply &reply);

Q_SIGNALS:
    void datagramReceived(const QByteArray &datagram);

private:
    struct Held {
        Reply reply;
        A2sRequest::Kind kind;
    };

    void readDatagrams();
    void answer(const A2sRequest &request, const Reply &reply);
    QByteArray answerTo(A2sRequest::Kind kind) const;
    void send(const QByteArray &answer, const Reply &reply, bool fromOtherPort = false);
    QList<QByteArray> requestsOf(A2sRequest::Kind kind) const;

    FakeTransport *transport_ = nullptr;
    quint16 transportPort_ = 0;
    QUdpSocket socket_;
    QUdpSocket otherSocket_;
    Behaviour behaviour_;
    FakeServerInfo info_;
    QList<PlayerInfo> players_;
    Split split_;
    quint32 nextAnswerId_ = 0x100;
    QByteArray challenge_ = QByteArray("\x0A\x00\xFF\x7F", 4);
    QList<QByteArray> received_;
    QList<Held> held_;
};

} // namespace corvane::test
