/*
 * Reads the calling thread's CPU time and the process's peak and current resident memory on Linux,
 * and gives 0 elsewhere. LatenessProbe links a precise repeating timer to measure(), which keeps
 * the largest lateness past the 5 ms interval and the largest thread CPU time between ticks.
 * start() resets both before the timer runs.
 */
#include "loop_probe.h"

#include <QFile>

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#endif

namespace corvane::bench {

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

double currentMemoryMiB()
{
#if defined(Q_OS_LINUX)
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // Field 2 of statm counts resident pages: 25,600 pages of 4096 bytes give 100 MiB.
    return double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

LatenessProbe::LatenessProbe()
{
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(kTick);
    QObject::connect(&tick_, &QTimer::timeout, &tick_, [this] { measure(); });
}

void LatenessProbe::start()
{
    stallMs_ = 0;
    busyMs_ = 0;
    sinceTick_.start();
    cpuAtTick_ = threadCpuMs();
    tick_.start();
}

void LatenessProbe::stop()
{
    measure();
    tick_.stop();
}

void LatenessProbe::measure()
{
    // A tick that comes 12 ms after the one before counts as 7 ms late.
    const double late = double(sinceTick_.nsecsElapsed()) / 1e6 - double(kTick.count());
    stallMs_ = std::max(stallMs_, late);
    const double cpu = threadCpuMs();
    busyMs_ = std::max(busyMs_, cpu - cpuAtTick_);
    cpuAtTick_ = cpu;
    sinceTick_.restart();
}

} // namespace corvane::bench
