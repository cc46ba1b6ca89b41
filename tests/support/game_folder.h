#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/qt_printers.h"

namespace corvane::test {

// A game folder of its own for one test, made the working directory and the
// folder relative file names resolve against, for the test's lifetime.
// Names are relative to it and may use "\" or "/".
class GameFolder {
public:
    explicit GameFolder(bool enter = true);
    ~GameFolder();
    GameFolder(const GameFolder &) = delete;
    GameFolder &operator=(const GameFolder &) = delete;

    QString path() const;               // without a trailing separator
    QString folder() const;             // with one, like the launcher folder
    QString file(const QString &name) const;

    void write(const QString &name, const QByteArray &bytes) const;
    void writeUtf8(const QString &name, const QString &text) const; // no byte-order mark
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;
    void makeDir(const QString &name) const;
    void remove(const QString &name) const;

    // The files delivered with the launcher, and the demo game installation.
    void copyDeliveredConfig() const;
    void copyDemoGame() const;
    // A left4dead2_russian folder: a Russian installation.
    void makeRussian() const;

private:
    QTemporaryDir dir_;
    QString previousDir_;
    QString previousBase_;
    bool entered_;
};

// Another, empty folder made the working directory for a scope, while
// relative names still resolve against the launcher folder: the launcher
// started from a terminal somewhere else.
class WorkingDirectoryElsewhere {
public:
    WorkingDirectoryElsewhere();
    ~WorkingDirectoryElsewhere();
    WorkingDirectoryElsewhere(const WorkingDirectoryElsewhere &) = delete;
    WorkingDirectoryElsewhere &operator=(const WorkingDirectoryElsewhere &) = delete;

    QString path() const { return folder_.path(); }

private:
    GameFolder folder_{false};
    QString previousDir_;
};

// The five stems the map files are named by (map_<stem>_ori.txt, ...).
const QStringList &mapStems();

// A file of launcher_config/, as GameFolder names it.
QString configFile(const QString &name);

// The names in a folder, hidden ones too, sorted by name.
QStringList entriesOf(const QString &folder);

// Every catalogue file a start-up reads, and an empty server list, with few,
// recognisable lines, so a test can see which file fed which list.
void writeSmallCatalogue(const GameFolder &folder);

// Copies a folder tree.
void copyTree(const QString &from, const QString &to);

} // namespace corvane::test
