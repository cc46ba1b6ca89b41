#pragma once

#include "network_access/network_module.h"

namespace corvane {

// The module's implementation, for the module's entry point and for programs
// that link the network code in (useLinkedNetworkModule()).
NetworkModule &linkedNetworkModule();

} // namespace corvane
