#pragma once

#include "app/command_line.h"
#include "app/dialog_source.h"
#include "common/launcher_state.h"

#include <memory>

class TForm1;

namespace corvane {

class Desktop;

// The four windows: the main window, made and prepared at once, and the
// add-map, add-server and edit-server dialogs, each made and prepared when it
// is first asked for, which at the latest is its first showing. The folders
// it works in are chosen first (start_folders.h), then the interface language
// (by the game's language folders), in which every window is made; what went
// wrong with the folders is reported once the main window is prepared.
class Launcher final : public DialogSource {
public:
    explicit Launcher(Desktop &desktop, const CommandLine &commandLine = {});
    ~Launcher();

    // The command line's work is done and the program is to end without
    // showing its window: --help was shown, or a start asked for there closed
    // the launcher by the automatic exit.
    bool ended() const { return ended_; }

    LauncherState &state() { return state_; }
    TForm1 &mainWindow() { return *mainWindow_; }
    TForm2 &addMapDialog() override;
    TForm3 &addServerDialog() override;
    TForm4 &editServerDialog() override;

private:
    // --help, --create and --connect, once the main window is prepared.
    void runCommandLine(const CommandLine &commandLine);

    Desktop &desktop_;
    bool ended_ = false;
    LauncherState state_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TForm2> addMapDialog_;
    std::unique_ptr<TForm3> addServerDialog_;
    std::unique_ptr<TForm4> editServerDialog_;
};

} // namespace corvane
