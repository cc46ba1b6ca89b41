#pragma once

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace corvane::test {

// A named pipe (FIFO) at the path. Only POSIX file systems hold them: on
// Windows this makes nothing and says so, and the tests that need one are
// labelled linux_only.
inline bool makeNamedPipe(const QString &path)
{
#ifdef Q_OS_UNIX
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace corvane::test
