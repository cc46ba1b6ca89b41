#pragma once

#include <Qt>

class QWidget;

namespace corvane {

// The launcher's windows have the system menu and close box only. The flags
// are set before the form's controls are made: changing them afterwards
// makes Qt restyle every control once more.
Qt::WindowFlags fixedWindowFlags(Qt::WindowFlags kind = Qt::Window);

// Fixed size as laid out, centred on the screen, its labels plain text, every
// field kept to one line, and (unless the window fits its labels itself once
// its texts are final) its labels fitted.
enum class LabelFit { Now, Later };
void setUpFixedWindow(QWidget *window, LabelFit fit = LabelFit::Now);

// Shows a modeless window, or only brings it to the front when it is open
// already (so its preparation on becoming visible does not run again).
void showModeless(QWidget *window);

// Labels fit their text, as after every text change, unless their size is
// given: word-wrapped, scaled pictures or a fixed size.
void fitLabels(QWidget *root);

// The interface font (Tahoma at 11 pixels, as the forms are laid out for) and
// group boxes drawn with their caption on the frame line.
void installInterfaceStyle();

} // namespace corvane
