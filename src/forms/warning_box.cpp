#include "forms/warning_box.h"

#include "platform/desktop.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WarningBox)
};

} // namespace

void showWarning(Desktop &desktop, QObject *owner, const QString &text)
{
    desktop.showMessage(owner, text, Texts::tr("Ошибка"), MessageIcon::Warning);
}

} // namespace corvane
