#pragma once

#include <QString>

#include <memory>

namespace corvane {

class NetworkTransport;

// What goes online when the network module could not be loaded: every
// channel and GET opened through it fails, from the event loop as the
// module's would, with the reason the module was refused. A window that asks
// servers can then open and say why in its own lines instead of a box.
std::unique_ptr<NetworkTransport> unavailableNetwork(const QString &reason);

} // namespace corvane
