#pragma once

#include <QString>

namespace corvane {

// The error box adds a full stop unless the text already ends in one, or in
// anything that sorts at or below it (a blank, for instance).
QString errorBoxText(const QString &text);

// "CORVANE.EXE" -> "Corvane": the file name up to its first dot, all but its
// first character in lower case.
QString applicationTitle(const QString &executableFileName);

} // namespace corvane
