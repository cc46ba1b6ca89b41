#pragma once

#include <QString>

// Where the launcher's relative file names lead.
namespace corvane {

// Relative file names resolve against one folder, the launcher's own, set
// once at start (tests set their game folder); until it is set, against the
// working directory. Names may use "\" or "/".
void setBaseFolder(const QString &folder);
// The folder relative names resolve against, absolute, without a separator at the end.
QString baseFolder();

// The name as the file system takes it: absolute, "/" as separator.
QString localFileName(const QString &name);
// The absolute name with the system's separators, as error texts show it.
QString fullFileName(const QString &name);

} // namespace corvane
