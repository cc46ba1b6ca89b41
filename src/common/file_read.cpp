#include "common/file_read.h"

#include "common/base_folder.h"
#include "common/failure.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

// Opens only a regular file: a FIFO or a device could block the reading
// forever or never end, so it is refused before a byte is read.
bool openRegularFile(QFile &file, const QString &local, FileReading &result)
{
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(local).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.missing = errno == ENOENT;
        result.reason = qt_error_string(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.reason = S_ISDIR(status.st_mode) ? QStringLiteral("Is a directory")
                                                : QStringLiteral("Not a regular file");
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.reason = file.errorString();
        return false;
    }
    return true;
#else
    const QFileInfo info(local);
    if (info.exists() && !info.isFile()) {
        result.reason = info.isDir() ? QStringLiteral("Is a directory")
                                     : QStringLiteral("Not a regular file");
        return false;
    }
    file.setFileName(local);
    if (!file.open(QIODevice::ReadOnly)) {
        result.missing = !info.exists();
        result.reason = file.errorString();
        return false;
    }
    return true;
#endif
}

} // namespace

FileReading readRegularFile(const QString &name, qint64 maxBytes)
{
    FileReading result;
    QFile file;
    if (!openRegularFile(file, localFileName(name), result))
        return result;
    if (file.size() > maxBytes) {
        result.reason = QStringLiteral("File is too large");
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        return result;
    }
    // It may have grown since its size was asked.
    if (bytes.size() > maxBytes) {
        result.reason = QStringLiteral("File is too large");
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

FileReading readFileStart(const QString &name, qint64 maxBytes)
{
    FileReading result;
    QFile file;
    if (!openRegularFile(file, localFileName(name), result))
        return result;
    // One byte more than is kept tells whether the file goes on.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.reason = file.errorString();
        return result;
    }
    if (bytes.size() > maxBytes) {
        bytes.truncate(maxBytes);
        result.cut = true;
    }
    result.bytes = std::move(bytes);
    return result;
}

QByteArray readFileBytes(const QString &name, qint64 maxBytes)
{
    FileReading result = readRegularFile(name, maxBytes);
    if (!result.bytes)
        throw Failure(cannotOpenText(name, result.reason));
    return std::move(*result.bytes);
}

std::optional<QByteArray> readFileIfPresent(const QString &name, qint64 maxBytes)
{
    return readRegularFile(name, maxBytes).bytes;
}

} // namespace corvane
