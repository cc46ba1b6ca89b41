// The floor for start-up: a Qt application with one empty window of the main
// window's size, ending by the same rule as startup_probe.
#include "probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(CORVANE_WINDOW_WIDTH, CORVANE_WINDOW_HEIGHT);
    window.show();
    corvane::bench::reportWhenIdle(&window);
    return QApplication::exec();
}
