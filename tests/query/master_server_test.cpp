#include "query/master_server.h"

#include "network_access/network_loader.h"
#include "support/fake_master_server.h"
#include "support/named_cases.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using test::FakeMasterServer;
using corvane::test::PrintTo;

constexpr int kWaitLimitMs = 30000;
// A batch time-out the test waits out on purpose, and one that never runs out
// by chance: a busy machine may take a moment to answer, and a walk that asked
// again would see the answer twice.
constexpr std::chrono::milliseconds kWaitedOut { 150 };
constexpr std::chrono::milliseconds kNeverByChance { kWaitLimitMs };

TEST(MasterRequest, IsTheProtocolsBytes)
{
    EXPECT_EQ(masterRequest(kAllRegions, QString::fromLatin1(kFirstSeed), "\\appid\\550"),
        QByteArray("\x31\xFF" "0.0.0.0:0\0\\appid\\550\0", 23));
    EXPECT_EQ(masterRequest(3, QStringLiteral("1.2.3.4:27015"), {}),
        QByteArray("\x31\x03" "1.2.3.4:27015\0\0", 17));
}

struct ReplyCase {
    const char *name;
    QByteArray datagram;
    std::optional<QStringList> addresses; // nullopt: not a reply
    bool last = false;
};

class MasterReplyTest : public ::testing::TestWithParam<ReplyCase> { };

TEST_P(MasterReplyTest, ReadsAddressesAndTheEndMark)
{
    const ReplyCase &c = GetParam();
    const std::optional<MasterBatch> batch = readMasterReply(c.datagram);
    ASSERT_EQ(batch.has_value(), c.addresses.has_value());
    if (!batch)
        return;
    EXPECT_EQ(batch->addresses, *c.addresses);
    EXPECT_EQ(batch->last, c.last);
}

const QByteArray kHeader("\xFF\xFF\xFF\xFF\x66\x0A", 6);
const QByteArray kEnd(6, '\0');

INSTANTIATE_TEST_SUITE_P(Replies, MasterReplyTest,
    ::testing::Values(
        ReplyCase { "Batch",
            kHeader + FakeMasterServer::entry(QStringLiteral("1.2.3.4:27015"))
                + FakeMasterServer::entry(QStringLiteral("200.100.0.255:65535")),
            QStringList { QStringLiteral("1.2.3.4:27015"), QStringLiteral("200.100.0.255:65535") } },
        ReplyCase { "EndMarkEndsTheList",
            kHeader + FakeMasterServer::entry(QStringLiteral("1.2.3.4:27015")) + kEnd
                + FakeMasterServer::entry(QStringLiteral("5.6.7.8:27015")),
            QStringList { QStringLiteral("1.2.3.4:27015") }, true },
        ReplyCase { "EmptyBatch", kHeader, QStringList {} },
        ReplyCase { "PartOfAnAddress", kHeader + QByteArray(5, '\x01'), std::nullopt },
        ReplyCase { "OtherHeader", QByteArray("\xFF\xFF\xFF\xFF\x49\x0A", 6) + kEnd, std::nullopt },
        ReplyCase { "Nothing", QByteArray(), std::nullopt }),
    test::caseName);

QStringList farm(int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses.append(QStringLiteral("127.0.%1.%2:27015").arg(i / 250).arg(i % 250 + 1));
    return addresses;
}

// A walk against a misbehaving master always ends, with what it found and why.
struct WalkCase {
    const char *name;
    FakeMasterServer::Behaviour behaviour;
    int servers;
    SourceEnd::Kind end;
    int found;
    // How long a batch may take: waited out where the master falls silent,
    // long enough elsewhere that only the master's answers end the walk.
    std::chrono::milliseconds batchTimeout = kNeverByChance;
};

class MasterWalkTest : public ::testing::TestWithParam<WalkCase> { };

TEST_P(MasterWalkTest, EndsBoundedOnOneSocket)
{
    const WalkCase &c = GetParam();
    FakeMasterServer master(c.behaviour);
    master.setServers(farm(c.servers));
    master.setBatchSize(231);
    MasterServerSource walk(networkTransport());
    walk.setMaster(QStringLiteral("127.0.0.1"), master.port());
    walk.setFilter("\\appid\\550\\empty\\1");
    walk.setBatchTimeout(c.batchTimeout);
    QStringList found;
    std::optional<SourceEnd> end;
    QObject::connect(&walk, &ServerSource::found, &walk,
        [&](const QStringList &addresses) { found += addresses; });
    QObject::connect(&walk, &ServerSource::finished, &walk,
        [&](const SourceEnd &how, int) { end = how; });
    walk.start();
    ASSERT_TRUE(test::waitUntil([&] { return end.has_value(); }, kWaitLimitMs));
    EXPECT_EQ(end->kind, c.end) << end->reason.toStdString();
    EXPECT_EQ(found.size(), c.found);
    EXPECT_EQ(walk.foundCount(), c.found);
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()).size(), found.size()) << "repeats";
    if (c.behaviour == FakeMasterServer::Behaviour::Answer) {
        EXPECT_EQ(found, farm(c.servers));
    }
    ASSERT_FALSE(master.requests().isEmpty());
    EXPECT_TRUE(master.requests().first().contains("\\appid\\550\\empty\\1"));
    EXPECT_EQ(QSet<quint16>(master.requestPorts().begin(), master.requestPorts().end()).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Masters, MasterWalkTest,
    ::testing::Values(
        WalkCase { "WholeList", FakeMasterServer::Behaviour::Answer, 500, SourceEnd::Kind::Complete, 500 },
        WalkCase { "EmptyList", FakeMasterServer::Behaviour::Answer, 0, SourceEnd::Kind::Complete, 0 },
        WalkCase { "Silent", FakeMasterServer::Behaviour::Silent, 10, SourceEnd::Kind::Silent, 0,
            kWaitedOut },
        // The first batch must come within the time-out: a second, not a moment.
        WalkCase { "StopsAnswering", FakeMasterServer::Behaviour::StopAfterFirst, 500,
            SourceEnd::Kind::Stalled, 231, 1s },
        WalkCase { "SameBatchAgain", FakeMasterServer::Behaviour::SameBatch, 500,
            SourceEnd::Kind::Cut, 231 },
        WalkCase { "NeverEnds", FakeMasterServer::Behaviour::Endless, 0, SourceEnd::Kind::Cut,
            ServerSource::kMaxServers },
        WalkCase { "Malformed", FakeMasterServer::Behaviour::Malformed, 10, SourceEnd::Kind::Broken,
            0 }),
    test::caseName);

TEST(MasterWalk, WalksTheBatchesInOrderOfTheirLastAddress)
{
    FakeMasterServer master;
    const QStringList servers = farm(5);
    master.setServers(servers);
    master.setBatchSize(2);
    MasterServerSource walk(networkTransport());
    walk.setMaster(QStringLiteral("127.0.0.1"), master.port());
    walk.setBatchTimeout(kNeverByChance);
    std::optional<SourceEnd> end;
    QObject::connect(&walk, &ServerSource::finished, &walk, [&](const SourceEnd &how, int) { end = how; });
    walk.start();
    ASSERT_TRUE(test::waitUntil([&] { return end.has_value(); }, kWaitLimitMs));
    EXPECT_EQ(end->kind, SourceEnd::Kind::Complete) << end->reason.toStdString();
    QStringList seeds;
    for (const QByteArray &request : master.requests())
        seeds.append(QString::fromLatin1(request.mid(2, request.indexOf('\0', 2) - 2)));
    EXPECT_EQ(seeds, (QStringList { QStringLiteral("0.0.0.0:0"), servers.at(1), servers.at(3) }));
}

TEST(MasterWalk, StopsAtOnceAndThenReportsNothing)
{
    FakeMasterServer master(FakeMasterServer::Behaviour::Silent);
    MasterServerSource walk(networkTransport());
    walk.setMaster(QStringLiteral("127.0.0.1"), master.port());
    walk.setBatchTimeout(50ms);
    QList<SourceEnd::Kind> ends;
    QObject::connect(&walk, &ServerSource::finished, &walk,
        [&](const SourceEnd &end, int) { ends.append(end.kind); });
    walk.start();
    walk.stop();
    EXPECT_EQ(ends, QList<SourceEnd::Kind> { SourceEnd::Kind::Stopped });
    EXPECT_FALSE(walk.isActive());
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(ends.size(), 1);
}

} // namespace
} // namespace corvane
