// 500 game servers on loopback asked by the multi-server query, as a server
// browser refreshing a long list would: how long until every server has its
// status, and the longest the event loop was held up meanwhile, measured as
// the lateness of a 5 ms timer. On a shared machine some of that lateness is
// other programs running; busy_max_ms is the most CPU time the querying
// thread itself used between two ticks.

#include "loop_probe.h"
#include "network_access/network_loader.h"
#include "query/a2s_info.h"
#include "query/many_servers_query.h"
#include "server_farm.h"
#include "support/fake_a2s_server.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

using corvane::ManyServersQuery;
using corvane::bench::LatenessProbe;
using corvane::bench::ServerFarm;
using corvane::bench::peakMemoryMiB;
using corvane::test::FakeA2sServer;

// Arguments: servers, in flight at most, challenge first (0/1), every n-th silent (0: none).
void BM_QueryManyServers(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto behaviour = state.range(2) ? FakeA2sServer::Behaviour::ChallengeThenAnswer
                                          : FakeA2sServer::Behaviour::Answer;
    ServerFarm farm(count, behaviour, int(state.range(3)));
    // Through the module file, as the launcher asks.
    corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    ManyServersQuery multi(corvane::networkTransport());
    multi.setMaxInFlight(int(state.range(1)));
    LatenessProbe probe;

    double worstAllMs = 0;
    double worstStallMs = 0;
    double sumStallMs = 0;
    double worstBusyMs = 0;
    int answered = 0;
    int reported = 0;
    QEventLoop loop;
    QObject::connect(&multi, &ManyServersQuery::answered, &loop, [&] {
        ++answered;
        ++reported;
    });
    QObject::connect(&multi, &ManyServersQuery::noAnswer, &loop, [&] { ++reported; });
    QObject::connect(&multi, &ManyServersQuery::finished, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        answered = 0;
        reported = 0;
        QElapsedTimer clock;
        clock.start();
        probe.start();
        multi.start(farm.addresses());
        loop.exec();
        const double allMs = double(clock.nsecsElapsed()) / 1e6;
        probe.stop();

        state.SetIterationTime(allMs / 1000.0);
        worstAllMs = std::max(worstAllMs, allMs);
        worstStallMs = std::max(worstStallMs, probe.stallMs());
        worstBusyMs = std::max(worstBusyMs, probe.busyMs());
        sumStallMs += probe.stallMs();
        if (reported != count) {
            state.SkipWithError("not every server was reported");
            break;
        }
    }
    state.counters["answered"] = answered;
    state.counters["slowest_ms"] = worstAllMs;
    state.counters["stall_max_ms"] = worstStallMs;
    state.counters["stall_mean_ms"] = sumStallMs / double(std::max<qint64>(1, state.iterations()));
    state.counters["busy_max_ms"] = worstBusyMs;
    state.counters["peak_MiB"] = peakMemoryMiB();
}

BENCHMARK(BM_QueryManyServers)
    ->ArgNames({ "servers", "in_flight", "challenge", "silent_every" })
    ->Args({ 500, 32, 1, 0 })
    ->Args({ 500, 32, 0, 0 })
    ->Args({ 500, 128, 1, 0 })
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One server in twenty silent: the slowest status is then a silent server's
// two attempts of 1.5 s; the stall figure is what matters here.
BENCHMARK(BM_QueryManyServers)
    ->ArgNames({ "servers", "in_flight", "challenge", "silent_every" })
    ->Args({ 500, 32, 1, 20 })
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same timer over an idle event loop for a second: the lateness the
// machine adds by itself, to read the figures above against.
void BM_IdleLoopLateness(benchmark::State &state)
{
    LatenessProbe probe;
    double worstStallMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(1), &loop, &QEventLoop::quit);
        probe.start();
        loop.exec();
        probe.stop();
        worstStallMs = std::max(worstStallMs, probe.stallMs());
    }
    state.counters["stall_max_ms"] = worstStallMs;
}

BENCHMARK(BM_IdleLoopLateness)->Iterations(3)->Unit(benchmark::kMillisecond);

// A server that puts 63,000 characters into its name, as a hostile one did
// (in a split answer): what reading the answer costs, and how much of the
// name is kept, which 20,000 such servers then keep each.
void BM_ReadInfoWithAHugeName(benchmark::State &state)
{
    corvane::ServerInfo sent;
    sent.name = QString(63000, QChar(u'W'));
    sent.map = QStringLiteral("c1m1_hotel");
    const QByteArray answer = corvane::encodeInfoAnswer(sent);
    qsizetype kept = 0;
    for (auto _ : state) {
        const std::optional<corvane::ServerInfo> read = corvane::parseInfoAnswer(answer);
        kept = read ? read->name.size() : -1;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["answer_bytes"] = double(answer.size());
    state.counters["name_kept_chars"] = double(kept);
}

BENCHMARK(BM_ReadInfoWithAHugeName)->Unit(benchmark::kMicrosecond);

} // namespace
