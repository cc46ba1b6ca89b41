#include "platform/ini_file.h"

#include "common/failure.h"
#include "common/list_file.h"
#include "common/base_folder.h"
#include "common/file_read.h"
#include "common/safe_write.h"
#include "common/text_encoding.h"
#include "common/text_excerpt.h"
#include "platform/ini_integer.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace corvane {

namespace {

constexpr qsizetype kMaxValueLength = 2047;

// Offsets of one line: its text runs from start to contentEnd, its line
// break (CR, LF or CR LF; none on a last line without one) up to end.
struct Line {
    qsizetype start;
    qsizetype contentEnd;
    qsizetype end;

    bool hasBreak() const { return contentEnd != end; }
};

using Lines = QList<Line>;

// Works on any sequence of units (characters, bytes, UTF-16 code units), so
// that the lines of a file's bytes and of its text are the same lines.
template <typename UnitAt>
Lines splitLines(qsizetype size, UnitAt unitAt)
{
    Lines lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = unitAt(i);
        if (unit != u'\r' && unit != u'\n')
            continue;
        qsizetype end = i + 1;
        if (unit == u'\r' && end < size && unitAt(end) == u'\n')
            ++end;
        lines.append({start, i, end});
        start = end;
        i = end - 1;
    }
    if (start < size)
        lines.append({start, size, size});
    return lines;
}

Lines splitLines(QStringView text)
{
    return splitLines(text.size(), [text](qsizetype i) { return text[i].unicode(); });
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;
    QStringView value;
};

ParsedLine parseLine(QStringView line)
{
    const QStringView text = trimBlanks(line);
    if (text.startsWith(u'[')) {
        // A header without "]" still opens a section, named by the rest.
        const QStringView rest = text.sliced(1);
        const qsizetype close = rest.indexOf(u']');
        return {LineKind::Section, trimBlanks(close < 0 ? rest : rest.first(close)), {}};
    }
    if (text.startsWith(u';'))
        return {};
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    return {LineKind::Key, trimBlanks(text.first(equals)), trimBlanks(text.sliced(equals + 1))};
}

QStringView lineText(QStringView content, const Line &line)
{
    return content.sliced(line.start, line.contentEnd - line.start);
}

// Where a key is, or would go, in the first section of the given name.
struct KeyPlace {
    qsizetype header = -1;   // line index of the section header; -1 when missing
    qsizetype keyLine = -1;  // line index of the key; -1 when missing
    qsizetype lastKey = -1;  // the section's last key line, else its header
    QStringView name;        // the key's name as the file spells it
    QStringView value;
};

KeyPlace findKey(QStringView content, const Lines &lines, QStringView section, QStringView key)
{
    KeyPlace place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lineText(content, lines[i]));
        if (parsed.kind == LineKind::Section) {
            if (place.header >= 0)
                break; // the section ends where the next one starts
            if (sameName(parsed.name, section))
                place.header = place.lastKey = i;
        } else if (parsed.kind == LineKind::Key && place.header >= 0) {
            place.lastKey = i;
            if (place.keyLine < 0 && sameName(parsed.name, key)) {
                place.keyLine = i;
                place.name = parsed.name;
                place.value = parsed.value;
            }
        }
    }
    return place;
}

QString unquoted(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return cutAtCharacter(value, kMaxValueLength);
}

QString readValue(QStringView content, const Lines &lines, QStringView section, QStringView key,
                  const QString &defaultValue)
{
    const KeyPlace place = findKey(content, lines, section, key);
    return place.keyLine < 0 ? defaultValue : unquoted(place.value);
}

// One change to a content: the text replaces the line's text (replaceLine) or
// goes in front of the line. A line index equal to the line count means the
// end of the content.
struct Edit {
    qsizetype line = 0;
    bool replaceLine = false;
    QString text;
};

QString joined(std::initializer_list<QStringView> parts)
{
    QString text;
    for (QStringView part : parts)
        text += part;
    return text;
}

Edit planWrite(QStringView content, const Lines &lines, QStringView section, QStringView key,
               QStringView value)
{
    const QStringView lineBreak = u"\r\n";
    const qsizetype end = lines.size();
    const KeyPlace place = findKey(content, lines, section, key);

    if (place.keyLine >= 0)
        return {place.keyLine, true, joined({place.name, u"=", value})};
    if (place.header >= 0) {
        if (lines[place.lastKey].hasBreak())
            return {place.lastKey + 1, false, joined({key, u"=", value, lineBreak})};
        // That line ends the file without a break of its own.
        return {end, false, joined({lineBreak, key, u"=", value, lineBreak})};
    }
    const bool endsWithBreak = lines.isEmpty() || lines.back().hasBreak();
    return {end, false,
            joined({endsWithBreak ? QStringView() : lineBreak, u"[", section, u"]", lineBreak, key,
                    u"=", value, lineBreak})};
}

struct Span {
    qsizetype from;
    qsizetype to;
};

Span spanOf(const Edit &edit, const Lines &lines, qsizetype contentEnd)
{
    if (edit.line >= lines.size())
        return {contentEnd, contentEnd};
    const Line &line = lines[edit.line];
    return {line.start, edit.replaceLine ? line.contentEnd : line.start};
}

QString applied(QStringView content, const Lines &lines, const Edit &edit)
{
    const Span span = spanOf(edit, lines, content.size());
    return joined({content.first(span.from), edit.text, content.sliced(span.to)});
}

// A file's bytes with its text. Both share line numbers, so a change planned
// on the text lands on the same place in the bytes and leaves every other
// byte alone, even bytes the code page cannot decode.
struct Decoded {
    TextEncoding encoding = TextEncoding::CodePage;
    qsizetype markSize = 0;
    qsizetype unitSize = 1;
    Lines byteLines; // offsets in units after the byte-order mark
    QString text;
    Lines textLines;

    qsizetype byteOffset(qsizetype unit) const { return markSize + unit * unitSize; }
};

Decoded decode(const QByteArray &bytes)
{
    Decoded file;
    const DetectedEncoding detected = detectEncoding(bytes);
    // The profile functions know UTF-16 LE and UTF-8 files; any other is
    // taken byte by byte in the code page.
    if (detected.encoding == TextEncoding::Utf16LE || detected.encoding == TextEncoding::Utf8) {
        file.encoding = detected.encoding;
        file.markSize = detected.markSize;
        file.unitSize = detected.encoding == TextEncoding::Utf16LE ? 2 : 1;
    }

    const auto *data = reinterpret_cast<const uchar *>(bytes.constData()) + file.markSize;
    const qsizetype units = (bytes.size() - file.markSize) / file.unitSize;
    if (file.unitSize == 2)
        file.byteLines = splitLines(units, [data](qsizetype i) {
            return char16_t(data[2 * i] | (data[2 * i + 1] << 8));
        });
    else
        file.byteLines = splitLines(units, [data](qsizetype i) { return char16_t(data[i]); });

    // Line by line, so that an undecodable byte cannot swallow a line break.
    for (const Line &line : std::as_const(file.byteLines)) {
        const auto slice = [&](qsizetype from, qsizetype to) {
            return QByteArrayView(bytes).sliced(file.byteOffset(from), (to - from) * file.unitSize);
        };
        const qsizetype start = file.text.size();
        file.text += decodeText(file.encoding, slice(line.start, line.contentEnd));
        const qsizetype contentEnd = file.text.size();
        file.text += decodeText(file.encoding, slice(line.contentEnd, line.end));
        file.textLines.append({start, contentEnd, file.text.size()});
    }
    return file;
}

// The file's new bytes; `whole` tells that the whole file had to be encoded
// afresh rather than only the edited line.
QByteArray applied(const QByteArray &bytes, const Decoded &file, const Edit &edit, bool &whole)
{
    whole = false;
    if (std::optional<QByteArray> encoded = encodeText(file.encoding, edit.text)) {
        const qsizetype units = (bytes.size() - file.markSize) / file.unitSize;
        const Span span = spanOf(edit, file.byteLines, units);
        const qsizetype from = file.byteOffset(span.from);
        const qsizetype to = file.byteOffset(span.to);
        return bytes.first(from) + *encoded + bytes.sliced(to);
    }
    // Better a file in UTF-8 than a setting with "?" in place of characters.
    whole = true;
    return byteOrderMark(TextEncoding::Utf8) + applied(file.text, file.textLines, edit).toUtf8();
}

} // namespace

QString profileRead(QStringView content, QStringView section, QStringView key,
                    const QString &defaultValue)
{
    return readValue(content, splitLines(content), section, key, defaultValue);
}

std::optional<QString> profileValueText(QStringView value)
{
    // Half a character would come back as another one.
    if (value.size() > kMaxValueLength || breaksLine(value) || !value.isValidUtf16())
        return std::nullopt;
    const bool blankAtEnd = !value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()));
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    if (blankAtEnd || quoted)
        return QStringLiteral("\"%1\"").arg(value);
    return value.toString();
}

QString profileWrite(QStringView content, QStringView section, QStringView key, QStringView value)
{
    const Lines lines = splitLines(content);
    return applied(content, lines, planWrite(content, lines, section, key, value));
}

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return IniSnapshot(*this).readString(section, key, defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return IniSnapshot(*this).readBool(section, key, defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return IniSnapshot(*this).readInteger(section, key, defaultValue);
}

IniSnapshot::IniSnapshot(const IniFile &file)
{
    if (const std::optional<QByteArray> bytes = readFileIfPresent(file.fileName(), kMaxIniFileBytes))
        text_ = decode(*bytes).text;
}

QString IniSnapshot::readString(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    return text_ ? profileRead(*text_, section, key, defaultValue) : defaultValue;
}

bool IniSnapshot::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const std::optional<qint32> number = parseIniInteger(readString(section, key, QString()));
    return number ? *number != 0 : defaultValue;
}

int IniSnapshot::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return parseIniInteger(readString(section, key, QString())).value_or(defaultValue);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value,
                          FileRights rights) const
{
    const QString refused = QStringLiteral("Unable to write to ") + fileName_;
    // Saved and read back otherwise, the value would come back cut or changed,
    // or a line break in it would add a setting of its own.
    const std::optional<QString> text = profileValueText(value);
    if (!text)
        throw Failure(refused);
    const QString local = localFileName(fileName_);

    QByteArray bytes;
    if (QFileInfo::exists(local)) {
        // Writing over a file that could not be read would lose its settings.
        std::optional<QByteArray> existing = readFileIfPresent(fileName_, kMaxIniFileBytes);
        if (!existing)
            throw Failure(refused);
        bytes = std::move(*existing);
    }

    const Decoded file = decode(bytes);
    const Edit edit = planWrite(file.text, file.textLines, section, key, *text);
    try {
        bool whole = false;
        QByteArray edited = applied(bytes, file, edit, whole);
        // Encoding the whole file afresh drops bytes its code page could not
        // read; the text write keeps such a file's old bytes beside it first.
        if (whole)
            writeFilesTogether({{fileName_, std::move(edited), rights}});
        else
            writeFileBytes(fileName_, edited, rights);
    } catch (const Failure &) {
        throw Failure(refused);
    }
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) const
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) const
{
    writeString(section, key, QString::number(value));
}

} // namespace corvane
