// The server browser window over 500 saved servers on loopback: from opening
// the window until every row shows its status (the table painted), the
// longest the window's event loop was held up meanwhile (the lateness of a
// 5 ms timer; busy_max_ms is the most CPU time the window's thread itself
// used between two ticks), and the memory the window takes with its rows.

#include "browser/server_browser.h"
#include "query/master_server.h"
#include "support/fake_master_server.h"
#include "loop_probe.h"
#include "network_access/network_loader.h"
#include "server_farm.h"
#include "servers/server_list.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

using corvane::ServerBrowser;
using corvane::ServerList;
using corvane::ServerRows;
using corvane::bench::currentMemoryMiB;
using corvane::bench::LatenessProbe;
using corvane::bench::peakMemoryMiB;
using corvane::bench::ServerFarm;
using corvane::test::FakeA2sServer;

// Arguments: servers, sorted by players while the answers come (0/1), every
// n-th silent (0: none).
void BM_BrowserShowsEveryStatus(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServerFarm farm(count, FakeA2sServer::Behaviour::ChallengeThenAnswer, int(state.range(2)));
    ServerList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("Server %1=%2").arg(i + 1).arg(farm.addresses().at(i)));

    const double beforeWindowMiB = currentMemoryMiB();
    // Through the module file, as the launcher asks.
    corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    ServerBrowser browser(list, corvane::networkTransport());
    if (state.range(1))
        browser.table()->sortByColumn(ServerRows::Players, Qt::DescendingOrder);
    LatenessProbe probe;
    QEventLoop loop;
    bool filled = false;
    QObject::connect(&browser.rows(), &ServerRows::progressed, &loop, [&] {
        if (!browser.isVisible() || browser.rows().rowCount() != count
            || browser.rows().waitingCount() > 0 || filled)
            return;
        filled = true;
        browser.repaint(); // the last statuses on screen
        loop.quit();
    });

    double worstAllMs = 0;
    double worstStallMs = 0;
    double worstBusyMs = 0;
    double windowMiB = 0;
    for (auto _ : state) {
        browser.hide();
        filled = false;
        QElapsedTimer clock;
        clock.start();
        probe.start();
        browser.show(); // opening the window asks every server
        loop.exec();
        const double allMs = double(clock.nsecsElapsed()) / 1e6;
        probe.stop();
        state.SetIterationTime(allMs / 1000.0);
        worstAllMs = std::max(worstAllMs, allMs);
        worstStallMs = std::max(worstStallMs, probe.stallMs());
        worstBusyMs = std::max(worstBusyMs, probe.busyMs());
        windowMiB = std::max(windowMiB, currentMemoryMiB() - beforeWindowMiB);
    }
    state.counters["answered"] = browser.rows().answeredCount();
    state.counters["slowest_ms"] = worstAllMs;
    state.counters["stall_max_ms"] = worstStallMs;
    state.counters["busy_max_ms"] = worstBusyMs;
    state.counters["window_MiB"] = windowMiB;
    state.counters["peak_MiB"] = peakMemoryMiB();
}

BENCHMARK(BM_BrowserShowsEveryStatus)
    ->ArgNames({ "servers", "sorted", "silent_every" })
    ->Args({ 500, 0, 0 })
    ->Args({ 500, 1, 0 })
    ->Args({ 20, 0, 0 }) // reference: what the window takes with few rows
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One server in twenty silent: their two attempts of 1.5 s decide when the
// last status is in; what matters here is the stall.
BENCHMARK(BM_BrowserShowsEveryStatus)
    ->ArgNames({ "servers", "sorted", "silent_every" })
    ->Args({ 500, 1, 20 })
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void idle(std::chrono::milliseconds time)
{
    QEventLoop pause;
    QTimer::singleShot(time, &pause, &QEventLoop::quit);
    pause.exec();
}

// The Internet tab over a loopback master server listing the farm: from the
// tab's first showing until the first row is on screen and until every
// server has answered, the worst stall of the event loop meanwhile, and the
// memory the window takes with its rows. Arguments: servers.
void BM_InternetTabFromMaster(benchmark::State &state)
{
    const int count = int(state.range(0));
    ServerFarm farm(count, FakeA2sServer::Behaviour::ChallengeThenAnswer, 0);
    corvane::test::FakeMasterServer master;
    master.setServers(farm.addresses());
    ServerList list;

    const double beforeWindowMiB = currentMemoryMiB();
    corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    ServerBrowser browser(list, corvane::networkTransport());
    corvane::BrowserSettings settings;
    settings.masterServer = master.address();
    browser.setSettings(settings);
    ServerRows &rows = browser.rowsOf(corvane::BrowserTab::Internet);
    LatenessProbe probe;
    QEventLoop loop;
    QElapsedTimer clock;
    double firstRowMs = -1;
    QObject::connect(&rows, &ServerRows::progressed, &loop, [&] {
        if (firstRowMs < 0 && rows.rowCount() > 0) {
            browser.repaint();
            firstRowMs = double(clock.nsecsElapsed()) / 1e6;
        }
        if (rows.rowCount() == count && rows.answeredCount() == count
            && !browser.masterSource().isActive())
            loop.quit();
    });

    double worstFirstMs = 0;
    double worstAllMs = 0;
    double worstStallMs = 0;
    double worstBusyMs = 0;
    double windowMiB = 0;
    for (auto _ : state) {
        browser.hide();
        browser.showTab(corvane::BrowserTab::Saved);
        browser.show();
        // The window idles a moment between two walks, as it would for a
        // player; the runs do not follow one another without a break.
        idle(std::chrono::milliseconds(300));
        firstRowMs = -1;
        clock.start();
        probe.start();
        browser.showTab(corvane::BrowserTab::Internet); // the walk starts here
        loop.exec();
        browser.repaint();
        const double allMs = double(clock.nsecsElapsed()) / 1e6;
        probe.stop();
        state.SetIterationTime(allMs / 1000.0);
        worstFirstMs = std::max(worstFirstMs, firstRowMs);
        worstAllMs = std::max(worstAllMs, allMs);
        worstStallMs = std::max(worstStallMs, probe.stallMs());
        worstBusyMs = std::max(worstBusyMs, probe.busyMs());
        windowMiB = std::max(windowMiB, currentMemoryMiB() - beforeWindowMiB);
    }
    state.counters["answered"] = rows.answeredCount();
    state.counters["first_row_ms"] = worstFirstMs;
    state.counters["all_answered_ms"] = worstAllMs;
    state.counters["stall_max_ms"] = worstStallMs;
    state.counters["busy_max_ms"] = worstBusyMs;
    state.counters["window_MiB"] = windowMiB;
    state.counters["peak_MiB"] = peakMemoryMiB();
}

BENCHMARK(BM_InternetTabFromMaster)
    ->ArgNames({ "servers" })
    ->Args({ 5000 })
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
