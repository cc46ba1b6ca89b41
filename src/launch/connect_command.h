#pragma once

#include "launch/join_request.h"
#include "launch/start_options.h"

#include <QString>

namespace corvane {

// The game's parameters for joining a server, from a request that passed
// checkJoin: its password (as one quoted argument when it holds blanks or
// ";"), the start options, and its address.
QString connectParameters(const JoinRequest &request, const StartOptions &options);

// The typed address wins whenever the field holds anything, blanks included.
QString chooseAddress(const QString &typed, const QString &listed);

} // namespace corvane
