#pragma once

#include "app/launcher.h"
#include "app/main_window.h"
#include "catalogue/game_modes.h"
#include "support/game_folder.h"
#include "support/recording_desktop.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class QComboBox;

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

// The launcher started in a game folder of its own that is also the working
// directory; the interface is English.
class LauncherFaultTest : public ::testing::Test {
protected:
    LauncherFaultTest() { writeDataFiles(folder); }

    void start();
    // Picks the mode as the player would, so the change handler runs.
    static void pickMode(QComboBox *list, GameModeId row);
    QStringList errorTexts() const;
    QString configFolder() const { return folder.file(QStringLiteral("launcher_config")); }

    GameFolder folder;
    RecordingDesktop desktop { folder.folder() };
    std::unique_ptr<Launcher> launcher;
    TForm1 *form = nullptr;
};

} // namespace corvane::test
