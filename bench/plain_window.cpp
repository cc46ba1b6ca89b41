// The floor for the launcher's start-up as a player sees it: a Qt
// application with one empty window of the main window's size, stamped at its
// first paint like the launcher (see src/app/first_paint_stamp.h).
#include "app/first_paint_stamp.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(CORVANE_WINDOW_WIDTH, CORVANE_WINDOW_HEIGHT);
    corvane::stampFirstPaintIfAsked(&window);
    window.show();
    return QApplication::exec();
}
