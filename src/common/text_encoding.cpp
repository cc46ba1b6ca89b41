/*
 * Converts the launcher's text between bytes and QString. A leading byte-order mark selects UTF-8
 * or UTF-16, and bytes without one go through the system code page, which a process-wide override
 * can replace by name. On Windows, an override name that Qt cannot resolve is turned into a
 * Windows code page number once, when the override is set, and every later code-page conversion
 * then uses Windows' converters. Encoding to the code page is checked by decoding the result
 * again. When the code page cannot hold the text, encodeFileText falls back to UTF-8 behind a
 * mark.
 */
#include "common/text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <array>
#include <limits>
#include <utility>
#endif

namespace corvane {

namespace {

// A code page named in place of the system's. Qt for Windows is built without
// ICU and knows only the Unicode encodings and Latin-1 by name, so there the
// other code pages go through Windows' own converters, by number.
struct CodePageOverride {
    // Empty means the system's own code page.
    QByteArray name;
    unsigned windowsCodePage = 0; // 0: Qt's converter for the name
};

// A function-local static holds the one override shared by every conversion in the process; only
// setSystemCodePageOverride changes it.
CodePageOverride &codePageOverride()
{
    static CodePageOverride value;
    return value;
}

#ifdef Q_OS_WIN
unsigned windowsCodePageNumber(const QByteArray &name)
{
    // A name that Qt knows gets 0 and stays with Qt's converter.
    if (QStringConverter::encodingForName(name.constData()))
        return 0;
    const QByteArray lower = name.toLower();
    // Compared with the lowered name, so "Shift_JIS" gives 932.
    static const std::array<std::pair<const char *, unsigned>, 10> aliases = {{
        {"shift_jis", 932}, {"sjis", 932}, {"windows-31j", 932}, {"gbk", 936}, {"gb2312", 936},
        {"euc-kr", 949}, {"big5", 950}, {"koi8-r", 20866}, {"koi8-u", 21866}, {"euc-jp", 20932},
    }};
    unsigned page = 0;
    for (const auto &[alias, number] : aliases) {
        if (lower == alias)
            page = number;
    }
    // Numbered names: "windows-1251" gives 1251 and "cp866" gives 866; `!page` keeps the first
    // match, and a rest that is not a number gives 0.
    for (const char *prefix : {"windows-", "cp", "ibm"}) {
        if (!page && lower.startsWith(prefix))
            page = lower.sliced(qstrlen(prefix)).toUInt();
    }
    if (!page && lower.startsWith("iso-8859-")) {
        const unsigned part = lower.sliced(9).toUInt();
        // "iso-8859-5" gives 28590 + 5 = 28595; a part that is not a number gives 0.
        page = part ? 28590 + part : 0;
    }
    // A number Windows does not support gives 0, which leaves the name to Qt's converter.
    return page && ::IsValidCodePage(page) ? page : 0;
}

// Invalid bytes become the code page's default character, which the round
// trip of the callers then notices. Files are read up to a cap far below
// the converters' int sizes.
QString windowsDecode(unsigned page, QByteArrayView bytes)
{
    // Empty input, or input larger than an int can count, gives empty text.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int>::max())
        return {};
    const int size = int(bytes.size());
    // The first call, without a buffer, returns the length in UTF-16 units; the second call fills
    // a string of exactly that length.
    const int length = ::MultiByteToWideChar(page, 0, bytes.data(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    ::MultiByteToWideChar(page, 0, bytes.data(), size, reinterpret_cast<wchar_t *>(text.data()),
                          length);
    return text;
}

std::optional<QByteArray> windowsEncode(unsigned page, QStringView text)
{
    if (text.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    if (text.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int size = int(text.size());
    // The same two-pass sizing is used; with null default-character arguments, Windows puts its
    // default character in place of what the page cannot hold.
    const int length = ::WideCharToMultiByte(page, 0, wide, size, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    ::WideCharToMultiByte(page, 0, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
#endif

QStringDecoder makeDecoder()
{
    const QByteArray &name = codePageOverride().name;
    // Stateless, so each call converts its bytes on its own, with nothing carried over from
    // earlier calls.
    if (!name.isEmpty())
        return QStringDecoder(name.constData(), QStringConverter::Flag::Stateless);
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

QStringEncoder makeEncoder()
{
    const QByteArray &name = codePageOverride().name;
    if (!name.isEmpty())
        return QStringEncoder(name.constData(), QStringConverter::Flag::Stateless);
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
}

// The text in the code page, what it cannot hold replaced; nothing when the
// converter reports a failure.
std::optional<QByteArray> convertToCodePage(QStringView text)
{
#ifdef Q_OS_WIN
    // A Windows code page number from the override takes precedence over Qt's converter.
    if (const unsigned page = codePageOverride().windowsCodePage)
        return windowsEncode(page, text);
#endif
    QStringEncoder encoder = makeEncoder();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QStringConverter::Encoding unicodeEncoding(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case TextEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case TextEncoding::Utf8:
    // decodeText and encodeText handle CodePage before calling here, so the UTF-8 result is never
    // used for it.
    case TextEncoding::CodePage:
        break;
    }
    return QStringConverter::Utf8;
}

} // namespace

void setSystemCodePageOverride(const QByteArray &name)
{
    CodePageOverride &value = codePageOverride();
    value.name = name;
#ifdef Q_OS_WIN
    // The number is resolved here once; on other systems only the name is kept, and Qt resolves it
    // on each conversion.
    value.windowsCodePage = name.isEmpty() ? 0 : windowsCodePageNumber(name);
#endif
}

QByteArray systemCodePageName()
{
    // The override name is returned exactly as it was given.
    if (!codePageOverride().name.isEmpty())
        return codePageOverride().name;
    return QByteArray(QStringConverter::nameForEncoding(QStringConverter::System));
}

QString decodeSystemCodePage(QByteArrayView bytes)
{
#ifdef Q_OS_WIN
    if (const unsigned page = codePageOverride().windowsCodePage)
        return windowsDecode(page, bytes);
#endif
    QStringDecoder decoder = makeDecoder();
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeSystemCodePage(QStringView text)
{
    std::optional<QByteArray> bytes = convertToCodePage(text);
    // Converters replace what they cannot hold instead of reporting it
    // reliably, so the round trip is the test.
    if (!bytes || decodeSystemCodePage(*bytes) != text)
        return std::nullopt;
    return bytes;
}

DetectedEncoding detectEncoding(QByteArrayView bytes)
{
    for (TextEncoding encoding : {TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf8}) {
        const QByteArray mark = byteOrderMark(encoding);
        // Bytes FF FE 41 00 give Utf16LE with a mark size of 2.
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
    // Unicode encodings can hold any text, so this path always gives bytes, unlike the code page.
    return QByteArray(encoder.encode(text));
}

QString decodeFileText(QByteArrayView bytes)
{
    const DetectedEncoding detected = detectEncoding(bytes);
    // Without a mark, markSize is 0, so every byte goes to the code page.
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
    // Any invalid UTF-8 makes the whole input decode in the code page: a windows-1252 "é" (byte
    // E9) followed by ASCII is not valid UTF-8.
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
    // The original's mark goes back in front; for the code page markSize is 0, so nothing is
    // added, and text the page cannot hold gives nothing.
    if (encoded)
        encoded->prepend(original.first(detected.markSize));
    return encoded;
}

QByteArray encodeFileText(QStringView text)
{
    // The code page is tried first: in windows-1252, "é" becomes the single byte E9 without a
    // mark, while a Cyrillic letter fails the round trip and the text becomes EF BB BF followed by
    // its UTF-8.
    if (std::optional<QByteArray> bytes = encodeSystemCodePage(text))
        return *bytes;
    return byteOrderMark(TextEncoding::Utf8) + text.toUtf8();
}

} // namespace corvane
