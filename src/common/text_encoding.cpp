#include "common/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace corvane {

namespace {

QByteArray &overrideName()
{
    static QByteArray name;
    return name;
}

QStringDecoder makeDecoder()
{
    if (!overrideName().isEmpty())
        return QStringDecoder(overrideName().constData(), QStringConverter::Flag::Stateless);
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

QStringEncoder makeEncoder()
{
    if (!overrideName().isEmpty())
        return QStringEncoder(overrideName().constData(), QStringConverter::Flag::Stateless);
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

QStringConverter::Encoding unicodeEncoding(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case TextEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case TextEncoding::Utf8:
    case TextEncoding::CodePage:
        break;
    }
    return QStringConverter::Utf8;
}

} // namespace

void setSystemCodePageOverride(const QByteArray &name)
{
    overrideName() = name;
}

QByteArray systemCodePageName()
{
    if (!overrideName().isEmpty())
        return overrideName();
    return QByteArray(QStringConverter::nameForEncoding(QStringConverter::System));
}

QString decodeSystemCodePage(QByteArrayView bytes)
{
    QStringDecoder decoder = makeDecoder();
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeSystemCodePage(QStringView text)
{
    QStringEncoder encoder = makeEncoder();
    QByteArray bytes = encoder.encode(text);
    // Converters replace what they cannot hold instead of reporting it
    // reliably, so the round trip is the test.
    if (encoder.hasError() || decodeSystemCodePage(bytes) != text)
        return std::nullopt;
    return bytes;
}

DetectedEncoding detectEncoding(QByteArrayView bytes)
{
    for (TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf8}) {
        const QByteArray mark = byteOrderMark(encoding);
        if (bytes.startsWith(mark))
            return {encoding, mark.size()};
    }
    return {};
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QByteArray("\xEF\xBB\xBF", 3);
    case TextEncoding::Utf16LE:
        return QByteArray("\xFF\xFE", 2);
    case TextEncoding::Utf16BE:
        return QByteArray("\xFE\xFF", 2);
    case TextEncoding::CodePage:
        break;
    }
    return {};
}

QString decodeText(TextEncoding encoding, QByteArrayView bytes)
{
    if (encoding == TextEncoding::CodePage)
        return decodeSystemCodePage(bytes);
    QStringDecoder decoder(unicodeEncoding(encoding), QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeText(TextEncoding encoding, QStringView text)
{
    if (encoding == TextEncoding::CodePage)
        return encodeSystemCodePage(text);
    QStringEncoder encoder(unicodeEncoding(encoding), QStringConverter::Flag::Stateless);
    return QByteArray(encoder.encode(text));
}

QString decodeFileText(QByteArrayView bytes)
{
    const DetectedEncoding detected = detectEncoding(bytes);
    return decodeText(detected.encoding, bytes.sliced(detected.markSize));
}

QString decodeForeignText(QByteArrayView bytes)
{
    const DetectedEncoding detected = detectEncoding(bytes);
    if (detected.encoding != TextEncoding::CodePage)
        return decodeText(detected.encoding, bytes.sliced(detected.markSize));
    // Stateless, so that a sequence cut short at the end counts as an error
    // instead of vanishing.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeSystemCodePage(bytes) : text;
}

QString textBeforeNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

std::optional<QByteArray> encodeLike(QByteArrayView original, QStringView text)
{
    const DetectedEncoding detected = detectEncoding(original);
    std::optional<QByteArray> encoded = encodeText(detected.encoding, text);
    if (encoded)
        encoded->prepend(original.first(detected.markSize));
    return encoded;
}

QByteArray encodeFileText(QStringView text)
{
    if (std::optional<QByteArray> bytes = encodeSystemCodePage(text))
        return *bytes;
    return byteOrderMark(TextEncoding::Utf8) + text.toUtf8();
}

} // namespace corvane
