#include "platform/file_system.h"

#include "common/list_file.h"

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

} // namespace corvane
