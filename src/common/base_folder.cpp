#include "common/base_folder.h"

#include <QDir>

namespace corvane {

namespace {

QString &baseFolderSetting()
{
    static QString folder;
    return folder;
}

} // namespace

void setBaseFolder(const QString &folder)
{
    baseFolderSetting() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QString baseFolder()
{
    const QString &folder = baseFolderSetting();
    return folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath();
}

QString localFileName(const QString &name)
{
    QString local = name;
    local.replace(u'\\', u'/');
    if (local.isEmpty() || QDir::isAbsolutePath(local))
        return local;
    return QDir(baseFolder()).filePath(local);
}

QString fullFileName(const QString &name)
{
    return QDir::toNativeSeparators(QDir::cleanPath(localFileName(name)));
}

} // namespace corvane
