#include "network_access/network_loader.h"
#include "support/russian_at_start.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    corvane::useNetworkModuleFile(QStringLiteral(CORVANE_NETWORK_MODULE));
    ::testing::InitGoogleTest(&argc, argv);
    corvane::test::startEveryTestInRussian();
    return RUN_ALL_TESTS();
}
