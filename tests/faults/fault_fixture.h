#pragma once

#include "catalogue/game_modes.h"
#include "support/game_folder.h"
#include "support/launcher_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace corvane::test {

// Every data file the launcher keeps in launcher_config/, relative names.
QStringList dataFileNames();

// Each data file with a few recognisable lines; config.ini already holds
// exactly what closing the window writes, so a close that gets through
// leaves it byte for byte as it was.
void writeDataFiles(const GameFolder &folder);

// Relative name -> bytes of every file below the folder, to compare a whole
// folder before and after a fault.
using Snapshot = std::map<QString, QByteArray>;
Snapshot snapshot(const QString &folder);

// The name as error texts show it.
QString shownPath(const GameFolder &folder, const QString &name);

// Runs a command and tells whether it exited with status 0.
bool runCommand(const QString &program, const QStringList &arguments);

// A tmpfs mounted with the given options over a folder for the object's
// life; mounting needs root.
class TmpfsMount {
public:
    TmpfsMount(QString path, const QString &options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return mounted_; }

private:
    QString path_;
    bool mounted_ = false;
};

// The immutable attribute on a path for the object's life (chattr; root).
class ImmutableFlag {
public:
    explicit ImmutableFlag(QString path);
    ~ImmutableFlag();
    ImmutableFlag(const ImmutableFlag &) = delete;
    ImmutableFlag &operator=(const ImmutableFlag &) = delete;

    bool set() const { return set_; }

private:
    QString path_;
    bool set_ = false;
};

// The launcher over every data file; the interface is English.
class LauncherFaultTest : public LauncherTest {
protected:
    LauncherFaultTest() { writeDataFiles(folder); }

    // Picks the mode by its label, in either language, as the player would.
    static void pickMode(QComboBox *list, GameModeId row);
    QString configFolder() const { return folder.file(QStringLiteral("launcher_config")); }
};

} // namespace corvane::test
