#pragma once

#include "app/launcher.h"
#include "app/main_window.h"
#include "support/game_folder.h"
#include "support/recording_desktop.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace corvane::test {

// Records messages like the fake, but really starts programs.
class StartingDesktop : public RecordingDesktop {
public:
    using RecordingDesktop::RecordingDesktop;
    void startProgram(const QString &program, const QString &parameters) override;
};

// Puts the stand-in game in the folder as left4dead2.exe.
void installStandInGame(const GameFolder &folder);

// The arguments the stand-in game wrote, one per line, when it ran; waits
// for it. The file is removed, so the next start writes a new one.
QStringList recordedArguments(const GameFolder &folder);

// Starts the launcher in a game folder that is both the launcher folder and
// the working directory.
class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() { writeSmallCatalogue(folder); }

    // Creates the four windows; their preparation runs now.
    void start()
    {
        launcher = std::make_unique<Launcher>(desktop);
        form = &launcher->mainWindow();
    }

    static QStringList items(const QComboBox *list);
    // Picks an entry as the player would, so the change handler runs.
    static void pick(QComboBox *list, int index);
    QStringList messageTexts() const;

    GameFolder folder;
    RecordingDesktop desktop{folder.folder()};
    std::unique_ptr<Launcher> launcher;
    TForm1 *form = nullptr;
};

} // namespace corvane::test
