#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>

namespace corvane::bench {

// CPU time of the calling thread: of a late tick, the part that was the
// thread's own work, not the machine running something else.
double threadCpuMs();

// The process's peak resident memory so far, and its resident memory now.
double peakMemoryMiB();
double currentMemoryMiB();

// Watches the event loop of the thread it lives in with a 5 ms timer.
class LatenessProbe {
public:
    static constexpr auto kTick = std::chrono::milliseconds(5);

    LatenessProbe();

    void start();
    // The time from the last tick to the end counts as well.
    void stop();

    // How much later than due the latest tick came, and the most CPU time
    // the thread used between two ticks.
    double stallMs() const { return stallMs_; }
    double busyMs() const { return busyMs_; }

private:
    void measure();

    QTimer tick_;
    QElapsedTimer sinceTick_;
    double cpuAtTick_ = 0;
    double stallMs_ = 0;
    double busyMs_ = 0;
};

} // namespace corvane::bench
