// The launcher's start as startup_probe makes it, with a stamp after each
// stage, to tell where the start-up time goes. Prints, before the figures
// line of probe.h:
//
//   steps loaded=<ms> main=<ms> application=<ms> style=<ms> windows=<ms> show=<ms>
//
// each the wall time since the start at the end of that stage.
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/widget_desktop.h"
#include "forms/font_warm_up.h"
#include "forms/window_setup.h"
#include "probe.h"

#include <QApplication>

#include <cstdio>

using corvane::bench::millisecondsSinceStart;

int main(int argc, char **argv)
{
    const double atMain = millisecondsSinceStart();
    corvane::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    const double atApplication = millisecondsSinceStart();
    corvane::installInterfaceStyle();
    const double atStyle = millisecondsSinceStart();
    QApplication::setQuitOnLastWindowClosed(false);

    corvane::WidgetDesktop desktop;
    corvane::Launcher launcher(desktop);
    const double atWindows = millisecondsSinceStart();
    QObject::connect(&launcher.mainWindow(), &TForm1::closed, &application, &QApplication::quit);
    launcher.mainWindow().show();
    const double atShow = millisecondsSinceStart();
    std::printf("steps loaded=%.2f main=%.2f application=%.2f style=%.2f windows=%.2f show=%.2f\n",
                corvane::bench::loadedMilliseconds(), atMain, atApplication, atStyle, atWindows,
                atShow);
    corvane::bench::reportWhenIdle(&launcher.mainWindow());
    return QApplication::exec();
}
