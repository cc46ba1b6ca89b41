#include "query/server_query.h"

#include "support/fake_a2s_server.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUdpSocket>

#include <chrono>
#include <functional>
#include <vector>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Behaviour = test::FakeA2sServer::Behaviour;

// Only how long a broken query may hang the test; no assertion depends on it.
constexpr int kWaitLimitMs = 30000;
// Short, for cases that end by a time-out...
constexpr auto kShortTimeout = 50ms;
// ...and long where a time-out would hide a wrong answer.
constexpr auto kLongTimeout = 10s;

const QByteArray kPlainRequest = QByteArray("\xFF\xFF\xFF\xFF\x54Source Engine Query", 24) + '\0';

ServerInfo expectedInfo(const test::FakeServerInfo &fake)
{
    ServerInfo info;
    info.protocol = fake.protocol;
    info.name = QString::fromUtf8(fake.name);
    info.map = QString::fromUtf8(fake.map);
    info.folder = QString::fromUtf8(fake.folder);
    info.game = QString::fromUtf8(fake.game);
    info.appId = fake.appId;
    info.players = fake.players;
    info.maxPlayers = fake.maxPlayers;
    info.bots = fake.bots;
    info.serverType = fake.serverType;
    info.environment = fake.environment;
    info.password = fake.password;
    info.vac = fake.vac;
    info.version = QString::fromUtf8(fake.version);
    info.extraDataFlags = fake.extraDataFlags;
    const quint8 flags = fake.extraDataFlags.value_or(0);
    if (flags & 0x80)
        info.gamePort = fake.gamePort;
    if (flags & 0x10)
        info.steamId = fake.steamId;
    if (flags & 0x40) {
        info.sourceTvPort = fake.sourceTvPort;
        info.sourceTvName = QString::fromUtf8(fake.sourceTvName);
    }
    if (flags & 0x20)
        info.keywords = QString::fromUtf8(fake.keywords);
    if (flags & 0x01)
        info.gameId = fake.gameId;
    return info;
}

QString addressOf(const test::FakeA2sServer &fake)
{
    return QString::fromLatin1(fake.address());
}

class ServerQueryTest : public ::testing::Test {
protected:
    ServerQueryTest()
    {
        QObject::connect(
            &query_, &ServerQuery::answered, &query_, [this](const ServerInfo &info, int pingMs) {
                answers_.append(info);
                pings_.append(pingMs);
            });
        QObject::connect(&query_, &ServerQuery::noAnswer, &query_,
            [this](const QString &reason) { reasons_.append(reason); });
    }

    qsizetype reports() const { return answers_.size() + reasons_.size(); }

    bool waitForReports(qsizetype count)
    {
        return QTest::qWaitFor([&] { return reports() >= count; }, kWaitLimitMs);
    }

    // Whatever was sent to the fake before this call has arrived once it
    // returns: datagrams on loopback reach a socket in the order sent.
    static void settle(test::FakeA2sServer &fake)
    {
        const QByteArray marker = QByteArrayLiteral("settle");
        QUdpSocket socket;
        socket.writeDatagram(marker, QHostAddress::LocalHost, fake.port());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return fake.received().contains(marker); }, kWaitLimitMs));
    }

    ServerQuery query_;
    QList<ServerInfo> answers_;
    QList<int> pings_;
    QStringList reasons_;
};

struct FakeCase {
    const char *name;
    Behaviour behaviour;
    std::optional<quint8> extraDataFlags;
    bool endsByTimeout;
    // The challenge carried by each request the fake must see; empty: none.
    std::vector<QByteArray> requestChallenges;
    const char *reasonPart; // nullptr: the query is answered
};

void PrintTo(const FakeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ServerQueryFakeTest : public ServerQueryTest,
                            public ::testing::WithParamInterface<FakeCase> { };

TEST_P(ServerQueryFakeTest, ReportsWhatTheServerDid)
{
    const FakeCase &c = GetParam();
    test::FakeA2sServer fake(c.behaviour);
    test::FakeServerInfo info;
    info.extraDataFlags = c.extraDataFlags;
    fake.setInfo(info);
    query_.setTimeout(c.endsByTimeout ? kShortTimeout : kLongTimeout);

    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle(fake);

    EXPECT_EQ(reports(), 1);
    EXPECT_FALSE(query_.isActive());
    if (c.reasonPart) {
        ASSERT_EQ(reasons_.size(), 1);
        EXPECT_TRUE(reasons_.first().contains(QString::fromUtf8(c.reasonPart)))
            << reasons_.first().toStdString();
    } else {
        ASSERT_EQ(answers_.size(), 1);
        EXPECT_EQ(answers_.first(), expectedInfo(info));
        EXPECT_GE(pings_.first(), 0);
    }
    QList<QByteArray> expectedRequests;
    for (const QByteArray &challenge : c.requestChallenges)
        expectedRequests.append(kPlainRequest + challenge);
    EXPECT_EQ(fake.infoRequests(), expectedRequests);
}

const QByteArray kNone;
const QByteArray kChallenge("\x0A\x00\xFF\x7F", 4); // the fake's own

INSTANTIATE_TEST_SUITE_P(ServerQuery, ServerQueryFakeTest,
    ::testing::Values(
        FakeCase { "DirectAnswer", Behaviour::Answer, std::nullopt, false, { kNone }, nullptr },
        FakeCase { "ChallengeThenAnswer", Behaviour::ChallengeThenAnswer, std::nullopt, false,
            { kNone, kChallenge }, nullptr },
        FakeCase { "EndlessChallenges", Behaviour::AlwaysChallenge, std::nullopt, false,
            { kNone, kChallenge, QByteArray("\x0B\x00\xFF\x7F", 4),
                QByteArray("\x0C\x00\xFF\x7F", 4) },
            "challenge" },
        FakeCase { "Silence", Behaviour::Silent, std::nullopt, true, { kNone, kNone },
            "No answer from 127.0.0.1:" },
        FakeCase {
            "ExtraDataFlagsNone", Behaviour::Answer, quint8(0x00), false, { kNone }, nullptr },
        FakeCase { "ExtraDataFlagsB1", Behaviour::Answer, quint8(0xB1), false, { kNone }, nullptr },
        FakeCase { "TruncatedString", Behaviour::TruncatedAnswer, std::nullopt, false, { kNone },
            "cannot be read" },
        FakeCase { "SplitHeader", Behaviour::SplitHeaderAnswer, std::nullopt, false, { kNone },
            "cannot be read" },
        FakeCase { "AnswerFromAnotherPort", Behaviour::AnswerFromOtherPort, std::nullopt, true,
            { kNone, kNone }, "No answer" }),
    [](const ::testing::TestParamInfo<FakeCase> &info) { return std::string(info.param.name); });

TEST_F(ServerQueryTest, LooksUpAHostName)
{
    test::FakeA2sServer fake;
    query_.setTimeout(kLongTimeout);
    query_.query(QStringLiteral("localhost:%1").arg(fake.port()));
    ASSERT_TRUE(waitForReports(1));
    ASSERT_EQ(answers_.size(), 1) << reasons_.value(0).toStdString();
    EXPECT_EQ(answers_.first().name, QStringLiteral("Fake server"));
}

TEST_F(ServerQueryTest, TextThatIsNoAddressIsReportedAfterQueryReturns)
{
    query_.query(QStringLiteral(" host:0 "));
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(query_.isActive());
    ASSERT_TRUE(waitForReports(1));
    ASSERT_EQ(reasons_.size(), 1);
    EXPECT_EQ(reasons_.first(), QStringLiteral("\"host:0\" is not a server address"));
}

TEST_F(ServerQueryTest, NewQueryIgnoresTheLateAnswerOfTheOneBefore)
{
    test::FakeA2sServer first(Behaviour::Hold);
    test::FakeA2sServer second(Behaviour::Hold);
    test::FakeServerInfo info;
    info.name = "first";
    first.setInfo(info);
    info.name = "second";
    second.setInfo(info);
    query_.setTimeout(kLongTimeout);

    query_.query(addressOf(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.infoRequests().isEmpty(); }, kWaitLimitMs));
    query_.query(addressOf(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !second.infoRequests().isEmpty(); }, kWaitLimitMs));
    first.releaseHeld();
    second.releaseHeld();

    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(reports(), 1);
    ASSERT_EQ(answers_.size(), 1);
    EXPECT_EQ(answers_.first().name, QStringLiteral("second"));
}

TEST_F(ServerQueryTest, CancelledQueryReportsNothingEvenWhenItsAnswerComes)
{
    test::FakeA2sServer fake(Behaviour::Hold);
    test::FakeServerInfo info;
    info.name = "cancelled";
    fake.setInfo(info);
    query_.setTimeout(kLongTimeout);

    query_.query(addressOf(fake));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.infoRequests().isEmpty(); }, kWaitLimitMs));
    query_.cancel();
    EXPECT_FALSE(query_.isActive());
    fake.releaseHeld();

    // The same server asked again: an answer of the cancelled query would come first.
    info.name = "asked again";
    fake.setInfo(info);
    fake.setBehaviour(Behaviour::Answer);
    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle(fake);
    EXPECT_EQ(reports(), 1);
    ASSERT_EQ(answers_.size(), 1);
    EXPECT_EQ(answers_.first().name, QStringLiteral("asked again"));
}

TEST_F(ServerQueryTest, CancelRightAfterQueryReportsNothing)
{
    test::FakeA2sServer fake;
    query_.setTimeout(kLongTimeout);
    query_.query(QStringLiteral("localhost:%1").arg(fake.port()));
    query_.cancel();
    // A query that comes after it shows whether the first one went on.
    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle(fake);
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(fake.infoRequests().size(), 1);
}

// The demo server as a child process on a free port.
TEST_F(ServerQueryTest, DemoServerAnswersAfterAChallenge)
{
    QProcess demo;
    demo.start(QStringLiteral(CORVANE_DEMO_GAME_SERVER), { QStringLiteral("0") });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return demo.canReadLine() || demo.state() == QProcess::NotRunning; }, kWaitLimitMs));
    const QString line = QString::fromUtf8(demo.readLine());
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("on (127\\.0\\.0\\.1:\\d+)$")).match(line.trimmed());
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();

    query_.setTimeout(kLongTimeout);
    query_.query(match.captured(1));
    const bool reported = waitForReports(1);
    demo.kill();
    demo.waitForFinished();
    ASSERT_TRUE(reported);
    ASSERT_EQ(answers_.size(), 1) << reasons_.value(0).toStdString();
    const ServerInfo &info = answers_.first();
    EXPECT_EQ(info.name, QStringLiteral("Corvane demo server"));
    EXPECT_EQ(info.map, QStringLiteral("c1m1_hotel"));
    EXPECT_EQ(info.folder, QStringLiteral("left4dead2"));
    EXPECT_EQ(info.game, QStringLiteral("Left 4 Dead 2"));
    EXPECT_EQ(info.appId, 550);
    EXPECT_EQ(info.players, 3);
    EXPECT_EQ(info.maxPlayers, 8);
    EXPECT_EQ(info.bots, 1);
    EXPECT_EQ(info.serverType, 'd');
    EXPECT_EQ(info.environment, 'l');
    EXPECT_FALSE(info.password);
    EXPECT_TRUE(info.vac);
    EXPECT_EQ(info.version, QStringLiteral("2.2.4.0"));
}

} // namespace
} // namespace corvane
