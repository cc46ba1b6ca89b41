// 500 game servers on loopback asked by the multi-server query, as a server
// browser refreshing a long list would: how long until every server has its
// status, and the longest the event loop was held up meanwhile, measured as
// the lateness of a 5 ms timer. On a shared machine some of that lateness is
// other programs running; busy_max_ms is the most CPU time the querying
// thread itself used between two ticks.

#include "query/multi_server_query.h"
#include "support/fake_a2s_server.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <time.h>
#endif

namespace {

using corvane::MultiServerQuery;
using corvane::test::FakeA2sServer;

constexpr auto kTick = std::chrono::milliseconds(5);

// The servers answer from a thread of their own, as remote ones would, so
// that the event loop measured is the querying side's alone.
class ServerFarm {
public:
    ServerFarm(int count, FakeA2sServer::Behaviour behaviour, int silentEvery)
    {
        thread_.start();
        context_.moveToThread(&thread_);
        QMetaObject::invokeMethod(
            &context_,
            [&] {
                for (int i = 0; i < count; ++i) {
                    const bool silent = silentEvery > 0 && i % silentEvery == silentEvery - 1;
                    servers_.push_back(std::make_unique<FakeA2sServer>(
                        silent ? FakeA2sServer::Behaviour::Silent : behaviour));
                    addresses_.append(QString::fromLatin1(servers_.back()->address()));
                }
            },
            Qt::BlockingQueuedConnection);
    }

    ~ServerFarm()
    {
        QMetaObject::invokeMethod(
            &context_, [&] { servers_.clear(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    const QStringList &addresses() const { return addresses_; }

private:
    QThread thread_;
    QObject context_;
    std::vector<std::unique_ptr<FakeA2sServer>> servers_;
    QStringList addresses_;
};

// CPU time of the calling thread: of a late tick, the part that was the
// thread's own work, not the machine running something else.
double threadCpuMs()
{
#if defined(Q_OS_LINUX)
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
#else
    return 0;
#endif
}

double peakMemoryMiB()
{
#if defined(Q_OS_LINUX)
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
#else
    return 0;
#endif
}

// Watches the event loop of the thread it lives in with a 5 ms timer.
class LatenessProbe {
public:
    LatenessProbe()
    {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(kTick);
        QObject::connect(&tick_, &QTimer::timeout, &tick_, [this] { measure(); });
    }

    void start()
    {
        stallMs_ = 0;
        busyMs_ = 0;
        sinceTick_.start();
        cpuAtTick_ = threadCpuMs();
        tick_.start();
    }

    void stop()
    {
        // The time from the last tick to the end counts as well.
        measure();
        tick_.stop();
    }

    // How much later than due the latest tick came, and the most CPU time
    // the thread used between two ticks.
    double stallMs() const { return stallMs_; }
    double busyMs() const { return busyMs_; }

private:
    void measure()
    {
        const double late = double(sinceTick_.nsecsElapsed()) / 1e6 - double(kTick.count());
        stallMs_ = std::max(stallMs_, late);
        const double cpu = threadCpuMs();
        busyMs_ = std::max(busyMs_, cpu - cpuAtTick_);
        cpuAtTick_ = cpu;
        sinceTick_.restart();
    }

    QTimer tick_;
    QElapsedTimer sinceTick_;
    double cpuAtTick_ = 0;
    double stallMs_ = 0;
    double busyMs_ = 0;
};

// Arguments: servers, in flight at most, challenge first (0/1), every n-th silent (0: none).
void BM_QueryManyServers(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto behaviour = state.range(2) ? FakeA2sServer::Behaviour::ChallengeThenAnswer
                                          : FakeA2sServer::Behaviour::Answer;
    ServerFarm farm(count, behaviour, int(state.range(3)));
    MultiServerQuery multi;
    multi.setMaxInFlight(int(state.range(1)));
    LatenessProbe probe;

    double worstAllMs = 0;
    double worstStallMs = 0;
    double sumStallMs = 0;
    double worstBusyMs = 0;
    int answered = 0;
    int reported = 0;
    QEventLoop loop;
    QObject::connect(&multi, &MultiServerQuery::answered, &loop, [&] {
        ++answered;
        ++reported;
    });
    QObject::connect(&multi, &MultiServerQuery::noAnswer, &loop, [&] { ++reported; });
    QObject::connect(&multi, &MultiServerQuery::finished, &loop, &QEventLoop::quit);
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

} // namespace
