#include "app/launcher.h"

#include "app/main_window.h"
#include "app/start_folders.h"
#include "common/base_folder.h"
#include "forms/error_box.h"
#include "forms/window_setup.h"
#include "language/interface_language.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"

namespace corvane {

Launcher::Launcher(Desktop &desktop, const CommandLine &commandLine) : desktop_(desktop)
{
    // Every data file lives beside the launcher (or in an installed
    // launcher's data folder), wherever it was started from.
    const StartFolders folders = chooseStartFolders(desktop.launcherFolder(), commandLine);
    setBaseFolder(folders.own);
    setGameFolder(folders.game);
    // The interface language first: every window is made in it.
    const InterfaceLanguage &language
        = pickInterfaceLanguage([](const QString &folder) { return isDirectory(gameFileName(folder)); });
    speakLanguage(language);
    state_.englishInterface = language.englishData;
    // Where it was asked for, too, before anything else can go wrong: one
    // who typed it reads it there.
    if (commandLine.help)
        desktop.printToTerminal(commandLineHelp());
    mainWindow_ = std::make_unique<TForm1>(desktop, state_);
    mainWindow_->setDialogs(this);
    for (const auto &failure : folders.failures)
        showErrorBox(desktop, mainWindow_.get(), failure());
    if (folders.failures.empty())
        runCommandLine(commandLine);
}

// A start asked for on the command line is the window's own button press,
// automatic exit included; a bad option or a folder not found starts nothing.
void Launcher::runCommandLine(const CommandLine &commandLine)
{
    TForm1 *window = mainWindow_.get();
    if (commandLine.help) {
        desktop_.showMessage(window, commandLineHelp(), desktop_.applicationTitle(),
                             MessageIcon::Information);
        ended_ = true;
        return;
    }
    QObject::connect(window, &TForm1::closed, window, [this] { ended_ = true; });
    if (commandLine.createSetup) {
        guarded(desktop_, window, [&] { window->createFromSetup(*commandLine.createSetup); });
    } else if (commandLine.connectAddress) {
        guarded(desktop_, window, [&] {
            window->joinFromCommandLine(*commandLine.connectAddress, commandLine.password);
        });
    }
}

Launcher::~Launcher() = default;

// The add-map dialog prepares its lists as it is made, so a list it cannot
// read is reported when it is first opened.
TForm2 &Launcher::addMapDialog()
{
    if (!addMapDialog_)
        addMapDialog_ = std::make_unique<TForm2>(desktop_, state_);
    return *addMapDialog_;
}

TForm3 &Launcher::addServerDialog()
{
    if (!addServerDialog_) {
        TForm1 *main = mainWindow_.get();
        addServerDialog_ = std::make_unique<TForm3>(desktop_, main->servers(),
                                                    [main] { return main->currentServerRow(); });
    }
    return *addServerDialog_;
}

TForm4 &Launcher::editServerDialog()
{
    if (!editServerDialog_)
        editServerDialog_ = std::make_unique<TForm4>(desktop_, mainWindow_->servers());
    return *editServerDialog_;
}

} // namespace corvane
