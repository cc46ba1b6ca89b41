#include "common/safe_write.h"

#include "common/failure.h"
#include "common/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace corvane {

namespace {

QString &baseFolderSetting()
{
    static QString folder;
    return folder;
}

} // namespace

void setBaseFolder(const QString &folder)
{
    baseFolderSetting() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QString baseFolder()
{
    const QString &folder = baseFolderSetting();
    return folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath();
}

QString localFileName(const QString &name)
{
    QString local = name;
    local.replace(u'\\', u'/');
    if (local.isEmpty() || QDir::isAbsolutePath(local))
        return local;
    return QDir(baseFolder()).filePath(local);
}

QString fullFileName(const QString &name)
{
    return QDir::toNativeSeparators(QDir::cleanPath(localFileName(name)));
}

QString cannotOpenText(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fullFileName(name), reason);
}

QString cannotCreateText(const QString &name, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(fullFileName(name), reason);
}

QByteArray readFileBytes(const QString &name)
{
    const QString local = localFileName(name);
    if (QFileInfo(local).isDir())
        throw Failure(cannotOpenText(name, QStringLiteral("Is a directory")));
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(cannotOpenText(name, file.errorString()));
    if (file.size() > kMaxListFileBytes)
        throw Failure(cannotOpenText(name, QStringLiteral("File is too large")));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(cannotOpenText(name, file.errorString()));
    return bytes;
}

bool readsBackWhole(QByteArrayView bytes)
{
    if (bytes.size() > kMaxListFileBytes)
        return false;
    const QString text = decodeFileText(bytes);
    // Qt passes lone surrogates through; written out they would become U+FFFD.
    if (text.contains(QChar(u'\0')) || !text.isValidUtf16())
        return false;
    const std::optional<QByteArray> again = encodeLike(bytes, text);
    return again && *again == bytes;
}

namespace {

// Writes the bytes to a temporary file beside the target, to be committed
// (renamed over the target) later. throws "Cannot create file ...".
std::unique_ptr<QSaveFile> prepareWrite(const QString &name, const QByteArray &bytes)
{
    const QString local = localFileName(name);
    const QFileInfo info(local);
    // Replacing by rename would get past a write-protected file, so a file
    // that may not be written is refused the way a direct write would be.
    if (info.isDir())
        throw Failure(cannotCreateText(name, QStringLiteral("Is a directory")));
    if (info.exists() && !info.isWritable())
        throw Failure(cannotCreateText(name, QStringLiteral("Permission denied")));

    // Unbuffered: commit() does not notice a final flush that fails (a full
    // disk), and would put a cut-short file in the target's place.
    auto file = std::make_unique<QSaveFile>(local);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(cannotCreateText(name, file->errorString()));
    // A write cut short reports no error; the next one says why.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file->write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file->errorString();
            file->cancelWriting();
            throw Failure(cannotCreateText(name, reason));
        }
        written += count;
    }
    return file;
}

QString backupName(const QString &name, int number)
{
    if (number == 0)
        return name + QStringLiteral(".bak");
    return QStringLiteral("%1.%2.bak").arg(name).arg(number);
}

// Puts the bytes under the first backup name that is free or holds them
// already, so that running into the same file twice keeps one copy.
void keepBackup(const QString &name, const QByteArray &bytes)
{
    for (int number = 0;; ++number) {
        const QString backup = backupName(name, number);
        const QFileInfo info(localFileName(backup));
        if (!info.exists() && !info.isSymLink()) {
            writeFileBytes(backup, bytes);
            return;
        }
        if (info.isFile() && info.size() == bytes.size() && readFileIfPresent(backup) == bytes)
            return;
    }
}

} // namespace

std::optional<QByteArray> readFileIfPresent(const QString &name)
{
    const QString local = localFileName(name);
    if (QFileInfo(local).isDir())
        return std::nullopt;
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void writeFileBytes(const QString &name, const QByteArray &bytes)
{
    const std::unique_ptr<QSaveFile> file = prepareWrite(name, bytes);
    if (!file->commit())
        throw Failure(cannotCreateText(name, file->errorString()));
}

void writeFilesTogether(const std::vector<FileContent> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> prepared;
    for (const FileContent &file : files)
        prepared.push_back(prepareWrite(file.name, file.bytes));

    std::vector<std::optional<QByteArray>> previous;
    for (const FileContent &file : files) {
        previous.push_back(readFileIfPresent(file.name));
        if (previous.back() && !readsBackWhole(*previous.back()))
            keepBackup(file.name, *previous.back());
    }
    for (size_t i = 0; i < prepared.size(); ++i) {
        if (prepared[i]->commit())
            continue;
        const QString text = cannotCreateText(files[i].name, prepared[i]->errorString());
        // Put back what the earlier renames replaced, so the set stays as it was.
        for (size_t j = 0; j < i; ++j) {
            try {
                if (previous[j])
                    writeFileBytes(files[j].name, *previous[j]);
                else
                    QFile::remove(localFileName(files[j].name));
            } catch (const Failure &) {
            }
        }
        throw Failure(text);
    }
}

} // namespace corvane
