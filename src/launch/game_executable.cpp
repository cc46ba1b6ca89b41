#include "launch/game_executable.h"

#include "catalogue/data_files.h"
#include "platform/file_system.h"

namespace corvane {

QString gameExecutable(const QString &gameExe)
{
    // Asked at every start: the player may install or move the game while
    // the launcher stays open.
    if (isFile(gameExe))
        return gameExe;
    return defaultGameExecutable();
}

} // namespace corvane
