#include "support/game_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace corvane::test {

namespace {

QString normalized(QString name)
{
    return name.replace(u'\\', u'/');
}

} // namespace

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::remove(target);
            QFile::copy(source, target);
            QFile(target).setPermissions(QFile(source).permissions() | QFile::WriteOwner);
        }
    }
}

GameFolder::GameFolder(bool enter) : entered_(enter)
{
    if (!dir_.isValid())
        ADD_FAILURE() << "no temporary folder";
    if (entered_) {
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
}

GameFolder::~GameFolder()
{
    if (entered_)
        QDir::setCurrent(previousDir_);
}

QString GameFolder::path() const
{
    return dir_.path();
}

QString GameFolder::folder() const
{
    return dir_.path() + u'/';
}

QString GameFolder::file(const QString &name) const
{
    return dir_.path() + u'/' + normalized(name);
}

void GameFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString target = file(name);
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << target.toStdString();
}

void GameFolder::writeUtf8(const QString &name, const QString &text) const
{
    write(name, text.toUtf8());
}

QByteArray GameFolder::read(const QString &name) const
{
    QFile in(file(name));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool GameFolder::exists(const QString &name) const
{
    return QFileInfo::exists(file(name));
}

void GameFolder::makeDir(const QString &name) const
{
    QDir().mkpath(file(name));
}

void GameFolder::remove(const QString &name) const
{
    const QFileInfo info(file(name));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

void GameFolder::copyDeliveredConfig() const
{
    copyTree(QStringLiteral(CORVANE_SOURCE_DIR "/data/launcher_config"), file(QStringLiteral("launcher_config")));
}

void GameFolder::copyDemoGame() const
{
    copyTree(QStringLiteral(CORVANE_SOURCE_DIR "/data/demo/game"), path());
}

void GameFolder::makeRussian() const
{
    makeDir(QStringLiteral("left4dead2_russian"));
}

} // namespace corvane::test
