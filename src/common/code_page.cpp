#include "common/code_page.h"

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

} // namespace corvane
