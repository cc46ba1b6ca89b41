#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Plain text data files read and written whole as a list of lines.
namespace corvane {

// Bytes to text: a byte-order mark (UTF-16 LE or BE, UTF-8) picks the encoding
// and is dropped, otherwise the system code page; a NUL character ends the text.
QString decodeListText(QByteArrayView bytes);

// Lines of a text. CR LF, a lone CR and a lone LF each end one; a break at the
// very end adds no empty line; an empty text has none.
QStringList splitEntries(QStringView text);

QStringList decodeListFile(QByteArrayView bytes);

// Every line break as CR LF, nothing added or removed otherwise.
QString normalizeLineBreaks(QStringView text);

// Text to bytes in the system code page, without a byte-order mark. When some
// character has no place there, the whole text goes out as UTF-8 behind a
// byte-order mark instead, so nothing is lost to "?".
QByteArray encodeText(QStringView text);

// Every entry followed by CR LF; an empty list is zero bytes.
QByteArray encodeListFile(const QStringList &entries);

// File names are relative to the working directory and may use "\" or "/".
QString localFileName(const QString &name);
// The name expanded against the working directory, as shown in error texts.
QString fullFileName(const QString &name);

// A list file larger than this is refused: no catalogue comes near it, and a
// drop-down of millions of lines could not be used anyway.
constexpr qint64 kMaxListFileBytes = 64 * 1024 * 1024;

// throws "Cannot open file ...", also for a file over kMaxListFileBytes.
QByteArray readFileBytes(const QString &name);
QStringList readListFile(const QString &name);    // throws "Cannot open file ..."
// The file's bytes, or nothing when it is missing, a folder or unreadable.
std::optional<QByteArray> readFileIfPresent(const QString &name);
QString readListText(const QString &name);        // decoded, line breaks as CR LF

// Whether these bytes, read as a list file is read and written back in the
// same encoding, come out the same: false when a NUL cuts the text short,
// when some bytes are not valid in their encoding, or when the file is too
// large to be read at all.
bool readsBackWhole(QByteArrayView bytes);

// The file is replaced as a whole or not at all (temporary file, then rename).
// throws "Cannot create file ...". The bytes go in as they are: a download
// replaces whatever was there.
void writeFileBytes(const QString &name, const QByteArray &bytes);

// Text written over a file that does not read back whole would lose what the
// reading could not see, so such a file's bytes are first kept beside it as
// "<name>.bak", or "<name>.<n>.bak" when that name holds something else. The
// writes below, writeFilesTogether included, all do this.
void writeListFile(const QString &name, const QStringList &entries);

// Several files replaced together: all are written beside their targets
// first, then renamed over them; when one cannot be written, none is
// replaced, and a rename that fails puts the earlier ones back.
struct FileContent {
    QString name;
    QByteArray bytes;
};
void writeFilesTogether(const std::vector<FileContent> &files);
void writeTextFile(const QString &name, QStringView text);

QString cannotOpenText(const QString &name, const QString &reason);
QString cannotCreateText(const QString &name, const QString &reason);

} // namespace corvane
