// demo_game_server <port>: answers A2S_INFO queries on 127.0.0.1 until
// killed, asking for a challenge first as current servers do. Port 0 picks a
// free port; the line printed once listening names the address either way.

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>

#include <cstdio>

namespace {

const QByteArray kSinglePacket("\xFF\xFF\xFF\xFF", 4);
const QByteArray kRequest = kSinglePacket + "\x54Source Engine Query" + '\0';

void appendString(QByteArray &out, const QByteArray &text)
{
    out += text;
    out += '\0';
}

QByteArray infoAnswer()
{
    QByteArray out = kSinglePacket + '\x49';
    out += char(17); // protocol
    appendString(out, "Corvane demo server");
    appendString(out, "c1m1_hotel");
    appendString(out, "left4dead2");
    appendString(out, "Left 4 Dead 2");
    out += QByteArray("\x26\x02", 2); // app id 550, little-endian
    out += char(3); // players, the bot included
    out += char(8); // max players
    out += char(1); // bots
    out += 'd'; // dedicated
    out += 'l'; // Linux
    out += char(0); // no password
    out += char(1); // VAC
    appendString(out, "2.2.4.0");
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool portOk = false;
    const uint port = arguments.value(1).toUInt(&portOk);
    if (arguments.size() != 2 || !portOk || port > 65535) {
        std::fprintf(stderr, "usage: demo_game_server <port>\n");
        return 2;
    }

    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, quint16(port))) {
        std::fprintf(
            stderr, "cannot listen on 127.0.0.1:%u: %s\n", port, qPrintable(socket.errorString()));
        return 1;
    }

    // One challenge for everyone is enough for a server that only shows how
    // the query goes.
    QByteArray challenge(4, '\0');
    for (char &byte : challenge)
        byte = char(QRandomGenerator::global()->bounded(256));
    const QByteArray challengeAnswer = kSinglePacket + '\x41' + challenge;
    const QByteArray info = infoAnswer();

    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (!datagram.isValid())
                break;
            const QByteArray request = datagram.data();
            if (!request.startsWith(kRequest))
                continue;
            socket.writeDatagram(request == kRequest + challenge ? info : challengeAnswer,
                datagram.senderAddress(), quint16(datagram.senderPort()));
        }
    });

    std::printf("Answering server queries on 127.0.0.1:%u\n", unsigned(socket.localPort()));
    std::fflush(stdout);
    return app.exec();
}
