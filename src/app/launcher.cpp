#include "app/launcher.h"

#include "app/main_window.h"
#include "common/safe_write.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"

namespace corvane {

Launcher::Launcher(Desktop &desktop)
{
    // Every data file lives beside the launcher, wherever it was started from.
    setBaseFolder(desktop.launcherFolder());
    mainWindow_ = std::make_unique<TForm1>(desktop, state_);
    addMapDialog_ = std::make_unique<TForm2>(desktop, state_);
    addServerDialog_ = std::make_unique<TForm3>(
        desktop, state_, mainWindow_->servers(),
        [main = mainWindow_.get()] { return main->currentServerRow(); });
    editServerDialog_ = std::make_unique<TForm4>(desktop, state_, mainWindow_->servers());
    mainWindow_->setDialogs(addMapDialog_.get(), addServerDialog_.get(), editServerDialog_.get());
}

Launcher::~Launcher() = default;

} // namespace corvane
