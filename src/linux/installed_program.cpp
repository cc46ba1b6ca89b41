#include "linux/installed_program.h"

#include "common/failure.h"
#include "linux/steam_places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane {

namespace {

const QString kConfigFolder = QStringLiteral("launcher_config");

// Whether the name itself is a symbolic link, whatever it points at (a
// dangling one too).
bool isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

// Removing a folder through a link would empty the folder it points at, one
// outside the data folder: a link is left alone and reported instead.
std::optional<QString> refuseLink(const QString &path)
{
    if (!isLink(path))
        return std::nullopt;
    return cannotCreateText(path, QStringLiteral("Is a symbolic link; it was left as it is"));
}

void removeFolder(const QString &path)
{
    if (!isLink(path))
        QDir(path).removeRecursively();
}

} // namespace

QString deliveredConfigOfInstalled(const QString &launcherFolder)
{
    const QDir own(QDir::fromNativeSeparators(launcherFolder));
    if (QFileInfo(own.filePath(kConfigFolder)).exists())
        return {};
    const QString delivered
        = QDir::cleanPath(own.filePath(QStringLiteral("../../share/corvane/") + kConfigFolder));
    return QFileInfo(delivered).isDir() ? delivered : QString();
}

QString installedDataFolder()
{
    return userDataHome() + QStringLiteral("/corvane");
}

std::optional<QString> seedDataFolder(const QString &delivered, const QString &dataFolder)
{
    const QDir data(dataFolder);
    const QString target = data.filePath(kConfigFolder);
    if (const auto link = refuseLink(target))
        return link;
    if (QFileInfo(target).exists())
        return std::nullopt;
    if (!data.mkpath(QStringLiteral(".")))
        return cannotCreateText(target, QStringLiteral("Cannot make the folder"));
    // Made beside its final place and renamed: a start that stops half-way
    // leaves no launcher_config/ with some files missing.
    const QString seeding = target + QStringLiteral(".seeding");
    if (const auto link = refuseLink(seeding))
        return link;
    removeFolder(seeding);
    if (!QDir().mkpath(seeding))
        return cannotCreateText(seeding, QStringLiteral("Cannot make the folder"));
    const QDir from(delivered);
    for (const QString &name : from.entryList(QDir::Files | QDir::Hidden)) {
        const QString copy = seeding + u'/' + name;
        QFile source(from.filePath(name));
        if (!source.copy(copy)) {
            removeFolder(seeding);
            return cannotCreateText(target + u'/' + name, source.errorString());
        }
        // The player's copy is theirs to change, whatever the installed one allows.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
    }
    if (!QDir().rename(seeding, target)) {
        removeFolder(seeding);
        return cannotCreateText(target, QStringLiteral("Cannot rename the folder"));
    }
    return std::nullopt;
}

QString dataFolderInUse(const QString &delivered, const QString &dataFolder)
{
    if (isLink(QDir(dataFolder).filePath(kConfigFolder)))
        return QFileInfo(delivered).absolutePath();
    return dataFolder;
}

} // namespace corvane
