#include "probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace corvane::bench {

namespace {

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat, in clock ticks since boot. The command name
// (field 2) may hold blanks, so fields are counted after its ")".
double kernelStartMs()
{
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 22; ++field)
        rest >> skipped;
    unsigned long long ticks = 0;
    rest >> ticks;
    return double(ticks) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

double millisecondsSinceStart()
{
    if (const char *stamp = std::getenv("CORVANE_EXEC_NS"))
        return clockMs(CLOCK_MONOTONIC) - double(std::strtoull(stamp, nullptr, 10)) / 1e6;
    // Linux records the start in boot time (which keeps counting in suspend).
    return clockMs(CLOCK_BOOTTIME) - kernelStartMs();
}

namespace {

// Static set-up of this file runs once the libraries are loaded and linked.
const double kLoadedMs = millisecondsSinceStart();

double cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peakResidentKilobytes()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + std::strlen("VmHWM:"), nullptr, 10);
    }
    return -1;
}

// For a breakdown of the memory by mapping: CORVANE_PROBE_SMAPS names a file
// that receives /proc/self/smaps as it is at the report.
void saveMemoryMap()
{
    const char *target = std::getenv("CORVANE_PROBE_SMAPS");
    if (!target || !*target)
        return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(target);
    out << in.rdbuf();
}

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *window) : QObject(window) { window->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// A window that never paints must still end the run, flagged by rounds.
constexpr int kMaxRounds = 10000;

void reportOnceIdle(QWidget *window, PaintWatch *watch, int round)
{
    QTimer::singleShot(0, window, [window, watch, round] {
        if (!watch->painted && round < kMaxRounds) {
            reportOnceIdle(window, watch, round + 1);
            return;
        }
        const double wall = millisecondsSinceStart();
        const double cpu = cpuMilliseconds();
        std::printf("startup_ms=%.2f loaded_ms=%.2f cpu_ms=%.2f peak_kb=%ld rounds=%d\n", wall,
                    kLoadedMs, cpu, peakResidentKilobytes(), watch->painted ? round : -1);
        std::fflush(stdout);
        saveMemoryMap();
        QCoreApplication::exit(0);
    });
}

} // namespace

double loadedMilliseconds()
{
    return kLoadedMs;
}

void reportWhenIdle(QWidget *window)
{
    reportOnceIdle(window, new PaintWatch(window), 1);
}

} // namespace corvane::bench
