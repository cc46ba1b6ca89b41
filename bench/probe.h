#pragma once

class QWidget;

namespace corvane::bench {

// Call right after the window's show(). Once the window has painted and the
// event loop has nothing left to do (a zero timer fires), prints one line on
// standard output and leaves the event loop with exit code 0:
//
//   startup_ms=<wall> loaded_ms=<wall> cpu_ms=<user+system> peak_kb=<VmHWM> rounds=<n>
//
// loaded_ms is when the program's own static set-up ran: loading and dynamic
// linking of it and its libraries were over.
// The wall time counts from CORVANE_EXEC_NS (CLOCK_MONOTONIC nanoseconds set
// by stamp_exec right before exec) or, without it, from the process start the
// kernel records, which comes in 10 ms steps. With CORVANE_PROBE_SMAPS set to
// a file name, /proc/self/smaps is copied there at the report.
void reportWhenIdle(QWidget *window);

// Wall milliseconds since the start, counted as for startup_ms.
double millisecondsSinceStart();
// The same at the program's static set-up.
double loadedMilliseconds();

} // namespace corvane::bench
