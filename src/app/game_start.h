#pragma once

#include "common/launcher_state.h"
#include "launch/launch_checks.h"

#include <functional>
#include <optional>

class QObject;

namespace corvane {

class Desktop;

// Starts the game as the create and connect buttons and the server browser
// do. Nothing starts while a check refuses: a field the player can put right
// gets the launcher's warning, a value from a file that is not plain is a
// failure for the error box (thrown). The parameters are built only once the
// checks passed; a start that fails throws. Returns whether the game started.
bool startGame(Desktop &desktop, QObject *owner, const LauncherState &state,
               const std::optional<LaunchRefusal> &refusal,
               const std::function<QString()> &parameters);

} // namespace corvane
