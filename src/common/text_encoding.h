#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// How the launcher's text files are encoded: a byte-order mark names the
// encoding, and a file without one is in the system code page.
namespace corvane {

// The system code page: the ANSI code page on Windows, the locale's encoding
// elsewhere. Tests stand in another one (for example "windows-1251") by
// name; an empty name restores the system's.
void setSystemCodePageOverride(const QByteArray &name);
QByteArray systemCodePageName();

QString decodeSystemCodePage(QByteArrayView bytes);

// Empty when some character of the text has no place in the code page.
std::optional<QByteArray> encodeSystemCodePage(QStringView text);

enum class TextEncoding { CodePage, Utf8, Utf16LE, Utf16BE };

// The encoding a file's leading byte-order mark names (UTF-16 LE or BE,
// UTF-8) and the mark's size; the code page and 0 without one.
struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::CodePage;
    qsizetype markSize = 0;
};
DetectedEncoding detectEncoding(QByteArrayView bytes);

// The mark that names the encoding in front of a file; empty for the code page.
QByteArray byteOrderMark(TextEncoding encoding);

// Text without a mark, to and from bytes. Encoding gives nothing only when
// the code page cannot hold some character.
QString decodeText(TextEncoding encoding, QByteArrayView bytes);
std::optional<QByteArray> encodeText(TextEncoding encoding, QStringView text);

// A whole file's text, decoded by its mark, NUL characters included.
QString decodeFileText(QByteArrayView bytes);

// The text up to its first NUL character, which ends a text file's text.
QString textBeforeNul(QString text);

// A file that may come from another machine (Steam's files, a friend's list):
// decoded by its mark; without one as UTF-8 when it is valid UTF-8, else in
// the system code page. NUL characters included.
QString decodeForeignText(QByteArrayView bytes);

// The text in the encoding the original bytes were in, their mark included.
std::optional<QByteArray> encodeLike(QByteArrayView original, QStringView text);

// New text for a file: the system code page without a mark, or, when some
// character has no place there, UTF-8 behind a mark, so nothing becomes "?".
QByteArray encodeFileText(QStringView text);

} // namespace corvane
