#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files on disk read whole with a size cap. Only a regular file is read: a
// folder, a FIFO or a device fails at once instead of blocking or never ending.
namespace corvane {

struct FileReading {
    std::optional<QByteArray> bytes;
    bool missing = false; // no such file
    QString reason;       // why there are no bytes
    bool cut = false;     // readFileStart: more followed the bytes read
};

// A file larger than maxBytes gives no bytes, with "File is too large".
FileReading readRegularFile(const QString &name, qint64 maxBytes);

// At most the file's first maxBytes bytes, however large it is, for a file
// whose useful part comes first; `cut` says whether more followed.
FileReading readFileStart(const QString &name, qint64 maxBytes);

// throws "Cannot open file ...", also for a file over maxBytes.
QByteArray readFileBytes(const QString &name, qint64 maxBytes);

// The file's bytes, or nothing when it is missing, not a regular file,
// unreadable or larger than maxBytes.
std::optional<QByteArray> readFileIfPresent(const QString &name, qint64 maxBytes);

} // namespace corvane
