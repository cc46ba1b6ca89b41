#include "network/linked_network_module.h"

#include <QApplication>

#include <gtest/gtest.h>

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
    QApplication app(argc, argv);
    corvane::useLinkedNetworkModule(&corvane::linkedNetworkModule());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
