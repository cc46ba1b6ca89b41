#pragma once

// Reaching a window's controls as the player does: by their names, on the
// tab that shows them.

#include "support/widget_actions.h"

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace corvane::test {

// The window's control of that name. One that is not there, or not of that
// kind (a page not opened yet, a renamed control), fails the test.
template <typename Control = QWidget>
Control *child(const QWidget *window, const char *name)
{
    Control *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

// Brings the tab page of that name to the front, as a click on its tab does:
// a page not made yet is made now.
inline QWidget *openTab(const QWidget *window, const char *page)
{
    QWidget *shown = child(window, page);
    if (!bringToFront(shown))
        throw std::runtime_error(std::string("no tab holds ") + page);
    return shown;
}

} // namespace corvane::test
