#include "common/failure.h"

#include "common/base_folder.h"

namespace corvane {

QString cannotOpenText(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fullFileName(name), reason);
}

QString cannotCreateText(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fullFileName(name), reason);
}

} // namespace corvane
