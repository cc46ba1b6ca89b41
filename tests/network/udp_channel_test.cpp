#include "network_fixture.h"

#include "query/a2s_info.h"
#include "support/fake_a2s_server.h"
#include "support/qt_printers.h"
#include "support/wait.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace corvane {
namespace {

using Behaviour = test::FakeA2sServer::Behaviour;
using test::waitUntil;

// What a channel reported, in order.
struct Reports {
    QStringList opened;
    QList<QByteArray> received;
    QList<std::pair<DatagramChannel::Error, QString>> failed;
    int insideCalls = 0; // reports that came from inside a call to the transport

    qsizetype count() const { return opened.size() + received.size() + failed.size(); }
};

class UdpChannelTest : public test::ModuleTest {
protected:
    DatagramChannel::Events recordInto(Reports &reports)
    {
        DatagramChannel::Events events;
        events.opened = [this, &reports](const QString &address) {
            reports.insideCalls += inCall_;
            reports.opened.append(address);
        };
        events.received = [this, &reports](const QByteArray &datagram) {
            reports.insideCalls += inCall_;
            reports.received.append(datagram);
        };
        events.failed = [this, &reports](DatagramChannel::Error error, const QString &reason) {
            reports.insideCalls += inCall_;
            reports.failed.append({ error, reason });
        };
        return events;
    }

    std::unique_ptr<DatagramChannel> open(const QString &host, quint16 port, Reports &reports)
    {
        inCall_ = 1;
        std::unique_ptr<DatagramChannel> channel
            = transport.openDatagramChannel(host, port, recordInto(reports));
        inCall_ = 0;
        return channel;
    }

    std::optional<QString> send(DatagramChannel &channel, const QByteArray &datagram)
    {
        inCall_ = 1;
        const std::optional<QString> failure = channel.send(datagram);
        inCall_ = 0;
        return failure;
    }

    int inCall_ = 0;
};

TEST_F(UdpChannelTest, OpensOnTheAddressAndCarriesDatagramsBothWays)
{
    test::FakeA2sServer server;
    Reports reports;
    const auto channel = open(QStringLiteral("127.0.0.1"), server.port(), reports);
    EXPECT_EQ(reports.count(), 0);
    ASSERT_TRUE(waitUntil([&] { return reports.count() > 0; }));
    EXPECT_EQ(reports.opened, QStringList { QStringLiteral("127.0.0.1") });

    EXPECT_EQ(send(*channel, infoRequest()), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !reports.received.isEmpty(); }));
    EXPECT_EQ(server.received(), QList<QByteArray> { infoRequest() });
    EXPECT_EQ(reports.received,
              QList<QByteArray> { encodeInfoAnswer(server.info().toServerInfo()) });
    EXPECT_TRUE(reports.failed.isEmpty());
    EXPECT_EQ(reports.insideCalls, 0);
}

// A name that has an IPv4 address is reached on it: a server listening on
// 127.0.0.1 only is found as "localhost" even where that also means ::1.
TEST_F(UdpChannelTest, LooksUpANamePreferringIpv4)
{
    test::FakeA2sServer server;
    Reports reports;
    const auto channel = open(QStringLiteral("localhost"), server.port(), reports);
    ASSERT_TRUE(waitUntil([&] { return reports.count() > 0; }));
    EXPECT_EQ(reports.opened, QStringList { QStringLiteral("127.0.0.1") });
    EXPECT_EQ(reports.insideCalls, 0);
}

// Anyone can send to the channel's port; only the server asked is heard.
// Loopback keeps the order of datagrams, so the stranger's would come first.
TEST_F(UdpChannelTest, HandsBackOnlyWhatTheServerAskedSends)
{
    test::FakeA2sServer server(Behaviour::AnswerFromOtherPort);
    Reports reports;
    const auto channel = open(QStringLiteral("127.0.0.1"), server.port(), reports);
    ASSERT_TRUE(waitUntil([&] { return !reports.opened.isEmpty(); }));

    send(*channel, infoRequest());
    ASSERT_TRUE(waitUntil([&] { return server.received().size() == 1; }));
    server.setBehaviour(Behaviour::Answer);
    send(*channel, playerRequest());

    ASSERT_TRUE(waitUntil([&] { return !reports.received.isEmpty(); }));
    EXPECT_EQ(reports.received, QList<QByteArray> { encodePlayerAnswer(server.players()) });
}

// Each channel has a socket of its own: what comes for a channel that is
// gone lands nowhere, not in the next one to the same server.
TEST_F(UdpChannelTest, ALateAnswerLandsNowhere)
{
    test::FakeA2sServer server(Behaviour::Hold);
    Reports first;
    auto channel = open(QStringLiteral("127.0.0.1"), server.port(), first);
    ASSERT_TRUE(waitUntil([&] { return !first.opened.isEmpty(); }));
    send(*channel, infoRequest());
    ASSERT_TRUE(waitUntil([&] { return server.received().size() == 1; }));
    channel.reset();

    Reports second;
    channel = open(QStringLiteral("127.0.0.1"), server.port(), second);
    ASSERT_TRUE(waitUntil([&] { return !second.opened.isEmpty(); }));
    send(*channel, playerRequest());
    ASSERT_TRUE(waitUntil([&] { return server.received().size() == 2; }));
    server.releaseHeld();

    ASSERT_TRUE(waitUntil([&] { return !second.received.isEmpty(); }));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(second.received, QList<QByteArray> { encodePlayerAnswer(server.players()) });
    EXPECT_TRUE(first.received.isEmpty());
}

TEST_F(UdpChannelTest, AChannelGoneBeforeItOpenedReportsNothing)
{
    test::FakeA2sServer server;
    Reports reports;
    for (const QString &host : { QStringLiteral("127.0.0.1"), QStringLiteral("localhost") })
        open(host, server.port(), reports).reset();
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(reports.count(), 0);
}

// The owner may drop the channel from inside a report, while more datagrams
// may still wait in its socket: the other parts of a split answer.
TEST_F(UdpChannelTest, AChannelMayBeDestroyedInsideItsReport)
{
    test::FakeA2sServer server;
    server.setSplit({ 16 });
    std::unique_ptr<DatagramChannel> channel;
    Reports reports;
    DatagramChannel::Events events = recordInto(reports);
    events.received = [&](const QByteArray &datagram) {
        reports.received.append(datagram);
        channel.reset();
    };
    channel = transport.openDatagramChannel(QStringLiteral("127.0.0.1"), server.port(),
                                            std::move(events));
    ASSERT_TRUE(waitUntil([&] { return !reports.opened.isEmpty(); }));
    send(*channel, infoRequest());
    ASSERT_TRUE(waitUntil([&] { return !reports.received.isEmpty(); }));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(reports.received.size(), 1);
    EXPECT_FALSE(channel);
}

// One port asks several servers and hands back each answer with its sender;
// an address that is not IPv4 in numbers is refused at the call; nothing is
// reported from inside a call.
TEST_F(UdpChannelTest, APortCarriesDatagramsToManyServersWithTheirSenders)
{
    test::FakeA2sServer first;
    test::FakeA2sServer second;
    test::FakeServerInfo info;
    info.name = "second";
    second.setInfo(info);
    int opened = 0;
    QList<std::tuple<QByteArray, QString, quint16>> received;
    DatagramPort::Events events;
    events.opened = [&] { opened += 1 + 10 * inCall_; };
    events.received = [&](const QByteArray &datagram, const QString &address, quint16 port) {
        received.append({ datagram, address, port });
    };
    events.failed = [](DatagramChannel::Error, const QString &reason) {
        ADD_FAILURE() << reason.toStdString();
    };
    inCall_ = 1;
    const std::unique_ptr<DatagramPort> port = transport.openDatagramPort(std::move(events));
    inCall_ = 0;
    ASSERT_TRUE(port);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(port->send(QStringLiteral("127.0.0.1"), first.port(), infoRequest()));
    ASSERT_TRUE(waitUntil([&] { return opened > 0; }));
    EXPECT_EQ(opened, 1);

    EXPECT_EQ(port->send(QStringLiteral("127.0.0.1"), first.port(), infoRequest()), std::nullopt);
    EXPECT_EQ(port->send(QStringLiteral("127.0.0.1"), second.port(), infoRequest()), std::nullopt);
    EXPECT_TRUE(port->send(QStringLiteral("localhost"), first.port(), infoRequest()));
    EXPECT_TRUE(port->send(QStringLiteral("::1"), first.port(), infoRequest()));
    ASSERT_TRUE(waitUntil([&] { return received.size() == 2; }));
    std::sort(received.begin(), received.end(),
        [](const auto &a, const auto &b) { return std::get<2>(a) < std::get<2>(b); });
    const auto expected = [](const test::FakeA2sServer &server) {
        return std::tuple<QByteArray, QString, quint16> { encodeInfoAnswer(
            server.info().toServerInfo()), QStringLiteral("127.0.0.1"), server.port() };
    };
    QList<std::tuple<QByteArray, QString, quint16>> both { expected(first), expected(second) };
    std::sort(both.begin(), both.end(),
        [](const auto &a, const auto &b) { return std::get<2>(a) < std::get<2>(b); });
    EXPECT_EQ(received, both);
    EXPECT_EQ(first.received().size(), 1);
}

// A broadcast channel is a port held to one address: on loopback it reaches
// the server at the port it is told and hears its answer with the sender; an
// address that is not IPv4 in numbers is refused from the event loop.
TEST_F(UdpChannelTest, ABroadcastChannelSendsToItsAddressAtAnyPort)
{
    test::FakeA2sServer server;
    for (const char *address : { "127.0.0.1", "localhost" }) {
        const bool numbers = QByteArrayView(address) == "127.0.0.1";
        int opened = 0;
        QStringList failed;
        QList<std::pair<QString, quint16>> senders;
        BroadcastChannel::Events events;
        events.opened = [&] { opened += 1 + 10 * inCall_; };
        events.received = [&](const QByteArray &, const QString &from, quint16 port) {
            senders.append({ from, port });
        };
        events.failed = [&](DatagramChannel::Error error, const QString &reason) {
            EXPECT_EQ(error, DatagramChannel::Error::HostNotFound);
            failed.append(reason);
        };
        inCall_ = 1;
        const auto channel
            = transport.openBroadcastChannel(QString::fromLatin1(address), std::move(events));
        inCall_ = 0;
        ASSERT_TRUE(waitUntil([&] { return opened > 0 || !failed.isEmpty(); })) << address;
        EXPECT_EQ(opened, numbers ? 1 : 0) << address;
        EXPECT_EQ(failed.size(), numbers ? 0 : 1) << address;
        if (!numbers) {
            EXPECT_TRUE(channel->send(server.port(), infoRequest())) << address;
            continue;
        }
        EXPECT_EQ(channel->send(server.port(), infoRequest()), std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return !senders.isEmpty(); }));
        EXPECT_EQ(senders, (QList<std::pair<QString, quint16>> { { QStringLiteral("127.0.0.1"),
                               server.port() } }));
    }
    EXPECT_EQ(server.received().size(), 1);
}

} // namespace
} // namespace corvane
