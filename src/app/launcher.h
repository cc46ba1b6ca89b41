#pragma once

#include "common/launcher_state.h"

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;

namespace corvane {

class Desktop;

// The four windows, created in their order: the main window (which prepares
// itself), then the add-map, add-server and edit-server dialogs, hidden.
class Launcher {
public:
    explicit Launcher(Desktop &desktop);
    ~Launcher();

    LauncherState &state() { return state_; }
    TForm1 &mainWindow() { return *mainWindow_; }
    TForm2 &addMapDialog() { return *addMapDialog_; }
    TForm3 &addServerDialog() { return *addServerDialog_; }
    TForm4 &editServerDialog() { return *editServerDialog_; }

private:
    LauncherState state_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TForm2> addMapDialog_;
    std::unique_ptr<TForm3> addServerDialog_;
    std::unique_ptr<TForm4> editServerDialog_;
};

} // namespace corvane
