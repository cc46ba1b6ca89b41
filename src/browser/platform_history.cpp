/*
 * Finds Steam's server browser history file by walking up from the game folder. The walk expects,
 * case-insensitively, a parent named common and then one named steamapps, then looks in the
 * userdata folder beside them. In each user's 7/remote folder it picks the most recently modified
 * history file. The result falls back to the first remote folder, then to userdata itself.
 */
#include "browser/platform_history.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

bool named(const QDir &dir, QStringView name)
{
    return dir.dirName().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

QString findPlatformHistory(const QString &gameFolder)
{
    QDir dir(QDir::cleanPath(QDir::fromNativeSeparators(gameFolder)));
    // Each cdUp must succeed and each name must match, in order; from
    // C:/Steam/steamapps/common/Game this ends at C:/Steam.
    if (!dir.cdUp() || !named(dir, u"common") || !dir.cdUp() || !named(dir, u"steamapps")
        || !dir.cdUp())
        return {};
    QDir userdata(dir.filePath(QStringLiteral("userdata")));
    if (!userdata.exists())
        return {};
    QString newestFile;
    QDateTime newestTime;
    QString firstFolder;
    // Sorted by name, so the first folder is the alphabetically first user that has a remote
    // folder.
    const QStringList users = userdata.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &user : users) {
        const QString remote = userdata.filePath(user + QStringLiteral("/7/remote"));
        if (!QFileInfo(remote).isDir())
            continue;
        if (firstFolder.isEmpty())
            firstFolder = remote;
        const QFileInfo file(remote + u'/' + QString::fromUtf16(kPlatformHistoryFile));
        // The comparison is strictly later, so with equal times the file found first is kept.
        if (file.isFile() && (newestFile.isEmpty() || file.lastModified() > newestTime)) {
            newestFile = file.filePath();
            newestTime = file.lastModified();
        }
    }
    if (!newestFile.isEmpty())
        return QDir::toNativeSeparators(newestFile);
    // A returned path always has native separators, whichever of the three cases gives it.
    return QDir::toNativeSeparators(firstFolder.isEmpty() ? userdata.path() : firstFolder);
}

} // namespace corvane
