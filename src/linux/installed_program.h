#pragma once

#include <QString>

#include <optional>

// A launcher installed as a Linux program (cmake --install, the .deb): its
// executable in <prefix>/lib/corvane/, its delivered files in
// <prefix>/share/corvane/launcher_config/, the player's own copies in
// $XDG_DATA_HOME/corvane/launcher_config/.
namespace corvane {

// The delivered launcher_config/ of an installed launcher, or empty when the
// launcher runs from a folder of its own (one holding launcher_config/, or
// none at all: a game folder whose files went missing is reported as such).
QString deliveredConfigOfInstalled(const QString &launcherFolder);

// $XDG_DATA_HOME/corvane: the folder an installed launcher keeps
// launcher_config/ in.
QString installedDataFolder();

// Copies the delivered files into dataFolder/launcher_config/ unless that
// folder is already there; the copy appears whole or not at all. Returns the
// error box's text when it could not be made. A symbolic link at
// launcher_config/ or where the copy is made is refused and left as it is:
// nothing it points at is emptied or written.
std::optional<QString> seedDataFolder(const QString &delivered, const QString &dataFolder);

// The folder whose launcher_config/ the launcher then reads and writes:
// dataFolder, or the delivered files' folder when dataFolder/launcher_config
// is a symbolic link, so that nothing outside the data folder is written
// through one (a save there then says it cannot be made).
QString dataFolderInUse(const QString &delivered, const QString &dataFolder);

} // namespace corvane
