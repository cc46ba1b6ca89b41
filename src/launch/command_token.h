#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// One or more of the ASCII letters and digits, "_", "-" and ".", not
// beginning with "-" or "+": a value that can neither split into further
// words on the game's command line nor be read as an option of its own.
bool isPlainToken(QStringView text);

// The text of the error shown when a value fails isPlainToken.
QString notPlainTokenText(QStringView what, QStringView value);

} // namespace corvane
