#include "common/message_text.h"

namespace corvane {

QString messageExcerpt(QStringView text, qsizetype maxChars)
{
    QString out = text.size() > maxChars ? text.first(maxChars).toString() + QStringLiteral("...")
                                         : text.toString();
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = QChar(u' ');
    }
    return out;
}

} // namespace corvane
