#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace corvane {

// The rows of the create-server tab's game mode table, in table order.
enum class ModeRow { Campaign, Versus, Survival, Realism, Scavenge, Mutations };

// One game mode: the labels the mode list shows in either language, the piece
// it adds to the game's command line and the stem of its map catalogue files.
// The Mutations row's command piece ends in a blank; the chosen mutation's
// index line follows it.
struct GameMode {
    ModeRow row;
    QString russian;
    QString english;
    QString commandPiece;
    QString stem;

    // The label equals the Russian or the English label, whole and with case.
    bool matches(QStringView label) const;
};

// The six rows in table order: Campaign, Versus, Survival, Realism, Scavenge,
// Mutations. A mode is found by its label, never by its place in a list (the
// English list shows Scavenge before Realism).
const std::vector<GameMode> &gameModes();

// The row whose Russian or English label equals the label; nullptr for none.
const GameMode *findGameMode(QStringView label);

// Map catalogue file names, forward slashes, relative to the working
// directory. The internal file holds the names the game loads after "+map";
// the display files hold the names shown, line for line the same maps.
QString internalMapFile(const QString &stem);              // launcher_config/map_<stem>_ori.txt
QString displayMapFile(const QString &stem, bool english); // launcher_config/map_<stem>_eng.txt or map_<stem>.txt

} // namespace corvane
