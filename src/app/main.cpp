#include "app/command_line.h"
#include "app/first_paint_stamp.h"
#include "app/launcher.h"
#include "app/launcher_arguments.h"
#include "app/main_window.h"
#include "app/widget_desktop.h"
#include "forms/font_warm_up.h"
#include "forms/window_setup.h"

#include <QApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

int run(int argc, char **argv)
{
    // Ours first: Qt would take a value of ours for one of its options.
    corvane::LauncherArguments arguments(argc, argv, corvane::decodedArguments(argc, argv));
    corvane::FontWarmUp fonts;
    QApplication application(arguments.qtArgc(), arguments.qtArgv());
    fonts.finish();
    corvane::installInterfaceStyle();
    // The dialogs are separate windows; only closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    corvane::WidgetDesktop desktop;
    corvane::Launcher launcher(desktop, arguments.commandLine());
    if (launcher.ended())
        return 0;
    QObject::connect(&launcher.mainWindow(), &TForm1::closed, &application, &QApplication::quit);
    corvane::stampFirstPaintIfAsked(&launcher.mainWindow());
    launcher.mainWindow().show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    const int result = run(argc, argv);
#ifdef Q_OS_WIN
    // Under Wine a process whose pool threads have ended now and then never
    // finishes ExitProcess, and stays behind its closed window. Every file is
    // written and the window torn down by now; only the unloading is left.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(result));
#endif
    return result;
}
