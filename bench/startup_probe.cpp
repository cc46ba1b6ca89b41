// The launcher's start exactly as src/app/main.cpp does it, ending by itself
// once the main window is up (see probe.h).
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/widget_desktop.h"
#include "forms/font_warm_up.h"
#include "forms/window_setup.h"
#include "probe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    corvane::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    corvane::installInterfaceStyle();
    QApplication::setQuitOnLastWindowClosed(false);

    corvane::WidgetDesktop desktop;
    corvane::Launcher launcher(desktop);
    QObject::connect(&launcher.mainWindow(), &TForm1::closed, &application, &QApplication::quit);
    launcher.mainWindow().show();
    // Leaves with exit(), not by closing the window, so nothing is saved.
    corvane::bench::reportWhenIdle(&launcher.mainWindow());
    return QApplication::exec();
}
