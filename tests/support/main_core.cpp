#include "language/interface_language.h"
#include "network/linked_network_module.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    corvane::useLinkedNetworkModule(&corvane::linkedNetworkModule());
    corvane::speakLanguage(corvane::russianLanguage());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
