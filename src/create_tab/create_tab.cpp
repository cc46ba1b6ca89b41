#include "create_tab/create_tab.h"

#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/failure.h"
#include "common/list_file.h"
#include "common/text_excerpt.h"
#include "common/base_folder.h"
#include "platform/file_system.h"

namespace corvane {

// A stem's two map lists, both read before either list changes.
struct CreateTab::MapLists {
    QString displayFile;
    QString internalFile;
    QStringList titles;
    QString internalText;
};

CreateTab::CreateTab(const LauncherState &state) : state_(state) {}

std::optional<QString> CreateTab::loadMutations()
{
    const MutationFiles files = mutationFiles(state_.mutationsMod, state_.englishInterface);
    mutationEntries_.load(files.list);
    mutationIndex_.load(files.index);
    shownMutations_ = mutationEntries_.entries();
    return checkMutationCounts();
}

std::optional<QString> CreateTab::checkMutationCounts()
{
    const MutationFiles files = mutationFiles(state_.mutationsMod, state_.englishInterface);
    return lineCounts_.check({files.list, mutationEntries_.count()},
                             {files.index, mutationIndex_.lineCount()});
}

QStringList CreateTab::mutationNames() const
{
    QStringList names;
    for (const QString &entry : mutationEntries_.entries())
        names.append(KeyValueList::nameOf(entry));
    return names;
}

QString CreateTab::mutationDescription(int position) const
{
    const QStringList &entries = mutationEntries_.entries();
    if (position < 0 || position >= entries.size())
        return {};
    return excerpt(KeyValueList::valueOf(entries.at(position)));
}

// The version file is only shown, so a file that cannot be read or is too
// short is reported once and the start-up goes on; a label it cannot fill
// reads as unknown. Without the file there is no protocol to show at all.
GameVersion CreateTab::readGameVersion()
{
    GameVersion version;
    const QString versionFile = gameFileName(gameVersionFile());
    if (!isFile(versionFile)) {
        version.protocol = QString();
        return version;
    }
    try {
        gameVersionLines_.load(versionFile);
    } catch (const Failure &failure) {
        gameVersionLines_.clear();
        version.failure = failure.text();
        return version;
    }
    const auto value = [&](int row) -> std::optional<QString> {
        try {
            return gameVersionLines_.cell(1, row);
        } catch (const Failure &failure) {
            if (!version.failure)
                version.failure = failure.text();
            return std::nullopt;
        }
    };
    version.game = value(7);
    version.protocol = value(6);
    return version;
}

void CreateTab::selectFirstMode()
{
    modePosition_ = 0;
    mode_ = &gameModes().front();
}

MapListsRead CreateTab::loadFirstModeMaps()
{
    return take(readMapLists(gameModes().front().stem));
}

MapListsRead CreateTab::switchMode(int position, const QString &label)
{
    const GameMode *mode = findGameMode(label);
    if (!mode) {
        modePosition_ = position;
        mode_ = nullptr;
        mutationsEnabled_ = false;
        return {};
    }
    const MapLists lists = readMapLists(mode->stem);
    modePosition_ = position;
    mode_ = mode;
    mutationsEnabled_ = mode->id == GameModeId::Mutations;
    return take(lists);
}

MapListsRead CreateTab::reloadMaps(const QStringList &stems)
{
    if (!mode_ || !stems.contains(mode_->stem))
        return {};
    return take(readMapLists(mode_->stem));
}

CreateTab::MapLists CreateTab::readMapLists(const QString &stem) const
{
    MapLists lists;
    lists.displayFile = displayMapFile(stem, state_.englishInterface);
    lists.internalFile = internalMapFile(stem);
    lists.titles = readListFile(lists.displayFile);
    lists.internalText = readListText(lists.internalFile);
    return lists;
}

MapListsRead CreateTab::take(const MapLists &lists)
{
    mapTitles_ = lists.titles;
    internalMapNames_.setText(lists.internalText);
    return {true, lineCounts_.check({lists.displayFile, mapTitles_.size()},
                                    {lists.internalFile, internalMapNames_.lineCount()})};
}

void CreateTab::loadVersionNote()
{
    versionNote_.load(versionNoteFile());
}

MutationsReread CreateTab::reloadMutations()
{
    const MutationFiles files = mutationFiles(state_.mutationsMod, state_.englishInterface);
    TextLines index;
    index.load(files.index);
    KeyValueList entries;
    entries.load(files.list);
    mutationIndex_ = index;
    mutationEntries_.setEntries(entries.entries());

    MutationsReread reread;
    reread.shownBefore = shownMutations_.size();
    reread.now = mutationEntries_.count();
    reread.changed = mutationEntries_.entries() != shownMutations_;
    if (reread.changed)
        shownMutations_ = mutationEntries_.entries();
    reread.warning = checkMutationCounts();
    return reread;
}

// Labels decide, not positions; the mutation list, when enabled, puts its
// index line in place of any mode piece.
void CreateTab::readChoices(CreateSetup &setup, int mapPosition, int mutationPosition) const
{
    setup.mode = mode_ ? std::optional(mode_->id) : std::nullopt;
    // Hand-edited lines keep blanks the game's own splitting would drop.
    setup.map = mapPosition < 0 ? QString() : internalMapNames_.line(mapPosition).trimmed();
    setup.mutation.clear();
    if (mutationsEnabled_ && mutationPosition >= 0)
        setup.mutation = mutationIndex_.line(mutationPosition).trimmed();
}

SelectionGaps CreateTab::selectionGaps(int mapPosition, int mutationPosition) const
{
    SelectionGaps gaps;
    if (mapPosition >= 0 && internalMapNames_.line(mapPosition).trimmed().isEmpty()) {
        gaps.map = MissingLine{
            shownFileName(internalMapFile(mode_ ? mode_->stem : gameModes().front().stem)), mapPosition};
    }
    if (mutationsEnabled_ && mutationPosition >= 0
        && mutationIndex_.line(mutationPosition).trimmed().isEmpty()) {
        gaps.mutation = MissingLine{
            shownFileName(mutationFiles(state_.mutationsMod, state_.englishInterface).index),
            mutationPosition};
    }
    return gaps;
}

} // namespace corvane
