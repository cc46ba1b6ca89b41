#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// One or more of the ASCII letters and digits, "_", "-" and ".", not
// beginning with "-" or "+": a value that can neither split into further
// words on the game's command line nor be read as an option of its own.
bool isPlainToken(QStringView text);

// Whether the game would read the text as an option of its own rather than
// as the value before it: it begins with "+" or "-", blanks aside.
bool beginsGameOption(QStringView text);

// Empty, or decimal digits only; a port must also not exceed 65535.
bool isPortText(QStringView text);
bool isSlotsText(QStringView text);

// The text as one argument of the game's command line, split by Qt's
// QProcess::splitCommand on Linux and by the C runtime's rules on Windows,
// and one value of the game's console command: as it is when it holds no
// blank and no ";", else in double quotes. The text must not hold a double
// quote itself.
QString commandArgument(QStringView text);

} // namespace corvane
