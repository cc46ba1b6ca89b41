#include "linux/steam_library.h"

#include "common/failure.h"
#include "common/file_read.h"
#include "common/keyvalues.h"
#include "common/text_excerpt.h"
#include "linux/steam_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SteamLibrary)
};

// A library list names a few folders; anything near this size is not one.
constexpr qint64 kMaxLibraryListBytes = 4 << 20;
// Each library costs a look at the disk and a line in the error box: a
// list that names thousands is not Steam's, and its first ones are enough.
constexpr std::size_t kMaxLibrariesPerList = 64;
// No system takes a longer folder name.
constexpr qsizetype kMaxPathLength = 4096;
// The error box names the first places looked at, each on one line.
constexpr qsizetype kShownPlaces = 12;
constexpr ShownLength kShownPlace{1, 200, true};

struct Library {
    QString path;
    std::optional<bool> holdsGame; // unknown in the old format, which lists no apps
};

QString gameFolderIn(const QString &library)
{
    return QDir::cleanPath(library + QStringLiteral("/steamapps/common/Left 4 Dead 2"));
}

// The same folder reached through a link counts once.
QString identity(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The libraries of one list, or nothing when it is missing or broken.
std::optional<std::vector<Library>> readLibraryList(const QString &file)
{
    const std::optional<QByteArray> bytes = readFileIfPresent(file, kMaxLibraryListBytes);
    if (!bytes)
        return std::nullopt;
    KeyValuesNode root;
    try {
        root = readKeyValues(*bytes, file);
    } catch (const Failure &) {
        return std::nullopt;
    }
    const KeyValuesNode *folders = root.findBlock(u"libraryfolders");
    if (!folders || !folders->isBlock)
        return std::nullopt;
    const QString appId = QString::number(kGameAppId);
    std::vector<Library> libraries;
    for (const KeyValuesNode &entry : folders->children) {
        if (libraries.size() == kMaxLibrariesPerList)
            break;
        bool numbered = false;
        if (entry.key.toInt(&numbered) < 0 || !numbered)
            continue; // TimeNextStatsReport, ContentStatsID of the old format
        if (!entry.isBlock) {
            if (!entry.value.isEmpty() && entry.value.size() <= kMaxPathLength)
                libraries.push_back({entry.value, std::nullopt});
            continue;
        }
        const QString path = entry.valueOf(u"path");
        if (path.isEmpty() || path.size() > kMaxPathLength)
            continue;
        const KeyValuesNode *apps = entry.findBlock(u"apps");
        if (apps && apps->isBlock)
            libraries.push_back({path, apps->find(appId) != nullptr});
        else
            libraries.push_back({path, std::nullopt});
    }
    return libraries;
}

} // namespace

SteamLibrarySearch findGameInSteamLibraries(const QStringList &steamRoots)
{
    SteamLibrarySearch search;
    QSet<QString> rootsSeen;
    QSet<QString> librariesSeen;
    for (const QString &root : steamRoots) {
        const QString rootIdentity = identity(root);
        if (rootsSeen.contains(rootIdentity))
            continue;
        rootsSeen.insert(rootIdentity);
        const QString list = QDir::cleanPath(root + QStringLiteral("/steamapps/libraryfolders.vdf"));
        search.looked.append(list);
        if (!QFileInfo(root).isDir())
            continue;
        std::vector<Library> libraries = readLibraryList(list).value_or(std::vector<Library>{});
        // Steam's own folder is always a library, listed or not: the old list
        // format names only the libraries added beside it.
        const bool rootListed = std::any_of(libraries.begin(), libraries.end(),
            [&](const Library &library) { return identity(library.path) == rootIdentity; });
        if (!rootListed)
            libraries.insert(libraries.begin(), Library{root, std::nullopt});
        for (const Library &library : libraries) {
            if (library.holdsGame == false || librariesSeen.contains(identity(library.path)))
                continue;
            librariesSeen.insert(identity(library.path));
            const QString game = gameFolderIn(library.path);
            search.looked.append(game);
            if (QFileInfo(game).isDir()) {
                search.gameFolder = game;
                return search;
            }
        }
    }
    return search;
}

QString gameNotFoundText(const SteamLibrarySearch &search)
{
    QStringList places;
    for (const QString &place : search.looked.first(std::min(search.looked.size(), kShownPlaces)))
        places.append(excerpt(QDir::toNativeSeparators(place), kShownPlace));
    if (search.looked.size() > kShownPlaces)
        places.append(Texts::tr("и ещё %n", nullptr, int(search.looked.size() - kShownPlaces)));
    return Texts::tr("Папка игры не найдена в библиотеках Steam. Просмотрено:\n%1\n"
                     "Укажите папку игры так: corvane --game-folder \"путь к папке\"")
        .arg(places.join(u'\n'));
}

} // namespace corvane
