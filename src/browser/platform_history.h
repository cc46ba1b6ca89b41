#pragma once

#include <QString>

namespace corvane {

// The name Steam gives its server browser's favourites and history.
inline constexpr char16_t kPlatformHistoryFile[] = u"serverbrowser_hist.vdf";

// Where Steam keeps that file, found from the game folder, which Steam puts
// at <Steam>/steamapps/common/<game>: <Steam>/userdata/<user>/7/remote/. The
// file of the user who changed theirs last when there is one, else the first
// user's remote folder, else the userdata folder; empty when the game folder
// is not inside a Steam folder.
QString findPlatformHistory(const QString &gameFolder);

} // namespace corvane
