#pragma once

#include <QString>

namespace corvane {

// The configured executable when it is there right now, else the bare
// "left4dead2.exe", left for the system to find from the working directory.
QString gameExecutable(const QString &gameExe);

} // namespace corvane
