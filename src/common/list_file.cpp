#include "common/list_file.h"

#include "common/failure.h"
#include "common/file_read.h"
#include "common/safe_write.h"
#include "common/text_encoding.h"

namespace corvane {

QString decodeListText(QByteArrayView bytes)
{
    return textBeforeNul(decodeFileText(bytes));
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

QByteArray encodeListFile(const QStringList &entries)
{
    if (entries.isEmpty())
        return {};
    return encodeFileText(entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

bool breaksLine(QStringView text)
{
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    return false;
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

QByteArray readListBytes(const QString &name)
{
    return readFileBytes(name, kMaxListFileBytes);
}

QStringList readListFile(const QString &name)
{
    return decodeListFile(readListBytes(name));
}

QString readListText(const QString &name)
{
    return normalizeLineBreaks(decodeListText(readListBytes(name)));
}

void writeListFile(const QString &name, const QStringList &entries)
{
    // A pasted line break would turn one entry into two, the second of the
    // paster's choosing.
    for (const QString &entry : entries)
        if (breaksLine(entry))
            throw Failure(cannotCreateText(name, QStringLiteral("An entry holds a line break")));
    writeFilesTogether({{name, encodeListFile(entries)}});
}

void writeTextFile(const QString &name, QStringView text)
{
    writeFilesTogether({{name, text.isEmpty() ? QByteArray() : encodeFileText(text)}});
}

} // namespace corvane
