#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace corvane {

// The one mark put where an outside text was cut for showing.
inline constexpr QChar kEllipsis = QChar(u'\u2026');

// How much of a text from a file, a server or a download is shown, so that a
// long one cannot make a label or a message box outgrow the screen.
struct ShownLength {
    qsizetype lines = 20;
    qsizetype characters = 1000;
    // Quoted inside a sentence of ours: put on one line, every control
    // character (line breaks too) a blank.
    bool oneLine = false;
};
inline constexpr ShownLength kShownText{};
inline constexpr ShownLength kQuotedText{1, 60, true};

// The text's first `lines` lines and at most `characters` characters of
// them, with kEllipsis where it was cut; never half a character: not half of
// one made of two code units, nor a letter without its accent, nor half a
// flag or of an emoji joined from several.
QString excerpt(QStringView text, const ShownLength &length = kShownText);

// How long a name from outside may be when it is kept: a server's name and
// every other A2S string, a history entry, a setup's name. Longer than a
// person reads in a grid cell, far shorter than what fills the memory.
inline constexpr qsizetype kKeptNameLength = 200;

// At most `characters` code units of the text, cut where a character as a
// reader sees it ends (as excerpt() cuts), with no mark. For values kept or
// written back rather than shown.
QString cutAtCharacter(QStringView text, qsizetype characters);

} // namespace corvane
