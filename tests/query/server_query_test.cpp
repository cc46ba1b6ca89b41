#include "query/player_list_query.h"
#include "query/server_info_query.h"

#include "network_access/network_loader.h"
#include "support/fake_a2s_server.h"
#include "support/fake_transport.h"
#include "support/named_cases.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <functional>
#include <initializer_list>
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
const QByteArray kPlayerRequest("\xFF\xFF\xFF\xFF\x55", 5);
const QByteArray kNoChallenge("\xFF\xFF\xFF\xFF", 4);

enum class Asked { Info, Players };

QString addressOf(const test::FakeA2sServer &fake)
{
    return QString::fromLatin1(fake.address());
}

// Both kinds of query side by side, each report recorded. The servers and
// the network are the fake transport's, so what is tested is the queries'
// own part: challenges, retries, time-outs, split answers and reports.
class ServerQueryTest : public ::testing::Test {
protected:
    explicit ServerQueryTest(NetworkTransport &transport)
        : query_(transport), playerQuery_(transport)
    {
        QObject::connect(&query_, &ServerInfoQuery::answered, &query_,
            [this](const ServerInfo &info, int pingMs) {
                answers_.append(info);
                pings_.append(pingMs);
            });
        QObject::connect(&playerQuery_, &PlayerListQuery::answered, &playerQuery_,
            [this](const QList<PlayerInfo> &players, int pingMs) {
                playerAnswers_.append(players);
                pings_.append(pingMs);
            });
        for (A2sQuery *query : std::initializer_list<A2sQuery *> { &query_, &playerQuery_ }) {
            QObject::connect(query, &A2sQuery::noAnswer, query,
                [this](const QString &reason, QueryFailure failure) {
                    reasons_.append(reason);
                    failures_.append(failure);
                });
        }
    }

    A2sQuery &query(Asked asked)
    {
        return asked == Asked::Info ? static_cast<A2sQuery &>(query_) : playerQuery_;
    }

    qsizetype reports() const { return answers_.size() + playerAnswers_.size() + reasons_.size(); }

    bool waitForReports(qsizetype count)
    {
        return QTest::qWaitFor([&] { return reports() >= count; }, kWaitLimitMs);
    }

    ServerInfoQuery query_;
    PlayerListQuery playerQuery_;
    QList<ServerInfo> answers_;
    QList<QList<PlayerInfo>> playerAnswers_;
    QList<int> pings_;
    QStringList reasons_;
    QList<QueryFailure> failures_;
};

// Made before the queries that use it, and gone after them.
struct WithFakeNetwork {
    test::FakeTransport network_;
};

class FakeNetworkQueryTest : protected WithFakeNetwork, public ServerQueryTest {
protected:
    FakeNetworkQueryTest() : ServerQueryTest(network_) { }

    // Whatever was sent before this call has arrived once it returns.
    void settle() { network_.settle(); }
};

struct FakeCase {
    const char *name;
    Behaviour behaviour;
    std::optional<quint8> extraDataFlags;
    test::FakeA2sServer::Split split;
    bool endsByTimeout;
    // The challenge carried by each request the fake must see; empty: none.
    std::vector<QByteArray> requestChallenges;
    std::optional<QueryFailure> failure = std::nullopt; // none: the query is answered
    const char *reasonPart = nullptr;
};

using corvane::test::PrintTo;

class ServerQueryFakeTest : public FakeNetworkQueryTest,
                            public ::testing::WithParamInterface<std::tuple<Asked, FakeCase>> { };

TEST_P(ServerQueryFakeTest, ReportsWhatTheServerDid)
{
    const auto &[asked, c] = GetParam();
    test::FakeA2sServer fake(network_, c.behaviour);
    test::FakeServerInfo info;
    info.extraDataFlags = c.extraDataFlags;
    fake.setInfo(info);
    fake.setSplit(c.split);
    A2sQuery &query = this->query(asked);
    query.setTimeout(c.endsByTimeout ? kShortTimeout : kLongTimeout);

    query.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle();

    EXPECT_EQ(reports(), 1);
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(network_.channelsAlive(), 0);
    if (c.failure) {
        ASSERT_EQ(reasons_.size(), 1);
        EXPECT_EQ(failures_.first(), *c.failure);
        EXPECT_TRUE(reasons_.first().contains(QString::fromUtf8(c.reasonPart)))
            << reasons_.first().toStdString();
    } else if (asked == Asked::Info) {
        ASSERT_EQ(answers_.size(), 1) << reasons_.value(0).toStdString();
        EXPECT_EQ(answers_.first(), info.toServerInfo());
        EXPECT_GE(pings_.first(), 0);
    } else {
        ASSERT_EQ(playerAnswers_.size(), 1) << reasons_.value(0).toStdString();
        EXPECT_EQ(playerAnswers_.first(), fake.players());
        EXPECT_GE(pings_.first(), 0);
    }
    QList<QByteArray> expectedRequests;
    for (const QByteArray &challenge : c.requestChallenges) {
        if (asked == Asked::Info)
            expectedRequests.append(kPlainRequest + challenge);
        else
            expectedRequests.append(
                kPlayerRequest + (challenge.isEmpty() ? kNoChallenge : challenge));
    }
    EXPECT_EQ(asked == Asked::Info ? fake.infoRequests() : fake.playerRequests(), expectedRequests);
    EXPECT_TRUE((asked == Asked::Info ? fake.playerRequests() : fake.infoRequests()).isEmpty());
}

const QByteArray kNone;
const QByteArray kChallenge("\x0A\x00\xFF\x7F", 4); // the fake's own
using Failure = QueryFailure;
using Split = test::FakeA2sServer::Split;

INSTANTIATE_TEST_SUITE_P(ServerQuery, ServerQueryFakeTest,
    ::testing::Combine(::testing::Values(Asked::Info, Asked::Players),
        ::testing::Values(
            FakeCase { "DirectAnswer", Behaviour::Answer, std::nullopt, {}, false, { kNone } },
            FakeCase { "ChallengeThenAnswer", Behaviour::ChallengeThenAnswer, std::nullopt, {},
                false, { kNone, kChallenge } },
            FakeCase { "EndlessChallenges", Behaviour::AlwaysChallenge, std::nullopt, {}, false,
                { kNone, kChallenge, QByteArray("\x0B\x00\xFF\x7F", 4),
                    QByteArray("\x0C\x00\xFF\x7F", 4) },
                Failure::EndlessChallenges, "challenge" },
            FakeCase { "Silence", Behaviour::Silent, std::nullopt, {}, true, { kNone, kNone },
                Failure::NoAnswer, "No answer from 127.0.0.1:" },
            FakeCase {
                "ExtraDataFlagsNone", Behaviour::Answer, quint8(0x00), {}, false, { kNone } },
            FakeCase { "ExtraDataFlagsB1", Behaviour::Answer, quint8(0xB1), {}, false, { kNone } },
            FakeCase { "Truncated", Behaviour::TruncatedAnswer, std::nullopt, {}, false, { kNone },
                Failure::UnreadableAnswer, "cannot be read" },
            // A whole answer behind a split header, as some servers send even short ones.
            FakeCase {
                "OnePartOfOne", Behaviour::Answer, std::nullopt, Split { 1248 }, false, { kNone } },
            FakeCase { "SplitAfterChallenge", Behaviour::ChallengeThenAnswer, quint8(0xB1),
                Split { 16 }, false, { kNone, kChallenge } },
            FakeCase { "SplitOutOfOrderAndTwice", Behaviour::Answer, std::nullopt,
                Split { 16, true, -1, true }, false, { kNone } },
            FakeCase { "SplitPartMissing", Behaviour::Answer, std::nullopt, Split { 16, false, 1 },
                true, { kNone, kNone }, Failure::IncompleteAnswer, "arrived incomplete" },
            FakeCase { "SplitInTooManyParts", Behaviour::Answer, std::nullopt, Split { 2 }, false,
                { kNone }, Failure::UnreadableAnswer, "too many parts" })),
    [](const ::testing::TestParamInfo<std::tuple<Asked, FakeCase>> &info) {
        return std::string(std::get<0>(info.param) == Asked::Info ? "Info" : "Players")
            + std::get<1>(info.param).name;
    });

TEST_F(FakeNetworkQueryTest, HandsANameToTheTransportAndNamesTheServerByItsAddress)
{
    test::FakeA2sServer fake(network_, Behaviour::Silent);
    network_.addName(QStringLiteral("game.example"), QStringLiteral("127.0.0.1"));
    query_.setTimeout(kShortTimeout);
    query_.query(QStringLiteral("game.example:%1").arg(fake.port()));
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(failures_.value(0), QueryFailure::NoAnswer);
    EXPECT_EQ(reasons_.value(0), QStringLiteral("No answer from 127.0.0.1:%1").arg(fake.port()));
    EXPECT_EQ(fake.infoRequests().size(), A2sQuery::kAttempts);
}

// What the transport reports, in the query's words; each is reported once,
// after query() has returned, and leaves no channel open.
struct TransportFailureCase {
    const char *name;
    const char16_t *address;
    std::function<void(test::FakeTransport &)> setUp;
    QueryFailure failure;
    const char16_t *reason;
};

class TransportFailureTest : public FakeNetworkQueryTest,
                             public ::testing::WithParamInterface<TransportFailureCase> { };

TEST_P(TransportFailureTest, IsReportedInTheQuerysWords)
{
    const TransportFailureCase &c = GetParam();
    c.setUp(network_);
    query_.setTimeout(kShortTimeout);
    query_.query(QString::fromUtf16(c.address));
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(query_.isActive());
    ASSERT_TRUE(waitForReports(1));
    settle();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(failures_.value(0), c.failure);
    EXPECT_EQ(reasons_.value(0), QString::fromUtf16(c.reason));
    EXPECT_FALSE(query_.isActive());
    EXPECT_EQ(network_.channelsAlive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Transport, TransportFailureTest,
    ::testing::Values(
        TransportFailureCase { "UnknownName", u"nowhere.example:27016", [](auto &) {},
            Failure::HostNotFound,
            u"Cannot find the server \"nowhere.example\": Host nowhere.example not found" },
        TransportFailureCase { "NoSocket", u"127.0.0.1",
            [](auto &network) { network.refuseSockets(QStringLiteral("Out of sockets")); },
            Failure::NetworkError, u"Cannot open a network socket: Out of sockets" },
        TransportFailureCase { "SendFails", u"127.0.0.1:27016",
            [](auto &network) { network.failSends(QStringLiteral("Network unreachable")); },
            Failure::NetworkError, u"Cannot send to 127.0.0.1:27016: Network unreachable" },
        TransportFailureCase { "Ipv6InBrackets", u"[::1]:27016", [](auto &) {},
            Failure::NoAnswer, u"No answer from [::1]:27016" },
        // Nothing is trimmed: the address is read as the connect button reads it.
        TransportFailureCase { "NotAnAddress", u" host:0 ", [](auto &) {},
            Failure::NotAnAddress, u"\" host:0 \" is not a server address" },
        TransportFailureCase { "BareIpv6", u"::1", [](auto &) {}, Failure::NotAnAddress,
            u"\"::1\" is not a server address" }),
    test::caseName);

TEST_F(FakeNetworkQueryTest, NewQueryIgnoresTheLateAnswerOfTheOneBefore)
{
    test::FakeA2sServer first(network_, Behaviour::Hold);
    test::FakeA2sServer second(network_, Behaviour::Hold);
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
    settle();
    EXPECT_EQ(reports(), 1);
    ASSERT_EQ(answers_.size(), 1);
    EXPECT_EQ(answers_.first().name, QStringLiteral("second"));
}

TEST_F(FakeNetworkQueryTest, CancelledQueryReportsNothingEvenWhenItsAnswerComes)
{
    test::FakeA2sServer fake(network_, Behaviour::Hold);
    test::FakeServerInfo info;
    info.name = "cancelled";
    fake.setInfo(info);
    query_.setTimeout(kLongTimeout);

    query_.query(addressOf(fake));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.infoRequests().isEmpty(); }, kWaitLimitMs));
    query_.cancel();
    EXPECT_FALSE(query_.isActive());
    EXPECT_EQ(network_.channelsAlive(), 0);
    fake.releaseHeld();

    // The same server asked again: an answer of the cancelled query would come first.
    info.name = "asked again";
    fake.setInfo(info);
    fake.setBehaviour(Behaviour::Answer);
    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle();
    EXPECT_EQ(reports(), 1);
    ASSERT_EQ(answers_.size(), 1);
    EXPECT_EQ(answers_.first().name, QStringLiteral("asked again"));
}

TEST_F(FakeNetworkQueryTest, CancelRightAfterQueryReportsNothing)
{
    test::FakeA2sServer fake(network_);
    network_.addName(QStringLiteral("localhost"), QStringLiteral("127.0.0.1"));
    query_.setTimeout(kLongTimeout);
    query_.query(QStringLiteral("localhost:%1").arg(fake.port()));
    query_.cancel();
    // A query that comes after it shows whether the first one went on.
    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    settle();
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(fake.infoRequests().size(), 1);
}

// An answer that comes on its own, after the one asked for or while nothing
// was asked, is no report of anything.
TEST_F(FakeNetworkQueryTest, AnswersNobodyWaitsForAreDropped)
{
    test::FakeA2sServer fake(network_);
    query_.setTimeout(kLongTimeout);
    query_.query(addressOf(fake));
    ASSERT_TRUE(waitForReports(1));
    network_.sendFrom(fake.port(), encodeInfoAnswer(ServerInfo()));
    settle();
    EXPECT_EQ(reports(), 1);
}

// The demo server as a child process on a free port, killed at the end.
class DemoServer {
public:
    explicit DemoServer(const QStringList &options)
    {
        process_.start(QStringLiteral(CORVANE_DEMO_GAME_SERVER),
            options + QStringList { QStringLiteral("0") });
        // Without a first line the address stays empty, which the tests check.
        (void)QTest::qWaitFor(
            [&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
            kWaitLimitMs);
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("on (127\\.0\\.0\\.1:\\d+)$")).match(line);
        address_ = match.captured(1);
        firstLine_ = line;
    }
    ~DemoServer()
    {
        process_.kill();
        process_.waitForFinished();
    }

    QString address() const { return address_; }
    QString firstLine() const { return firstLine_; }

private:
    QProcess process_;
    QString address_;
    QString firstLine_;
};

// The demo server asked through the network module, as the launcher asks it.
class DemoServerTest : public ServerQueryTest {
protected:
    DemoServerTest() : ServerQueryTest(networkTransport()) { }

    // Asks the server for its info and its players at once, from a clean slate.
    bool askForBoth(const QString &address)
    {
        answers_.clear();
        playerAnswers_.clear();
        reasons_.clear();
        query_.setTimeout(kLongTimeout);
        playerQuery_.setTimeout(kLongTimeout);
        query_.query(address);
        playerQuery_.query(address);
        return waitForReports(2);
    }
};

TEST_F(DemoServerTest, AnswersAfterAChallenge)
{
    DemoServer demo({});
    ASSERT_FALSE(demo.address().isEmpty()) << demo.firstLine().toStdString();
    ASSERT_TRUE(askForBoth(demo.address()));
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

    ASSERT_EQ(playerAnswers_.size(), 1) << reasons_.value(0).toStdString();
    const QList<PlayerInfo> &players = playerAnswers_.first();
    ASSERT_EQ(players.size(), 3);
    EXPECT_EQ(players.at(0).name, QStringLiteral("Zoya"));
    EXPECT_EQ(players.at(1).name, QStringLiteral("\u041F\u0451\u0442\u0440"));
    EXPECT_EQ(players.at(2).name, QString()); // the bot
    EXPECT_GT(players.at(0).durationSeconds, 0.0f);
}

TEST_F(DemoServerTest, Options)
{
    const struct {
        QStringList options;
        int players, maxPlayers, bots;
        bool password;
    } cases[] = {
        { { QStringLiteral("--full") }, 8, 8, 0, false },
        { { QStringLiteral("--password"), QStringLiteral("--name"), QStringLiteral("Locked") }, 3,
            8, 1, true },
        { { QStringLiteral("--split"), QStringLiteral("20") }, 3, 8, 1, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        DemoServer demo(c.options);
        ASSERT_FALSE(demo.address().isEmpty()) << demo.firstLine().toStdString();
        ASSERT_TRUE(askForBoth(demo.address()));
        ASSERT_EQ(answers_.size(), 1) << reasons_.value(0).toStdString();
        EXPECT_EQ(answers_.first().players, c.players);
        EXPECT_EQ(answers_.first().maxPlayers, c.maxPlayers);
        EXPECT_EQ(answers_.first().bots, c.bots);
        EXPECT_EQ(answers_.first().password, c.password);
        ASSERT_EQ(playerAnswers_.size(), 1) << reasons_.value(0).toStdString();
        EXPECT_EQ(playerAnswers_.first().size(), c.players);
    }
}

TEST_F(DemoServerTest, SilentOneGivesNoAnswer)
{
    DemoServer demo({ QStringLiteral("--silent") });
    ASSERT_FALSE(demo.address().isEmpty()) << demo.firstLine().toStdString();
    query_.setTimeout(kShortTimeout);
    query_.query(demo.address());
    ASSERT_TRUE(waitForReports(1));
    ASSERT_EQ(failures_.size(), 1);
    EXPECT_EQ(failures_.first(), QueryFailure::NoAnswer);
}

TEST_F(DemoServerTest, FullOneFreesASlot)
{
    DemoServer demo(
        { QStringLiteral("--full"), QStringLiteral("--free-after"), QStringLiteral("1") });
    ASSERT_FALSE(demo.address().isEmpty()) << demo.firstLine().toStdString();
    query_.setTimeout(kLongTimeout);
    bool sawFull = false;
    const bool freed = QTest::qWaitFor(
        [&] {
            if (!query_.isActive()) {
                if (!answers_.isEmpty()) {
                    const ServerInfo info = answers_.takeFirst();
                    if (info.players < info.maxPlayers)
                        return true;
                    sawFull = true;
                }
                query_.query(demo.address());
            }
            return false;
        },
        kWaitLimitMs);
    EXPECT_TRUE(sawFull);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(reasons_.isEmpty()) << reasons_.value(0).toStdString();
}

} // namespace
} // namespace corvane
