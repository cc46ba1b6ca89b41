#include "common/text_excerpt.h"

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
        qsizetype size = length.characters;
        if (size > 0 && text.at(size - 1).isHighSurrogate())
            --size;
        text = text.first(size);
        cut = true;
    }
    return cut ? text.toString() + kEllipsis : text.toString();
}

} // namespace corvane
