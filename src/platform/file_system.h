#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// Paths may use "\" or "/"; relative ones resolve against the launcher folder
// (see setBaseFolder).
bool isDirectory(const QString &path);
bool isFile(const QString &path); // an existing entry that is not a directory

// Names of the entries of every kind (files, hidden ones, folders) that match
// a wildcard pattern such as "left4dead2\\maps\\*.bsp", in the order the
// directory gives them; none when the folder is missing.
QStringList listEntries(const QString &pattern);

} // namespace corvane
