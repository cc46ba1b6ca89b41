// demo_game_server [options] <port>: answers A2S_INFO and A2S_PLAYER queries
// on 127.0.0.1 until killed, asking for a challenge first as current servers
// do. Port 0 picks a free port; the line printed once listening names the
// address either way. --help lists the options.

#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "query/a2s_request.h"
#include "query/a2s_split.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>

namespace {

using corvane::A2sRequest;
using corvane::PlayerInfo;
using corvane::ServerInfo;

constexpr int kSlots = 8;

struct Options {
    QString name;
    QString map;
    bool full = false;
    int freeAfterSeconds = -1;
    bool password = false;
    bool silent = false;
    int partSize = 0;
    quint16 port = 0;
};

[[noreturn]] void usage(const QCommandLineParser &parser, const char *problem)
{
    std::fprintf(stderr, "demo_game_server: %s\n\n%s", problem, qPrintable(parser.helpText()));
    std::exit(2);
}

Options readOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in game server that answers server queries on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Server name."),
        QStringLiteral("text"), QStringLiteral("Corvane demo server"));
    const QCommandLineOption map(QStringLiteral("map"), QStringLiteral("Map name."),
        QStringLiteral("map"), QStringLiteral("c1m1_hotel"));
    const QCommandLineOption full(QStringLiteral("full"), QStringLiteral("Every slot is taken."));
    const QCommandLineOption freeAfter(QStringLiteral("free-after"),
        QStringLiteral("With --full: one slot frees after this many seconds."),
        QStringLiteral("seconds"));
    const QCommandLineOption password(
        QStringLiteral("password"), QStringLiteral("The server asks for a password."));
    const QCommandLineOption silent(
        QStringLiteral("silent"), QStringLiteral("Listen, but never answer."));
    const QCommandLineOption split(QStringLiteral("split"),
        QStringLiteral("Send answers in parts of at most this many bytes."),
        QStringLiteral("bytes"));
    parser.addOptions({ name, map, full, freeAfter, password, silent, split });
    parser.addPositionalArgument(QStringLiteral("port"), QStringLiteral("UDP port, 0 for any."));
    parser.process(app);

    Options options;
    options.name = parser.value(name);
    options.map = parser.value(map);
    options.full = parser.isSet(full);
    options.password = parser.isSet(password);
    options.silent = parser.isSet(silent);
    bool ok = false;
    if (parser.positionalArguments().size() != 1)
        usage(parser, "one port expected");
    const uint port = parser.positionalArguments().first().toUInt(&ok);
    if (!ok || port > 65535)
        usage(parser, "the port is a number from 0 to 65535");
    options.port = quint16(port);
    if (parser.isSet(freeAfter)) {
        options.freeAfterSeconds = parser.value(freeAfter).toInt(&ok);
        if (!ok || options.freeAfterSeconds < 0)
            usage(parser, "--free-after takes a number of seconds");
        if (!options.full)
            usage(parser, "--free-after needs --full");
    }
    if (parser.isSet(split)) {
        options.partSize = parser.value(split).toInt(&ok);
        if (!ok || options.partSize < 1)
            usage(parser, "--split takes a positive number of bytes");
    }
    return options;
}

ServerInfo serverInfo(const Options &options)
{
    ServerInfo info;
    info.protocol = 17;
    info.name = options.name;
    info.map = options.map;
    info.folder = QStringLiteral("left4dead2");
    info.game = QStringLiteral("Left 4 Dead 2");
    info.appId = 550;
    info.maxPlayers = kSlots;
    info.players = options.full ? kSlots : 3;
    info.bots = options.full ? 0 : 1;
    info.serverType = 'd';
    info.environment = 'l';
    info.password = options.password;
    info.vac = true;
    info.version = QStringLiteral("2.2.4.0");
    return info;
}

// Made-up names; the last of a not-full server is its bot, nameless as
// bots often are in player lists.
QList<PlayerInfo> players(const ServerInfo &info, double upSeconds)
{
    static const QString names[kSlots] = {
        QStringLiteral("Zoya"),
        QStringLiteral("\u041F\u0451\u0442\u0440"), // "Пётр"
        QStringLiteral("Kestrel"),
        QStringLiteral("night_owl"),
        QStringLiteral("Mirra"),
        QStringLiteral("Tarkus"),
        QStringLiteral("Lumen"),
        QStringLiteral("Ozzy_77"),
    };
    QList<PlayerInfo> list;
    const int humans = info.players - info.bots;
    for (int i = 0; i < info.players && i < kSlots; ++i) {
        const bool bot = i >= humans;
        list.append({ 0, bot ? QString() : names[i], bot ? 0 : 20 - 3 * i,
            float(upSeconds + 600.0 * (kSlots - i)) });
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = readOptions(app);

    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, options.port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u: %s\n", unsigned(options.port),
            qPrintable(socket.errorString()));
        return 1;
    }

    ServerInfo info = serverInfo(options);
    QElapsedTimer up;
    up.start();
    QTimer freeSlot;
    if (options.freeAfterSeconds >= 0) {
        freeSlot.setSingleShot(true);
        QObject::connect(&freeSlot, &QTimer::timeout, &freeSlot, [&] {
            info.players = kSlots - 1;
            std::printf("A slot is free now\n");
            std::fflush(stdout);
        });
        freeSlot.start(options.freeAfterSeconds * 1000);
    }

    // One challenge for everyone is enough for a server that only shows how
    // the query goes.
    QByteArray challenge(4, '\0');
    for (char &byte : challenge)
        byte = char(QRandomGenerator::global()->bounded(256));
    quint32 answerId = 1;

    QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [&] {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (!datagram.isValid())
                break;
            const std::optional<A2sRequest> request = corvane::parseRequest(datagram.data());
            if (!request || options.silent)
                continue;
            const auto send = [&](const QByteArray &packet) {
                socket.writeDatagram(
                    packet, datagram.senderAddress(), quint16(datagram.senderPort()));
            };
            if (request->challenge != challenge) {
                send(corvane::encodeChallengeAnswer(challenge));
                continue;
            }
            const QByteArray answer = request->kind == A2sRequest::Kind::Info
                ? corvane::encodeInfoAnswer(info)
                : corvane::encodePlayerAnswer(players(info, up.elapsed() / 1000.0));
            if (options.partSize == 0) {
                send(answer);
                continue;
            }
            for (const QByteArray &part :
                corvane::splitAnswer(answer, answerId++, options.partSize))
                send(part);
        }
    });

    std::printf("Answering server queries on 127.0.0.1:%u\n", unsigned(socket.localPort()));
    std::fflush(stdout);
    return app.exec();
}
