#include "platform/file_system.h"

#include "common/list_file.h"
#include "common/base_folder.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

bool isDirectory(const QString &path)
{
    return !path.isEmpty() && QFileInfo(localFileName(path)).isDir();
}

bool isFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(localFileName(path));
    return info.exists() && !info.isDir();
}

QStringList listEntries(const QString &pattern)
{
    const QFileInfo where(localFileName(pattern));
    return QDir(where.path())
        .entryList({where.fileName()},
                   QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Unsorted);
}

} // namespace corvane
