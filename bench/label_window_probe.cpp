// A reference beside the empty window: the same window with one line of
// text, which is enough to make Qt load the font configuration and render
// glyphs. Ends by the same rule as the other probes.
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(CORVANE_WINDOW_WIDTH, CORVANE_WINDOW_HEIGHT);
    QLabel label(QStringLiteral("Server name:"), &window);
    label.move(16, 16);
    window.show();
    corvane::bench::reportWhenIdle(&window);
    return QApplication::exec();
}
