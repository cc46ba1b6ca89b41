/*
 * Tests ManyServersQuery, which asks a list of addresses for their info, at most setMaxInFlight at
 * a time. It reports each index once through answered or noAnswer, then emits finished. The
 * fixture records reports in order and how many had come at each finished, using fake servers on a
 * socketless FakeTransport. The bool parameter decides whether that transport offers a datagram
 * port, which all queries then share, or not, so each query opens its own channel. Cases cover
 * appending addresses, the in-flight limit, silent and held servers, cancelling, restarting from
 * inside a report, and an empty list.
 */
#include "query/many_servers_query.h"

#include "support/fake_a2s_server.h"
#include "support/fake_transport.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Behaviour = test::FakeA2sServer::Behaviour;
using Failure = QueryFailure;

// Only how long a broken query may hang the test; no assertion depends on it.
constexpr int kWaitLimitMs = 30000;

// One signal as received: info for answered, failure for noAnswer.
struct Report {
    int index;
    std::optional<ServerInfo> info;
    std::optional<Failure> failure;
};

// Each case runs over a transport with a datagram port, which the queries
// share, and over one without, where each query has a channel of its own.
class ManyServersQueryTest : public ::testing::TestWithParam<bool> {
protected:
    ManyServersQueryTest()
    {
        if (GetParam())
            network_.offerDatagramPorts();
        QObject::connect(&multi_, &ManyServersQuery::answered, &multi_,
            [this](int index, const ServerInfo &info, int) {
                reports_.push_back({ index, info, std::nullopt });
            });
        QObject::connect(&multi_, &ManyServersQuery::noAnswer, &multi_,
            [this](int index, const QString &, Failure failure) {
                reports_.push_back({ index, std::nullopt, failure });
            });
        // Records how many reports had come when finished fired, so a case checks both that it
        // fired and that it came after every report.
        QObject::connect(&multi_, &ManyServersQuery::finished, &multi_,
            [this] { reportsAtFinish_.push_back(reports_.size()); });
    }

    // A distinct name per server lets a report be matched to the server it came from. servers_
    // keeps each one alive for the whole test.
    test::FakeA2sServer &addServer(Behaviour behaviour, const char *name)
    {
        servers_.push_back(std::make_unique<test::FakeA2sServer>(network_, behaviour));
        test::FakeServerInfo info;
        info.name = name;
        servers_.back()->setInfo(info);
        return *servers_.back();
    }

    // In the order the servers were added, so index i of a run is servers_[i].
    QStringList addresses() const
    {
        QStringList list;
        for (const auto &server : servers_)
            list.append(QString::fromLatin1(server->address()));
        return list;
    }

    // How many servers have had a request so far.
    int serversAsked() const
    {
        // Counts servers with any info request, so a challenge round does not count a server
        // twice.
        int asked = 0;
        for (const auto &server : servers_)
            asked += server->infoRequests().isEmpty() ? 0 : 1;
        return asked;
    }

    bool waitUntil(const std::function<bool()> &done)
    {
        // The queries only move while events are processed, so this spins the event loop until
        // done holds or kWaitLimitMs passes.
        return QTest::qWaitFor(done, kWaitLimitMs);
    }

    std::map<int, int> reportsPerIndex() const
    {
        std::map<int, int> count;
        for (const Report &report : reports_)
            ++count[report.index];
        return count;
    }

    // Declared before multi_, so it is built before the query that takes it and destroyed after
    // it.
    test::FakeTransport network_; // the servers' and the queries' network, without sockets
    ManyServersQuery multi_ { network_ };
    std::vector<std::unique_ptr<test::FakeA2sServer>> servers_;
    std::vector<Report> reports_;
    std::vector<std::size_t> reportsAtFinish_;
};

// A source hands its addresses over in batches: they are numbered on, asked
// within the same limit, and a run that had finished goes on with them.
TEST_P(ManyServersQueryTest, AppendedAddressesAreNumberedOnAndAFinishedRunGoesOn)
{
    for (const char *name : { "zero", "one", "two", "three", "four" })
        addServer(Behaviour::ChallengeThenAnswer, name);
    const QStringList list = addresses();
    multi_.setMaxInFlight(2);
    multi_.setTimeout(500ms);
    // An empty start alone would finish. The appends made right after start keep the run open for
    // their three addresses.
    multi_.start({});
    multi_.append(list.mid(0, 2));
    multi_.append(list.mid(2, 1));
    // Three addresses are queued, but only two are asked at once.
    EXPECT_EQ(multi_.inFlight(), 2);
    ASSERT_TRUE(waitUntil([&] { return reportsAtFinish_.size() == 1; }));
    EXPECT_EQ(reportsAtFinish_, std::vector<std::size_t> { 3 });

    // Appending to a finished run reactivates it. The new addresses get indices 3 and 4, as the
    // name check below confirms.
    multi_.append(list.mid(3));
    EXPECT_TRUE(multi_.isActive());
    ASSERT_TRUE(waitUntil([&] { return reportsAtFinish_.size() == 2; }));
    EXPECT_EQ(reportsAtFinish_, (std::vector<std::size_t> { 3, 5 }));
    const char *names[] = { "zero", "one", "two", "three", "four" };
    for (const Report &report : reports_) {
        ASSERT_TRUE(report.info) << report.index;
        EXPECT_EQ(report.info->name, QString::fromLatin1(names[report.index]));
    }
    EXPECT_EQ(reportsPerIndex().size(), 5U);
}

TEST_P(ManyServersQueryTest, ReportsEveryAddressOnceThenFinishes)
{
    addServer(Behaviour::Answer, "zero");
    addServer(Behaviour::ChallengeThenAnswer, "one");
    addServer(Behaviour::Silent, "two");
    addServer(Behaviour::TruncatedAnswer, "three");
    addServer(Behaviour::Answer, "four");
    addServer(Behaviour::ChallengeThenAnswer, "five");
    QStringList list = addresses();
    list.append(QStringLiteral("no address:x")); // 6
    list.append(list.at(0)); // 7: the same server twice gets two reports
    multi_.setMaxInFlight(3);
    // Long enough that a server that answers is never taken for a silent one.
    multi_.setTimeout(500ms);

    multi_.start(list);
    // Nothing is reported from inside start, not even the unreadable address at index 6.
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(multi_.isActive());
    EXPECT_EQ(multi_.inFlight(), 3);
    ASSERT_TRUE(waitUntil([&] { return !reportsAtFinish_.empty(); }));
    QTest::qWait(200); // nothing else may follow

    // Finished once, after all eight reports.
    EXPECT_EQ(reportsAtFinish_, std::vector<std::size_t> { 8 });
    EXPECT_FALSE(multi_.isActive());
    EXPECT_EQ(multi_.inFlight(), 0);
    ASSERT_EQ(reports_.size(), 8U);
    std::map<int, int> once;
    for (int i = 0; i < 8; ++i)
        once[i] = 1;
    EXPECT_EQ(reportsPerIndex(), once);
    // nullptr marks the indices expected to fail, each with its reason in failures.
    const char *names[] = { "zero", "one", nullptr, nullptr, "four", "five", nullptr, "zero" };
    const std::map<int, Failure> failures = { { 2, Failure::NoAnswer },
        { 3, Failure::UnreadableAnswer }, { 6, Failure::NotAnAddress } };
    for (const Report &report : reports_) {
        SCOPED_TRACE(testing::Message() << "index " << report.index);
        if (names[report.index]) {
            ASSERT_TRUE(report.info);
            EXPECT_EQ(report.info->name, QString::fromUtf8(names[report.index]));
        } else {
            ASSERT_TRUE(report.failure);
            EXPECT_EQ(*report.failure, failures.at(report.index));
        }
    }
}

TEST_P(ManyServersQueryTest, NeverAsksMoreThanItsLimitAtOnce)
{
    for (int i = 0; i < 5; ++i)
        addServer(Behaviour::Hold, "held");
    multi_.setMaxInFlight(2);
    multi_.setTimeout(10s);
    multi_.start(addresses());

    // Held servers answer only when released. The first two are asked; releasing them frees both
    // places for the next two, and then one place serves the fifth.
    for (const int expectedAsked : { 2, 4, 5 }) {
        ASSERT_TRUE(waitUntil([&] { return serversAsked() == expectedAsked; }));
        QTest::qWait(50); // room for a request too many
        EXPECT_EQ(serversAsked(), expectedAsked);
        EXPECT_EQ(multi_.inFlight(), expectedAsked == 5 ? 1 : 2);
        for (const auto &server : servers_)
            server->releaseHeld();
    }
    ASSERT_TRUE(waitUntil([&] { return !reportsAtFinish_.empty(); }));
    EXPECT_EQ(reports_.size(), 5U);
}

TEST_P(ManyServersQueryTest, SilentServerHoldsOnlyItsOwnPlace)
{
    addServer(Behaviour::Silent, "silent");
    for (int i = 0; i < 5; ++i)
        addServer(Behaviour::ChallengeThenAnswer, "answering");
    multi_.setMaxInFlight(2);
    multi_.setTimeout(10s); // far longer than the test waits
    multi_.start(addresses());

    // The five answering servers report while the silent one keeps only its own place, so one
    // query stays in flight under the 10 s timeout.
    ASSERT_TRUE(waitUntil([&] { return reports_.size() == 5; }));
    EXPECT_EQ(reportsPerIndex().count(0), 0U);
    EXPECT_TRUE(multi_.isActive());
    EXPECT_EQ(multi_.inFlight(), 1);
    // cancel ends the run at once, with nothing in flight and no finished.
    multi_.cancel();
    EXPECT_FALSE(multi_.isActive());
    EXPECT_EQ(multi_.inFlight(), 0);
    EXPECT_TRUE(reportsAtFinish_.empty());
}

TEST_P(ManyServersQueryTest, CancelledAndRestartedRunsReportNothingMore)
{
    // Held, so the first run can be cancelled with both requests outstanding.
    test::FakeA2sServer &first = addServer(Behaviour::Hold, "first");
    test::FakeA2sServer &second = addServer(Behaviour::Hold, "second");
    const QStringList both = addresses();
    test::FakeA2sServer &third = addServer(Behaviour::Answer, "third");
    multi_.setTimeout(10s);

    multi_.start(both);
    ASSERT_TRUE(waitUntil([&] { return serversAsked() == 2; }));
    multi_.cancel();
    // Their answers now come after cancel, and no report may follow from them.
    first.releaseHeld();
    second.releaseHeld();

    // A new run started from inside a report ends the run that reported.
    bool restarted = false;
    // Connected after the fixture's handlers, so the first answer is recorded before the restart.
    // The flag keeps the restarted run's own answer from restarting again.
    QObject::connect(&multi_, &ManyServersQuery::answered, &multi_, [&](int, const ServerInfo &) {
        if (!restarted) {
            restarted = true;
            multi_.start({ QString::fromLatin1(third.address()) });
        }
    });
    first.setBehaviour(Behaviour::Answer);
    second.setBehaviour(Behaviour::Answer);
    multi_.start(both);
    ASSERT_TRUE(waitUntil([&] { return !reportsAtFinish_.empty(); }));
    QTest::qWait(200); // the cancelled answers and the second address would come by now

    // Only two reports come: the first answer of the second run, then "third" at index 0 of the
    // restarted run. Only the last run finishes.
    ASSERT_EQ(reports_.size(), 2U);
    ASSERT_TRUE(reports_.at(0).info);
    ASSERT_TRUE(reports_.at(1).info);
    EXPECT_NE(reports_.at(0).info->name, QStringLiteral("third"));
    EXPECT_EQ(reports_.at(1).info->name, QStringLiteral("third"));
    EXPECT_EQ(reports_.at(1).index, 0);
    EXPECT_EQ(reportsAtFinish_, std::vector<std::size_t> { 2 });
}

TEST_P(ManyServersQueryTest, EmptyListFinishesAfterStartReturns)
{
    multi_.start({});
    // finished is not emitted from inside start, even with nothing to ask.
    EXPECT_TRUE(reportsAtFinish_.empty());
    ASSERT_TRUE(waitUntil([&] { return !reportsAtFinish_.empty(); }));
    EXPECT_TRUE(reports_.empty());
    EXPECT_FALSE(multi_.isActive());
}

// However many servers are asked, one socket carries them all where the
// transport has a port; without one, each query has its channel.
TEST_P(ManyServersQueryTest, ServersInNumbersShareOnePortWhereThereIsOne)
{
    for (const char *name : { "zero", "one", "two", "three", "four", "five" })
        addServer(Behaviour::ChallengeThenAnswer, name);
    multi_.setMaxInFlight(3);
    multi_.start(addresses());
    ASSERT_TRUE(waitUntil([&] { return reports_.size() == 6; }));
    for (const Report &report : reports_)
        EXPECT_TRUE(report.info) << report.index;
    // SharedPort opens one port for all six queries; ChannelEach opens one channel per server
    // asked.
    EXPECT_EQ(network_.portsOpened(), GetParam() ? 1 : 0);
    EXPECT_EQ(network_.channelsOpened(), GetParam() ? 0 : 6);
}

INSTANTIATE_TEST_SUITE_P(Transports, ManyServersQueryTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool> &info) {
        // Names the two instances after the transport each one uses.
        return info.param ? std::string("SharedPort") : std::string("ChannelEach");
    });

} // namespace
} // namespace corvane
