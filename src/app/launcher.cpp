#include "app/launcher.h"

#include "app/main_window.h"
#include "app/relabel.h"
#include "app/start_folders.h"
#include "common/base_folder.h"
#include "forms/error_box.h"
#include "forms/window_setup.h"
#include "language/interface_language.h"
#include "maps/add_map_dialog.h"
#include "platform/desktop.h"
#include "servers/add_server_dialog.h"
#include "servers/edit_server_dialog.h"
#include "servers/server_grid.h"

namespace corvane {

Launcher::Launcher(Desktop &desktop, const CommandLine &commandLine) : desktop_(desktop)
{
    // Every data file lives beside the launcher (or in an installed
    // launcher's data folder), wherever it was started from.
    const StartFolders folders = chooseStartFolders(desktop.launcherFolder(), commandLine);
    setBaseFolder(folders.own);
    setGameFolder(folders.game);
    // The forms are made in the language they are written in; the main
    // window's preparation then picks the interface language.
    if (!spokenLanguage().isSource())
        speakLanguage(russianLanguage());
    mainWindow_ = std::make_unique<TForm1>(desktop, state_);
    mainWindow_->setDialogs(this);
    // In the language the preparation picked.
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

namespace {

// Texts need relabelling in any language but the forms' own.
bool relabelled()
{
    return !spokenLanguage().isSource();
}

template <typename Dialog, typename Make>
Dialog &madeOnce(
    std::unique_ptr<Dialog> &dialog, Make make, const std::vector<Relabel> &relabelling)
{
    if (!dialog) {
        dialog = make();
        if (relabelled()) {
            applyRelabelling(dialog.get(), relabelling);
            fitLabels(dialog.get());
        }
    }
    return *dialog;
}

} // namespace

// The add-map dialog prepares its lists as it is made, so a list it cannot
// read is reported when it is first opened.
TForm2 &Launcher::addMapDialog()
{
    return madeOnce(
        addMapDialog_, [this] { return std::make_unique<TForm2>(desktop_, state_); },
        addMapRelabelling());
}

TForm3 &Launcher::addServerDialog()
{
    return madeOnce(
        addServerDialog_,
        [this] {
            TForm1 *main = mainWindow_.get();
            const QTableView *grid = main->ValueListEditor1;
            return std::make_unique<TForm3>(desktop_, main->servers(),
                                            [grid] { return currentGridRow(grid); });
        },
        addServerRelabelling());
}

TForm4 &Launcher::editServerDialog()
{
    return madeOnce(
        editServerDialog_,
        [this] { return std::make_unique<TForm4>(desktop_, mainWindow_->servers()); },
        editServerRelabelling());
}

void Launcher::relabelDialogs()
{
    if (!relabelled())
        return;
    const auto relabel = [](QWidget *dialog, const std::vector<Relabel> &rows) {
        if (!dialog)
            return;
        applyRelabelling(dialog, rows);
        fitLabels(dialog);
    };
    relabel(addMapDialog_.get(), addMapRelabelling());
    relabel(addServerDialog_.get(), addServerRelabelling());
    relabel(editServerDialog_.get(), editServerRelabelling());
}

} // namespace corvane
