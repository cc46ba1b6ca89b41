#pragma once

#include "launch/create_setup.h"

#include <QString>

namespace corvane {

// The game's parameters for a new server, from a setup that passed
// checkCreateServer: the start options, the map, the mode (or the mutation),
// port, difficulty, slots, the password (as one quoted argument when it
// holds blanks or ";") and the extra parameters, in this order.
QString createServerParameters(const CreateSetup &setup);

} // namespace corvane
