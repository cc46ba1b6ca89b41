#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // The server grid benchmarks need widgets, and must never open a window
    // on the screen or depend on one being there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
