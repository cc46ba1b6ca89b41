#pragma once

class QWidget;

namespace corvane {

// For the start-up benchmark only. When CORVANE_FIRST_PAINT names a file, the
// window's first paint is stamped into it (monotonic clock nanoseconds, taken
// once the painted frame has been handed to the window system) and the event
// loop is left without closing the window, so nothing is saved. Otherwise
// this reads one environment variable and does nothing else.
void stampFirstPaintIfAsked(QWidget *window);

} // namespace corvane
