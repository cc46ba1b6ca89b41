#include "common/error_box.h"

namespace corvane {

QString errorBoxText(const QString &text)
{
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

QString applicationTitle(const QString &executableFileName)
{
    QString title = executableFileName.section(u'.', 0, 0);
    if (title.size() > 1)
        title = title.first(1) + title.sliced(1).toLower();
    return title;
}

} // namespace corvane
