#pragma once

// For test programs that link the whole launcher (corvane_app).

#include "app/launcher.h"
#include "app/main_window.h"
#include "maps/add_map_dialog.h"
#include "support/game_folder.h"
#include "support/recording_desktop.h"
#include "support/system_texts.h"
#include "support/widget_actions.h"
#include "support/window_controls.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace corvane::test {

// Starts the launcher in a game folder that is both the launcher folder and
// the working directory, over a small catalogue.
class LauncherTest : public ::testing::Test {
protected:
    // The launcher sits in the game's folder, beside its left4dead2 folder.
    LauncherTest()
    {
        writeSmallCatalogue(folder);
        folder.makeDir(QStringLiteral("left4dead2"));
    }

    // Creates the four windows; their preparation runs now.
    void start()
    {
        launcher = std::make_unique<Launcher>(desktop);
        form = &launcher->mainWindow();
    }

    // Types a map and its display name into the add-map dialog.
    void fillAddMapDialog(const QString &map, const QString &title)
    {
        TForm2 &dialog = launcher->addMapDialog();
        dialog.ComboBox2->setEditText(map);
        dialog.Edit2->setText(title);
    }

    QStringList messageTexts() const { return desktop.messageTexts(); }
    QStringList errorTexts() const { return desktop.errorTexts(); }

    GameFolder folder;
    RecordingDesktop desktop{folder.folder()};
    std::unique_ptr<Launcher> launcher;
    TForm1 *form = nullptr;
};

} // namespace corvane::test
