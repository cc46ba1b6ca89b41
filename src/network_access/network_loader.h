#pragma once

#include <QString>

namespace corvane {

class NetworkTransport;

// The network module's transport. The launcher does not link Qt Network:
// the module, and Qt Network with it, is loaded when something first goes
// online, so starting the launcher never pays for it.
//
// Loaded from the launcher's own folder at the first call; throws a Failure
// with the error box's text, in the interface's language, when it is missing
// or does not fit.
NetworkTransport &networkTransport();

// Loads the module at path (without the platform's prefix and suffix), as
// networkTransport() does with the one in the launcher's folder.
NetworkTransport &loadNetworkModule(const QString &path);

// Where networkTransport() loads the module from from now on, for programs
// that do not sit beside it (test programs, benchmarks, the screenshots);
// empty goes back to the launcher's folder.
void useNetworkModuleFile(const QString &path);

} // namespace corvane
