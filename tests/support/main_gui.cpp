#include "network_access/network_loader.h"
#include "support/russian_at_start.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char **argv)
{
    // Window tests never need a display. The few that need the system's own
    // windows name the platform in CORVANE_TEST_PLATFORM, which, unlike
    // Qt's variables, Wine hands on to the program.
    const QByteArray platform = qgetenv("CORVANE_TEST_PLATFORM");
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
        ::testing::InitGoogleTest(&argc, argv);
        corvane::test::startEveryTestInRussian();
        result = RUN_ALL_TESTS();
    }
#ifdef Q_OS_WIN
    // Under Wine, a window test program whose pool threads have ended now
    // and then never finishes ExitProcess. Everything is written and torn
    // down by now; only the system's unloading is left.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(result));
#endif
    return result;
}
