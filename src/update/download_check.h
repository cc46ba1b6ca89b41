#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvane {

// What an update download is, for what it must hold to be stored.
enum class DownloadKind {
    List,        // a mutation list or a mutation index: read line by line, never empty
    VersionNote, // only shown; empty means no version is announced
};

// No catalogue comes near this; a longer "list" is something else.
constexpr qsizetype kMaxDownloadedLines = 10000;

// Why the downloaded body may not be stored, in the interface's language, or
// nothing when it may: it must be text in its encoding (no NUL, no bytes its
// encoding does not have) of at most kMaxDownloadedLines lines, and a list
// must hold at least one line that is not blank.
std::optional<QString> downloadRefusal(
    const QByteArray &body, DownloadKind kind, const QString &fileName);

} // namespace corvane
