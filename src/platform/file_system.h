#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// Paths may use "\" or "/"; relative ones resolve against the working directory.
bool isDirectory(const QString &path);
bool isFile(const QString &path); // an existing entry that is not a directory

} // namespace corvane
