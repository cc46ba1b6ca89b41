#pragma once

#include "network_access/network_loader.h"
#include "transport/network_transport.h"

#include <gtest/gtest.h>

namespace corvane::test {

// The module file the build made, loaded as the launcher loads it.
class ModuleTest : public ::testing::Test {
protected:
    NetworkTransport &transport = networkTransport();
};

} // namespace corvane::test
