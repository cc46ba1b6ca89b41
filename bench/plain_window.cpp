// The floor for the launcher's start-up as a player sees it: a Qt
// application with one empty window of the main window's size, stamped at its
// first paint like the launcher (see src/app/first_paint_stamp.h).
//
//   plain_window [--label]
//
// With --label the window shows one line of text, which is enough to make Qt
// load the font configuration and a font: a reference for what any text costs.
// Built as plain_window_network it also loads Qt Network and the libraries
// that come with it, as the launcher does, without using them.
#include "app/first_paint_stamp.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

#ifdef CORVANE_LOAD_NETWORK
#include <QHostAddress>

// Referenced, never called: the program then needs Qt Network at start.
[[gnu::used]] static bool (QHostAddress::*const kNeedsNetwork)() const = &QHostAddress::isNull;
#endif

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(CORVANE_WINDOW_WIDTH, CORVANE_WINDOW_HEIGHT);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto *label = new QLabel(QStringLiteral("Server name:"), &window);
        label->move(16, 16);
    }
    corvane::stampFirstPaintIfAsked(&window);
    window.show();
    return QApplication::exec();
}
