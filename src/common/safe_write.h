#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <vector>

// Files written so that a failure or a crash never leaves a file
// half-written. Names resolve as localFileName() has them.
namespace corvane {

// Who may read and write a file that is written. None given: a file that
// exists keeps its rights, a new one gets the system's default (the umask).
// Given rights hold from the moment a file is created, its temporary file
// included, and an existing file takes them before its new bytes are
// written: no one else can open a file that holds a secret even for a moment
// and read it later. Only the owner's bits and the group's and others' count
// (Unix); Windows keeps its own access lists.
using FileRights = std::optional<QFileDevice::Permissions>;
inline constexpr QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file is replaced as a whole or not at all (temporary file, then rename).
// When its folder takes no new file (no rights to it, or immutable) but the
// file itself may be written, it is written over in place and synced; the
// old bytes go back if that fails half-way.
// throws "Cannot create file ...". The bytes go in as they are: a download
// replaces whatever was there.
void writeFileBytes(const QString &name, const QByteArray &bytes, FileRights rights = {});

// Several files replaced together: all are written beside their targets
// first (or kept for writing in place, as above), then put in place; when
// one cannot be written, none is replaced, and one that fails to go in place
// puts the earlier ones back.
//
// New text over a file that does not read back whole (readsBackWhole) would
// lose what the reading could not see, so such a file's bytes are first kept
// beside it as "<name>.bak", or "<name>.<n>.bak" when that name holds
// something else, with the file's own rights from its creation.
struct FileContent {
    QString name;
    QByteArray bytes;
    FileRights rights = {};
};
void writeFilesTogether(const std::vector<FileContent> &files);

} // namespace corvane
