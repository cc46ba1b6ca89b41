#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include <optional>

namespace corvane::test {

// The fields of an A2S_INFO answer as they go on the wire. Kept apart from
// the launcher's own ServerInfo so that the packets are built without the
// code under test.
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
    std::optional<quint8> extraDataFlags; // none: the packet ends after the version
    quint16 gamePort = 27016;
    quint64 steamId = 90071992547409921ULL;
    quint16 sourceTvPort = 27020;
    QByteArray sourceTvName = "Fake TV";
    QByteArray keywords = "coop,versus";
    quint64 gameId = 550;
};

// FF FF FF FF 49 and the fields, with only the extra data its flags announce.
QByteArray encodeInfoAnswer(const FakeServerInfo &info);

// A game server on 127.0.0.1 that answers A2S_INFO requests as scripted.
// Every datagram is recorded; only info requests are answered.
class FakeA2sServer : public QObject {
    Q_OBJECT

public:
    enum class Behaviour {
        Answer, // the info at once
        ChallengeThenAnswer, // a challenge until the request carries it, then the info
        AlwaysChallenge, // a new challenge every time
        Silent, // nothing
        TruncatedAnswer, // the info cut off inside the map name
        SplitHeaderAnswer, // the info behind a split-packet header
        AnswerFromOtherPort, // the info, from another socket
        Hold, // nothing until releaseHeld()
    };

    explicit FakeA2sServer(Behaviour behaviour = Behaviour::Answer, QObject *parent = nullptr);

    quint16 port() const { return socket_.localPort(); }
    QByteArray address() const; // "127.0.0.1:port"

    void setBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    void setInfo(const FakeServerInfo &info) { info_ = info; }
    const FakeServerInfo &info() const { return info_; }
    // The challenge of ChallengeThenAnswer; AlwaysChallenge counts up from it.
    void setChallenge(const QByteArray &fourBytes) { challenge_ = fourBytes; }
    QByteArray challenge() const { return challenge_; }

    const QList<QByteArray> &received() const { return received_; }
    QList<QByteArray> infoRequests() const;
    // Answers every held request with the current info.
    void releaseHeld();

Q_SIGNALS:
    void datagramReceived(const QByteArray &datagram);

private:
    struct Sender {
        QHostAddress address;
        quint16 port;
    };

    void readDatagrams();
    void answer(const QByteArray &request, const Sender &sender);
    QByteArray challengePacket() const;

    QUdpSocket socket_;
    QUdpSocket otherSocket_;
    Behaviour behaviour_;
    FakeServerInfo info_;
    QByteArray challenge_ = QByteArray("\x0A\x00\xFF\x7F", 4);
    QList<QByteArray> received_;
    QList<Sender> held_;
};

bool isInfoRequest(const QByteArray &datagram);

} // namespace corvane::test
