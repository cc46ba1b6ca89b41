#include "network_access/network_loader.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
