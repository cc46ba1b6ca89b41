#include "platform/desktop.h"

#include "platform/file_system.h"

namespace corvane {

bool Desktop::isDirectory(const QString &path) const
{
    return corvane::isDirectory(path);
}

bool Desktop::isFile(const QString &path) const
{
    return corvane::isFile(path);
}

} // namespace corvane
