#include "common/list_file.h"

#include "common/code_page.h"
#include "common/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

struct ByteOrderMark {
    QStringConverter::Encoding encoding;
    qsizetype size;
};

std::optional<ByteOrderMark> byteOrderMark(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xFF\xFE", 2))
        return ByteOrderMark{QStringConverter::Utf16LE, 2};
    if (startsWith(bytes, "\xFE\xFF", 2))
        return ByteOrderMark{QStringConverter::Utf16BE, 2};
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return ByteOrderMark{QStringConverter::Utf8, 3};
    return std::nullopt;
}

// All of the text, NULs included.
QString decodeWhole(QByteArrayView bytes)
{
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(bytes))
        return decodeWith(mark->encoding, bytes.sliced(mark->size));
    return decodeSystemCodePage(bytes);
}

// The text in the encoding the bytes were read in, mark included.
std::optional<QByteArray> encodeLike(QByteArrayView bytes, QStringView text)
{
    const std::optional<ByteOrderMark> mark = byteOrderMark(bytes);
    if (!mark)
        return encodeSystemCodePage(text);
    QStringEncoder encoder(mark->encoding, QStringConverter::Flag::Stateless);
    QByteArray encoded = bytes.first(mark->size).toByteArray() + encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return encoded;
}

} // namespace

QString decodeListText(QByteArrayView bytes)
{
    return cutAtNul(decodeWhole(bytes));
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
    if (file.size() > kMaxListFileBytes)
        throw Failure(cannotOpenText(name, QStringLiteral("File is too large")));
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

bool readsBackWhole(QByteArrayView bytes)
{
    if (bytes.size() > kMaxListFileBytes)
        return false;
    const QString text = decodeWhole(bytes);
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

void writeListFile(const QString &name, const QStringList &entries)
{
    writeFilesTogether({{name, encodeListFile(entries)}});
}

void writeTextFile(const QString &name, QStringView text)
{
    writeFilesTogether({{name, text.isEmpty() ? QByteArray() : encodeText(text)}});
}

} // namespace corvane
