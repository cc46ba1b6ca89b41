#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// A text from a file or a download, cut for showing: its first `maxLines`
// lines and at most `maxChars` characters of them, with "…" where it was cut,
// so a long text cannot make a label or a message box outgrow the screen.
inline constexpr qsizetype kShownLines = 20;
inline constexpr qsizetype kShownCharacters = 1000;
QString excerpt(
    QStringView text, qsizetype maxLines = kShownLines, qsizetype maxChars = kShownCharacters);

} // namespace corvane
