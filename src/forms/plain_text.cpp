#include "forms/plain_text.h"

namespace corvane {

QString plainToolTip(QStringView text)
{
    if (text.isEmpty())
        return {};
    // Marked up on purpose, so the escaped text inside is shown literally.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toString().toHtmlEscaped()
        + QStringLiteral("</p>");
}

QString oneLine(QStringView text)
{
    QString line = text.toString();
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

} // namespace corvane
