#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <string>
#include <vector>

// Conversions that make test data short to write and failures easy to read.
namespace corvane::test {

// Compared as std::string so that a failure prints the text, line breaks escaped.
inline std::string str(const QString &text)
{
    return text.toStdString();
}

inline std::string str(const QByteArray &bytes)
{
    return bytes.toStdString();
}

// Compared entry by entry, so that a failure names the entry that differs.
inline std::vector<std::string> strs(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

// Compared as bytes in hex so that a failure shows every CR and LF.
inline std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

// The text's UTF-8 bytes in hex.
inline std::string hex(const QString &text)
{
    return hex(text.toUtf8());
}

// Text from a UTF-8 literal.
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Text from a u"" literal, which keeps non-ASCII test data readable.
inline QString q(const char16_t *text)
{
    return QString::fromUtf16(text);
}

inline QStringList qs(std::initializer_list<const char16_t *> items)
{
    QStringList out;
    for (const char16_t *s : items)
        out.append(q(s));
    return out;
}

// From UTF-8 literals.
inline QStringList qs(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

// File contents in the encodings the launcher reads: UTF-8 and UTF-16LE, each
// with or without its byte-order mark.
inline QByteArray utf8Marked(QStringView text)
{
    return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
}

inline QByteArray utf16le(QStringView text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder.encode(text);
}

inline QByteArray utf16leMarked(QStringView text)
{
    return QByteArray("\xFF\xFE", 2) + utf16le(text);
}

} // namespace corvane::test
