#include "common/list_file.h"

#include "common/code_page.h"
#include "common/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <memory>
#include <optional>

namespace corvane {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

bool startsWith(QByteArrayView bytes, const char *prefix, qsizetype size)
{
    return bytes.size() >= size && bytes.first(size) == QByteArrayView(prefix, size);
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString cutAtNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

} // namespace

QString decodeListText(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xFF\xFE", 2))
        return cutAtNul(decodeWith(QStringConverter::Utf16LE, bytes.sliced(2)));
    if (startsWith(bytes, "\xFE\xFF", 2))
        return cutAtNul(decodeWith(QStringConverter::Utf16BE, bytes.sliced(2)));
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return cutAtNul(decodeWith(QStringConverter::Utf8, bytes.sliced(3)));
    return cutAtNul(decodeSystemCodePage(bytes));
}

QStringList splitEntries(QStringView text)
{
    QStringList entries;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        entries.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        entries.append(text.sliced(start).toString());
    return entries;
}

QStringList decodeListFile(QByteArrayView bytes)
{
    return splitEntries(decodeListText(bytes));
}

QString normalizeLineBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result.append(u"\r\n");
            if (i + 1 < size && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            result.append(u"\r\n");
        } else {
            result.append(c);
        }
    }
    return result;
}

QByteArray encodeText(QStringView text)
{
    if (std::optional<QByteArray> bytes = encodeSystemCodePage(text))
        return *bytes;
    return kUtf8Bom + text.toUtf8();
}

QByteArray encodeListFile(const QStringList &entries)
{
    if (entries.isEmpty())
        return {};
    return encodeText(entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString localFileName(const QString &name)
{
#ifdef Q_OS_WIN
    return name;
#else
    QString local = name;
    local.replace(u'\\', u'/');
    return local;
#endif
}

QString fullFileName(const QString &name)
{
    return QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(localFileName(name))));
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
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(cannotOpenText(name, file.errorString()));
    return bytes;
}

QStringList readListFile(const QString &name)
{
    return decodeListFile(readFileBytes(name));
}

QString readListText(const QString &name)
{
    return normalizeLineBreaks(decodeListText(readFileBytes(name)));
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

    auto file = std::make_unique<QSaveFile>(local);
    if (!file->open(QIODevice::WriteOnly))
        throw Failure(cannotCreateText(name, file->errorString()));
    if (file->write(bytes) != bytes.size()) {
        const QString reason = file->errorString();
        file->cancelWriting();
        throw Failure(cannotCreateText(name, reason));
    }
    return file;
}

} // namespace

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
        QFile old(localFileName(file.name));
        previous.push_back(old.open(QIODevice::ReadOnly) ? std::optional(old.readAll())
                                                         : std::nullopt);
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

void writeListFile(const QString &name, const QStringList &entries)
{
    writeFileBytes(name, encodeListFile(entries));
}

void writeTextFile(const QString &name, QStringView text)
{
    writeFileBytes(name, text.isEmpty() ? QByteArray() : encodeText(text));
}

} // namespace corvane
