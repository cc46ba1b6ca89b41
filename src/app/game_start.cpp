#include "app/game_start.h"

#include "common/failure.h"
#include "forms/warning_box.h"
#include "launch/game_executable.h"
#include "platform/desktop.h"

namespace corvane {

bool startGame(Desktop &desktop, QObject *owner, const LauncherState &state,
               const std::optional<LaunchRefusal> &refusal,
               const std::function<QString()> &parameters)
{
    const QString program = gameExecutable(state.gameExe);
    if (refusal) {
        if (refusal->box == LaunchRefusal::Box::Error)
            throw Failure(refusal->text);
        showWarning(desktop, owner, refusal->text);
        return false;
    }
    desktop.startProgram(owner, program, parameters());
    return true;
}

} // namespace corvane
