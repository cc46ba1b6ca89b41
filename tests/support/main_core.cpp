#include "network/linked_network_module.h"
#include "support/russian_at_start.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    corvane::useLinkedNetworkModule(&corvane::linkedNetworkModule());
    ::testing::InitGoogleTest(&argc, argv);
    corvane::test::startEveryTestInRussian();
    return RUN_ALL_TESTS();
}
