#include "query/shared_port_transport.h"

#include "query/a2s_info.h"
#include "query/a2s_request.h"
#include "support/fake_a2s_server.h"
#include "support/fake_transport.h"
#include "support/qt_printers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

using Behaviour = test::FakeA2sServer::Behaviour;
using test::waitUntil;

const QByteArray kInfoRequest = QByteArray("\xFF\xFF\xFF\xFFTSource Engine Query\0", 25);

// What a channel reported, in order.
struct Reports {
    QStringList opened;
    QList<QByteArray> received;
    QStringList failed;
    int insideCalls = 0; // reports that came from inside a call to the transport

    qsizetype count() const { return opened.size() + received.size() + failed.size(); }
};

class SharedPortTransportTest : public ::testing::Test {
protected:
    std::unique_ptr<DatagramChannel> open(const QString &host, quint16 port, Reports &reports)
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
        events.failed = [this, &reports](DatagramChannel::Error, const QString &reason) {
            reports.insideCalls += inCall_;
            reports.failed.append(reason);
        };
        inCall_ = 1;
        auto channel = shared_.openDatagramChannel(host, port, std::move(events));
        inCall_ = 0;
        return channel;
    }

    test::FakeTransport network_;
    SharedPortTransport shared_ { network_ };
    int inCall_ = 0;
};

// Every channel hears its own server alone, as a socket of its own would:
// not another server, not the asked server's other port, not a stranger.
TEST_F(SharedPortTransportTest, EachChannelHearsOnlyItsOwnServer)
{
    network_.offerDatagramPorts();
    test::FakeA2sServer first(network_, Behaviour::Answer);
    test::FakeA2sServer second(network_, Behaviour::AnswerFromOtherPort);
    test::FakeServerInfo info;
    info.name = "second";
    second.setInfo(info);
    Reports toFirst;
    Reports toSecond;
    const auto firstChannel = open(QStringLiteral("127.0.0.1"), first.port(), toFirst);
    const auto secondChannel = open(QStringLiteral("127.0.0.1"), second.port(), toSecond);
    ASSERT_TRUE(waitUntil([&] { return toFirst.count() && toSecond.count(); }));
    EXPECT_EQ(toFirst.opened, QStringList { QStringLiteral("127.0.0.1") });

    EXPECT_EQ(firstChannel->send(kInfoRequest), std::nullopt);
    EXPECT_EQ(secondChannel->send(kInfoRequest), std::nullopt);
    network_.sendFrom(quint16(first.port() + 7), "stranger");
    network_.settle();
    EXPECT_EQ(toFirst.received,
        QList<QByteArray> { encodeInfoAnswer(first.info().toServerInfo()) });
    EXPECT_TRUE(toSecond.received.isEmpty()); // it answered from its other port
    EXPECT_EQ(second.received().size(), 1);

    network_.sendFrom(second.port(), "late");
    network_.settle();
    EXPECT_EQ(toSecond.received, QList<QByteArray> { "late" });
    EXPECT_EQ(toFirst.received.size(), 1);
    EXPECT_EQ(toFirst.insideCalls + toSecond.insideCalls, 0);
    EXPECT_EQ(network_.portsOpened(), 1);
    EXPECT_EQ(network_.channelsOpened(), 0);
}

// Only an IPv4 address written as senders are shares the port; anything the
// port could not tell apart, or would have to look up, has a channel.
TEST_F(SharedPortTransportTest, OtherAddressesKeepChannelsOfTheirOwn)
{
    network_.offerDatagramPorts();
    network_.addName(QStringLiteral("localhost"), QStringLiteral("127.0.0.1"));
    struct Case {
        const char *host;
        int channels; // channels of their own after it
    };
    const Case cases[] = {
        { "127.0.0.1", 0 },
        { "localhost", 1 },
        { "::1", 2 },
        { "127.000.0.1", 3 },
        { "127.0.0.256", 4 },
        { "127.0.0.2", 4 },
    };
    for (const Case &c : cases) {
        Reports reports;
        const auto channel = open(QString::fromLatin1(c.host), 27015, reports);
        ASSERT_TRUE(waitUntil([&] { return reports.count() > 0; })) << c.host;
        EXPECT_EQ(network_.channelsOpened(), c.channels) << c.host;
        EXPECT_EQ(reports.insideCalls, 0) << c.host;
    }
    EXPECT_EQ(network_.portsOpened(), 1);
}

// A transport without a port, or a port that does not open, leaves each
// channel a socket of its own, and the conversation goes on through it.
TEST_F(SharedPortTransportTest, WithoutAPortEachChannelHasASocketOfItsOwn)
{
    for (const bool refused : { false, true }) {
        test::FakeTransport network;
        if (refused)
            network.refuseDatagramPorts(QStringLiteral("No ports today"));
        SharedPortTransport shared(network);
        test::FakeA2sServer server(network, Behaviour::Answer);
        QList<QByteArray> received;
        QStringList opened;
        std::unique_ptr<DatagramChannel> channels[2];
        for (auto &channel : channels) {
            DatagramChannel::Events events;
            events.opened = [&](const QString &address) { opened.append(address); };
            events.received = [&](const QByteArray &datagram) { received.append(datagram); };
            channel = shared.openDatagramChannel(
                QStringLiteral("127.0.0.1"), server.port(), std::move(events));
        }
        ASSERT_TRUE(waitUntil([&] { return opened.size() == 2; })) << refused;
        EXPECT_EQ(channels[0]->send(kInfoRequest), std::nullopt);
        ASSERT_TRUE(waitUntil([&] { return received.size() == 1; })) << refused;
        EXPECT_EQ(network.channelsOpened(), 2) << refused;
        EXPECT_EQ(network.portsOpened(), refused ? 1 : 0);
    }
}

// A channel gone before the port opened hears nothing, and a report may
// destroy another channel to the same server, which then hears nothing.
TEST_F(SharedPortTransportTest, AChannelThatIsGoneHearsNothing)
{
    network_.offerDatagramPorts();
    test::FakeA2sServer server(network_, Behaviour::Answer);
    Reports early;
    open(QStringLiteral("127.0.0.1"), server.port(), early).reset();

    // Two channels to one server; whichever hears first destroys the other.
    std::unique_ptr<DatagramChannel> channels[2];
    int heard[2] = { 0, 0 };
    for (int i = 0; i < 2; ++i) {
        DatagramChannel::Events events;
        events.opened = [](const QString &) {};
        events.received = [&, i](const QByteArray &) {
            ++heard[i];
            channels[1 - i].reset();
        };
        channels[i] = shared_.openDatagramChannel(
            QStringLiteral("127.0.0.1"), server.port(), std::move(events));
    }
    network_.settle();
    network_.sendFrom(server.port(), "answer");
    network_.settle();
    EXPECT_EQ(heard[0] + heard[1], 1);
    EXPECT_EQ(early.count(), 0);
}

} // namespace
} // namespace corvane
