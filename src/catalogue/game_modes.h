#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace corvane {

// The translation context of the mode labels: the lists show the Russian
// label's translation in the interface language.
inline constexpr char kGameModeContext[] = "GameModes";

// The rows of the create-server tab's game mode table, in table order.
enum class GameModeId { Campaign, Versus, Survival, Realism, Scavenge, Mutations };

// One game mode: the labels the mode list shows in either language, the piece
// it adds to the game's command line and the stem of its map catalogue files.
// The Mutations row's command piece ends in a blank; the chosen mutation's
// index line follows it.
struct GameMode {
    GameModeId id;
    QString russian;
    QString english;
    QString commandPiece;
    QString stem;

    // The label equals the Russian or the English label, or the Russian
    // label's translation, whole and with case.
    bool matches(QStringView label) const;
};

// The six rows in table order: Campaign, Versus, Survival, Realism, Scavenge,
// Mutations. A mode is found by its label, never by its place in a list (the
// English list shows Scavenge before Realism).
const std::vector<GameMode> &gameModes();

// The row whose label (as matches() compares) equals the label; nullptr for none.
const GameMode *findGameMode(QStringView label);

// The row of a mode.
const GameMode &gameMode(GameModeId id);

// A mode's label in the interface language.
QString modeLabel(const GameMode &mode);

// The mode list's entries in the interface language: in Russian in the
// table's order; in a translation in the order of the game's own menus,
// Scavenge before Realism. Labels decide which mode an entry is, so the
// order is only what the player sees.
QStringList modeListLabels(bool withMutations);

} // namespace corvane
