#include "app/start_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include "linux/installed_program.h"
#include "linux/steam_library.h"
#include "linux/steam_places.h"
#endif

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StartFolders)
};

bool looksLikeGameFolder(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("left4dead2.exe"))).isFile()
        || QFileInfo(dir.filePath(QStringLiteral("left4dead2"))).isDir();
}

} // namespace

StartFolders chooseStartFolders(const QString &launcherFolder, const CommandLine &commandLine)
{
    StartFolders folders{launcherFolder, {}, {}};
    // Where the game was looked for elsewhere, that search says what it found.
    bool searchedElsewhere = commandLine.gameFolder.has_value();
    if (commandLine.problem != CommandLine::Problem::None)
        folders.failures.push_back([commandLine] { return commandLine.problemText(); });
#ifdef Q_OS_LINUX
    const QString delivered = deliveredConfigOfInstalled(launcherFolder);
    if (!delivered.isEmpty()) {
        searchedElsewhere = true;
        folders.own = installedDataFolder();
        if (const auto failure = seedDataFolder(delivered, folders.own))
            folders.failures.push_back([text = *failure] { return text; });
        folders.own = dataFolderInUse(delivered, folders.own);
        if (!commandLine.gameFolder) {
            const SteamLibrarySearch search = findGameInSteamLibraries(steamRoots());
            folders.game = search.gameFolder;
            if (search.gameFolder.isEmpty())
                folders.failures.push_back([search] { return gameNotFoundText(search); });
        }
    }
#endif
    if (commandLine.gameFolder) {
        const QString named = QDir::cleanPath(QDir::fromNativeSeparators(*commandLine.gameFolder));
        if (QFileInfo(named).isDir()) {
            folders.game = QFileInfo(named).absoluteFilePath();
        } else {
            folders.failures.push_back([named] {
                return Texts::tr("Папка игры \"%1\", названная в --game-folder, не найдена")
                    .arg(QDir::toNativeSeparators(named));
            });
        }
    }
    // A launcher unpacked beside the game finds the game's files; one that
    // was not says so once, with where it belongs, and goes on as it is.
    if (!searchedElsewhere && !looksLikeGameFolder(folders.own)) {
        folders.failures.push_back([own = folders.own] {
            return Texts::tr("Corvane не нашёл здесь игру: в папке \"%1\" нет ни left4dead2.exe, "
                             "ни папки left4dead2. Распакуйте Corvane в папку игры, туда, где "
                             "лежит left4dead2.exe (обычно ...\\steamapps\\common\\Left 4 Dead 2), "
                             "и запускайте его оттуда.")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(own)));
        });
    }
    return folders;
}

} // namespace corvane
