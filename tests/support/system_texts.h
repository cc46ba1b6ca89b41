#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace corvane::test {

// Error texts name a file with the system's separators and give the system's
// own reason, which read differently on Linux ("No such file or directory")
// and on Windows ("The system cannot find the file specified.").

inline QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the system says when the file at this path cannot be opened to read.
inline QString openFailureReason(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QStringLiteral("<%1 could be opened>").arg(path);
    return file.errorString();
}

// A message as the launcher shows it: the files of launcher_config/ it
// names with the system's separator.
inline QString withNativeConfigNames(QString text)
{
    return text.replace(QStringLiteral("launcher_config/"), nativePath(QStringLiteral("launcher_config/")));
}

inline QStringList withNativeConfigNames(QStringList texts)
{
    for (QString &text : texts)
        text = withNativeConfigNames(text);
    return texts;
}

// A reason as the error box ends it: with a full stop unless it has one.
inline QString sentence(const QString &reason)
{
    return reason.endsWith(u'.') ? reason : reason + u'.';
}

} // namespace corvane::test
