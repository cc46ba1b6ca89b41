#pragma once

#include "catalogue/line_counts.h"
#include "common/key_value_list.h"
#include "common/launcher_state.h"
#include "common/text_lines.h"
#include "launch/create_setup.h"
#include "launch/launch_checks.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

struct GameMode;

// What reading a mode's map lists brought: whether the map list is to be
// filled again, and a warning to show once it is.
struct MapListsRead {
    bool changed = false;
    std::optional<QString> warning;
};

// What reading the mutation catalogue again after an update brought.
struct MutationsReread {
    qsizetype shownBefore = 0; // mutations the list showed before
    qsizetype now = 0;
    bool changed = false; // the list is to be filled again
    std::optional<QString> warning;
};

// The version labels: nothing where a label reads as unknown; the first
// failure met, to report once.
struct GameVersion {
    std::optional<QString> game;
    std::optional<QString> protocol;
    std::optional<QString> failure;
};

// The create tab's state and rules, without a widget: the mode shown with its
// map lists, the mutation catalogue, the version files, and what the
// selected map and mutation mean to the game. The window fills its controls from here and hands in
// what the player picked; a read that fails throws and leaves this as it was.
//
// Hidden holders of data, by the names the window's description gives them:
//   Memo1             internalMapNames()  internal names of the shown mode's maps, line i for map i
//   Memo3             mutationIndex()     "+mp_gamemode" values, line i for mutation i
//   Memo4             versionNote()       the downloaded version note
//   ValueListEditor2  gameVersionLines()  the game's version file, name=value lines
//   ValueListEditor3  mutationEntries()   the mutations, name=description lines
class CreateTab {
public:
    explicit CreateTab(const LauncherState &state);

    const TextLines &internalMapNames() const { return internalMapNames_; }
    const TextLines &mutationIndex() const { return mutationIndex_; }
    const TextLines &versionNote() const { return versionNote_; }
    const KeyValueList &gameVersionLines() const { return gameVersionLines_; }
    const KeyValueList &mutationEntries() const { return mutationEntries_; }

    // The mode shown: its place in the mode list (-1 before the first, and
    // where the list goes back to when a switch fails), and its row of the
    // mode table (none for a label that names no mode).
    int modePosition() const { return modePosition_; }
    const GameMode *mode() const { return mode_; }
    // The mutation list is usable only after Mutations was picked.
    bool mutationsEnabled() const { return mutationsEnabled_; }
    // The display names of the shown mode's maps, in file order.
    const QStringList &mapTitles() const { return mapTitles_; }

    // The mutation list file and its index, read afresh; the mutation list is
    // then filled from mutationNames().
    std::optional<QString> loadMutations();
    QStringList mutationNames() const;
    // The description of the mutation at a list position, cut for showing;
    // empty for none.
    QString mutationDescription(int position) const;

    // The game's version file, for the two version labels.
    GameVersion readGameVersion();

    // Campaign, shown at start without a switch: the mutation list stays as
    // it is. Its maps are read by loadFirstModeMaps.
    void selectFirstMode();
    MapListsRead loadFirstModeMaps();

    // The player picked the mode at `position` with this label. Both of its
    // map files are read before anything changes, so when one cannot be read
    // the previous mode stays with its lists and mutation list. Mutations
    // reads Campaign's lists and enables the mutation list.
    MapListsRead switchMode(int position, const QString &label);

    // Maps were appended to the files of these stems elsewhere: the shown
    // mode's lists are read again when they are among them.
    MapListsRead reloadMaps(const QStringList &stems);

    // After an update: the version note, then the mutation catalogue, both of
    // its files before either list changes.
    void loadVersionNote();
    MutationsReread reloadMutations();

    // The mode shown, and the map and mutation at these positions of their
    // lists, into the setup; the rest of it is the window's.
    void readChoices(CreateSetup &setup, int mapPosition, int mutationPosition) const;
    // The lines those positions point at that hold nothing.
    SelectionGaps selectionGaps(int mapPosition, int mutationPosition) const;

private:
    struct MapLists;
    MapLists readMapLists(const QString &stem) const;
    MapListsRead take(const MapLists &lists);
    std::optional<QString> checkMutationCounts();

    const LauncherState &state_;
    TextLines internalMapNames_;
    TextLines mutationIndex_;
    TextLines versionNote_;
    KeyValueList gameVersionLines_;
    KeyValueList mutationEntries_;
    QStringList mapTitles_;
    int modePosition_ = -1;
    const GameMode *mode_ = nullptr;
    bool mutationsEnabled_ = false;
    // The entries the mutation list was last filled from.
    QStringList shownMutations_;
    LineCountWarnings lineCounts_;
};

} // namespace corvane
