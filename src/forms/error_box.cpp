#include "forms/error_box.h"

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

void showErrorBox(Desktop &desktop, QObject *owner, const QString &text)
{
    try {
        desktop.showMessage(owner, errorBoxText(text), desktop.applicationTitle(),
                            MessageIcon::Error);
    } catch (...) {
        // Nothing is left to report to; the program goes on.
    }
}

} // namespace corvane
