#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Files on disk, read with a size cap and written so that a failure or a
// crash never leaves a file half-written.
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

QString cannotOpenText(const QString &name, const QString &reason);
QString cannotCreateText(const QString &name, const QString &reason);

// A file larger than this is refused: no catalogue comes near it, and a
// drop-down of millions of lines could not be used anyway.
constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

// Only a regular file is read: a folder, a FIFO or a device fails at once
// instead of blocking or never ending.
// throws "Cannot open file ...", also for a file over kMaxListFileBytes.
QByteArray readFileBytes(const QString &name);
// The file's bytes, or nothing when it is missing, not a regular file,
// unreadable or larger than maxBytes.
std::optional<QByteArray> readFileIfPresent(const QString &name,
                                            qint64 maxBytes = kMaxListFileBytes);

// Whether these bytes, read as a list file is read and written back in the
// same encoding, come out the same: false when a NUL cuts the text short,
// when some bytes are not valid in their encoding, or when the file is too
// large to be read at all.
bool readsBackWhole(QByteArrayView bytes);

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
// New text over a file that does not read back whole would lose what the
// reading could not see, so such a file's bytes are first kept beside it as
// "<name>.bak", or "<name>.<n>.bak" when that name holds something else.
struct FileContent {
    QString name;
    QByteArray bytes;
};
void writeFilesTogether(const std::vector<FileContent> &files);

} // namespace corvane
