#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Files written so that a failure or a crash never leaves a file
// half-written. Names resolve as localFileName() has them.
namespace corvane {

// The file is replaced as a whole or not at all (temporary file, then rename).
// When its folder takes no new file (no rights to it, or immutable) but the
// file itself may be written, it is written over in place and synced; the
// old bytes go back if that fails half-way.
// throws "Cannot create file ...". The bytes go in as they are: a download
// replaces whatever was there.
void writeFileBytes(const QString &name, const QByteArray &bytes);

// Several files replaced together: all are written beside their targets
// first (or kept for writing in place, as above), then put in place; when
// one cannot be written, none is replaced, and one that fails to go in place
// puts the earlier ones back.
//
// New text over a file that does not read back whole (readsBackWhole) would
// lose what the reading could not see, so such a file's bytes are first kept
// beside it as "<name>.bak", or "<name>.<n>.bak" when that name holds
// something else.
struct FileContent {
    QString name;
    QByteArray bytes;
};
void writeFilesTogether(const std::vector<FileContent> &files);

} // namespace corvane
