#include "common/text_excerpt.h"

#include <QTextBoundaryFinder>

namespace corvane {

namespace {

// Where the text is cut after `lines` lines (at that line's break), or -1
// when nothing follows them.
qsizetype endOfLines(QStringView text, qsizetype lines)
{
    qsizetype seen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        const qsizetype next = crlf ? i + 2 : i + 1;
        if (++seen == lines)
            return next < text.size() ? i : -1;
        i = next - 1;
    }
    return -1;
}

// The last place at or before `size` where one character as a reader sees
// it ends: never inside a surrogate pair, between a letter and its accent,
// inside a flag or an emoji joined from several. Only the text around the
// cut is looked at.
qsizetype characterBoundary(QStringView text, qsizetype size)
{
    constexpr qsizetype kAround = 32;
    const qsizetype from = qMax<qsizetype>(0, size - kAround);
    const qsizetype to = qMin(text.size(), size + kAround);
    const QString around = text.sliced(from, to - from).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(size - from);
    qsizetype at = from;
    if (finder.isAtBoundary() || finder.toPreviousBoundary() >= 0)
        at = from + finder.position();
    // The finder may place a boundary inside a pair after marks it does not
    // know; half a character is never kept, whatever it says.
    while (at > 0 && at < text.size() && text.at(at).isLowSurrogate()
           && text.at(at - 1).isHighSurrogate())
        --at;
    return at;
}

QString onOneLine(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = QChar(u' ');
    }
    return out;
}

} // namespace

QString excerpt(QStringView text, const ShownLength &length)
{
    const QString flat = length.oneLine ? onOneLine(text) : QString();
    if (length.oneLine)
        text = flat;
    bool cut = false;
    const qsizetype lineEnd = endOfLines(text, length.lines);
    if (lineEnd >= 0) {
        text = text.first(lineEnd);
        cut = true;
    }
    if (text.size() > length.characters) {
        text = text.first(characterBoundary(text, length.characters));
        cut = true;
    }
    return cut ? text.toString() + kEllipsis : text.toString();
}

QString cutAtCharacter(QStringView text, qsizetype characters)
{
    if (text.size() <= characters)
        return text.toString();
    return text.first(characterBoundary(text, qMax<qsizetype>(0, characters))).toString();
}

} // namespace corvane
