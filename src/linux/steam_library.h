#pragma once

#include <QString>
#include <QStringList>

// The game folder as Steam's library lists name it: each Steam folder's
// steamapps/libraryfolders.vdf lists the libraries and the apps each holds;
// the game is steamapps/common/Left 4 Dead 2 in the library holding app 550.
namespace corvane {

struct SteamLibrarySearch {
    QString gameFolder;  // empty when the game was not found
    QStringList looked;  // the library lists and the game folders looked at, in order
};

// Looks through the library lists of the Steam folders, in their order. Each
// Steam folder is a library of its own (where Steam puts games first), first
// when its list does not name it: the old list format names only the others,
// and a list that is missing or cannot be read names none. A library whose
// list names its apps counts only when they include the game; one of the old
// list format, which names none, counts when the game's folder is there.
SteamLibrarySearch findGameInSteamLibraries(const QStringList &steamRoots);

// The error box's text for a search that found nothing, naming where it looked.
QString gameNotFoundText(const SteamLibrarySearch &search);

} // namespace corvane
