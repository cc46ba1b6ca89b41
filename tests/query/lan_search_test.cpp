#include "query/lan_search.h"

#include "query/a2s_info.h"
#include "query/a2s_player.h"
#include "network_access/network_loader.h"
#include "support/fake_a2s_server.h"
#include "packet_bytes.h"
#include "support/fake_transport.h"
#include "support/named_cases.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Behaviour = test::FakeA2sServer::Behaviour;
using corvane::test::PrintTo;

struct PortsCase {
    const char *name;
    const char *text;
    std::optional<QList<quint16>> ports;
};

class LanPortsTest : public ::testing::TestWithParam<PortsCase> { };

TEST_P(LanPortsTest, ReadsPortsAndRanges)
{
    EXPECT_EQ(readLanPorts(QString::fromUtf8(GetParam().text)), GetParam().ports);
}

INSTANTIATE_TEST_SUITE_P(Texts, LanPortsTest,
    ::testing::Values(PortsCase { "Default", "27015-27020",
                          QList<quint16> { 27015, 27016, 27017, 27018, 27019, 27020 } },
        PortsCase { "RangeAndPorts", "27015-27016, 27100 27100", QList<quint16> { 27015, 27016, 27100 } },
        PortsCase { "Empty", "", QList<quint16> {} },
        PortsCase { "PortZero", "0", std::nullopt },
        PortsCase { "BeyondPorts", "65536", std::nullopt },
        PortsCase { "Backwards", "27020-27015", std::nullopt },
        PortsCase { "TooMany", "1-1000", std::nullopt },
        PortsCase { "Words", "27015, lan", std::nullopt }),
    test::caseName);

struct Search {
    QStringList found;
    std::optional<SourceEnd> end;

    explicit Search(LanSearch &search)
    {
        QObject::connect(&search, &ServerSource::found, &search,
            [this](const QStringList &addresses) { found += addresses; });
        QObject::connect(&search, &ServerSource::finished, &search,
            [this](const SourceEnd &how, int) { end = how; });
    }
};

// Real sockets on loopback: the "broadcast" goes to 127.0.0.1, the servers
// answer from their own ports, and whoever answers, challenge or info, is found.
TEST(LanSearch, FindsWhoeverAnswersAtTheAddressPorts)
{
    test::FakeA2sServer answering(Behaviour::Answer);
    test::FakeA2sServer challenging(Behaviour::ChallengeThenAnswer);
    test::FakeA2sServer silent(Behaviour::Silent);
    test::FakeA2sServer elsewhere(Behaviour::Answer); // a port not searched
    LanSearch search(networkTransport());
    search.setAddress(QStringLiteral("127.0.0.1"));
    search.setPorts({ answering.port(), challenging.port(), silent.port() });
    // Ended by the test once the two have answered, the challenge round
    // included, however loaded the machine.
    search.setListening(60s);
    Search result(search);
    search.start();
    ASSERT_TRUE(test::waitUntil(
        [&] { return result.found.size() == 2 && silent.infoRequests().size() == 1; }, 20000));
    search.stop();
    result.found.sort();
    QStringList expected { QString::fromLatin1(answering.address()),
        QString::fromLatin1(challenging.address()) };
    expected.sort();
    EXPECT_EQ(result.found, expected);
    EXPECT_EQ(silent.infoRequests().size(), 1);
    EXPECT_TRUE(elsewhere.received().isEmpty());
}

TEST(LanSearch, ReportsASocketThatCannotOpen)
{
    test::FakeTransport transport;
    transport.refuseSockets(QStringLiteral("No sockets today"));
    LanSearch search(transport);
    search.setAddress(QStringLiteral("127.0.0.1"));
    Search result(search);
    search.start();
    ASSERT_TRUE(test::waitUntil([&] { return result.end.has_value(); }));
    EXPECT_EQ(result.end->kind, SourceEnd::Kind::Failed);
    EXPECT_EQ(result.end->reason, QStringLiteral("No sockets today"));
}

TEST(LanSearch, SendsToEveryPortOnce)
{
    test::FakeTransport transport;
    test::FakeA2sServer server(transport, Behaviour::Answer);
    LanSearch search(transport);
    search.setAddress(QStringLiteral("127.0.0.1"));
    search.setPorts({ 27015, server.port(), 27020 });
    search.setListening(100ms);
    Search result(search);
    search.start();
    ASSERT_TRUE(test::waitUntil([&] { return result.end.has_value(); }));
    EXPECT_EQ(transport.broadcastPorts(), (QList<quint16> { 27015, server.port(), 27020 }));
    EXPECT_EQ(result.found, QStringList { QString::fromLatin1(server.address()) });
}

// Anyone on the network can send anything: only a well-formed answer from a
// port asked, from the address asked when that is loopback, finds a server;
// the rest is refused and counted, and a challenge is answered once.
TEST(LanSearch, HearsOnlyAnswersToWhatItAsked)
{
    test::FakeTransport transport;
    test::FakeA2sServer answering(transport, Behaviour::Answer);
    test::FakeA2sServer challenging(transport, Behaviour::ChallengeThenAnswer);
    const quint16 quiet = 27015; // asked, nobody there
    LanSearch search(transport);
    search.setAddress(QStringLiteral("127.0.0.1"));
    search.setPorts({ answering.port(), challenging.port(), quiet });
    search.setListening(60s); // ended by the test once everything has come
    Search result(search);
    search.start();
    ASSERT_TRUE(test::waitUntil([&] { return result.found.size() == 2; }));

    ServerInfo fields;
    fields.name = QStringLiteral("Forged");
    const QByteArray info = encodeInfoAnswer(fields);
    const struct {
        const char *what;
        quint16 port;
        const char *address;
        QByteArray datagram;
    } refused[] = {
        { "an answer from a port not asked", 27016, "127.0.0.1", info },
        { "a challenge from a port not asked", 27016, "127.0.0.1",
            encodeChallengeAnswer(QByteArray("\1\2\3\4", 4)) },
        { "an answer from another address", quiet, "127.0.0.2", info },
        { "a truncated answer", quiet, "127.0.0.1", info.first(info.size() - 3) },
        { "a player list", quiet, "127.0.0.1", encodePlayerAnswer({}) },
        { "a split part", quiet, "127.0.0.1", test::bytes({ 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0 }) + info },
        { "a short challenge", quiet, "127.0.0.1", test::bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x41, 1, 2 }) },
        { "nothing of A2S", quiet, "127.0.0.1", QByteArray("hello") },
        { "an empty datagram", quiet, "127.0.0.1", QByteArray() },
    };
    for (const auto &forged : refused)
        transport.sendFrom(forged.port, forged.datagram, QString::fromLatin1(forged.address));
    // One that is an answer to what was asked, behind them.
    transport.sendFrom(quiet, info);
    const QString quietServer = QStringLiteral("127.0.0.1:%1").arg(quiet);
    ASSERT_TRUE(test::waitUntil([&] { return result.found.contains(quietServer); }));
    transport.settle();

    EXPECT_EQ(search.refusedCount(), int(std::size(refused)));
    QStringList expected { QString::fromLatin1(answering.address()),
        QString::fromLatin1(challenging.address()), quietServer };
    expected.sort();
    result.found.sort();
    EXPECT_EQ(result.found, expected);
    // The challenge was answered with the challenge, once.
    EXPECT_EQ(challenging.infoRequests(),
        (QList<QByteArray> { infoRequest(), infoRequest(challenging.challenge()) }));
    search.stop();
}

// A server whose info answer is too long for one datagram sends it in parts:
// it is found once they are all there, in whatever order they came.
TEST(LanSearch, FindsAServerWhoseAnswerCameInParts)
{
    test::FakeTransport transport;
    const quint16 port = 27015;
    LanSearch search(transport);
    search.setAddress(QStringLiteral("127.0.0.1"));
    search.setPorts({ port });
    search.setListening(60s);
    Search result(search);
    search.start();
    ASSERT_TRUE(test::waitUntil([&] { return transport.broadcastPorts().size() == 1; }));
    ServerInfo fields;
    fields.name = QString(300, u'n');
    fields.keywords = QString(150, u'k');
    const QList<QByteArray> parts = splitAnswer(encodeInfoAnswer(fields), 7, 200);
    ASSERT_GT(parts.size(), 2);
    for (qsizetype at = parts.size() - 1; at >= 0; --at)
        transport.sendFrom(port, parts.at(at));
    const QString server = QStringLiteral("127.0.0.1:%1").arg(port);
    ASSERT_TRUE(test::waitUntil([&] { return result.found.contains(server); }));
    EXPECT_EQ(result.found, QStringList { server });
    EXPECT_EQ(search.refusedCount(), 0);
    search.stop();
}

// At most serversPerPort times the ports asked are found, however many
// answer; a server heard again is no new one, and the next search starts
// afresh.
TEST(LanSearch, FindsAtMostServersPerPortTimesThePorts)
{
    test::FakeTransport transport;
    LanSearch search(transport);
    // Loopback's broadcast address, which every address of 127.0.0.0/8 may answer.
    search.setAddress(QStringLiteral("127.255.255.255"));
    search.setPorts({ 27015, 27016 });
    search.setServersPerPort(2);
    search.setListening(60s);
    Search result(search);
    const QByteArray info = encodeInfoAnswer(ServerInfo());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        result.found.clear();
        search.start();
        ASSERT_TRUE(test::waitUntil([&] { return transport.broadcastPorts().size() == 2 * (run + 1); }));
        for (int host = 1; host <= 10; ++host) {
            const QString address = QStringLiteral("127.0.0.%1").arg(host);
            transport.sendFrom(27015, info, address);
            transport.sendFrom(27015, info, address); // heard twice
        }
        transport.settle();
        EXPECT_EQ(result.found,
            (QStringList { QStringLiteral("127.0.0.1:27015"), QStringLiteral("127.0.0.2:27015"),
                QStringLiteral("127.0.0.3:27015"), QStringLiteral("127.0.0.4:27015") }));
        EXPECT_EQ(search.refusedCount(), 2 * 6);
        search.stop();
    }
}

} // namespace
} // namespace corvane
