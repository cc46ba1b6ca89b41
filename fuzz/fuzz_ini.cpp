// Settings files are edited by hand, so reading and writing must cope with any
// content; and a value the launcher writes must read back the same, or a
// setting would silently change between two runs.

#include "common/failure.h"
#include "common/text_encoding.h"
#include "common/text_excerpt.h"
#include "fuzz_check.h"
#include "platform/ini_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using corvane::fuzz::shown;

enum Flags : std::uint8_t {
    kContentAsUtf16 = 0x01, // the content is taken as raw UTF-16 units, lone surrogates and all
    kLongValue = 0x02, // the value is repeated past the length a read gives back
    kThroughFile = 0x04, // the same write and read go through a file on disk
    kSingleByteCodePage = 0x08,
};

// Characters that matter to the file's syntax, a few that change case in
// surprising ways, and some plain ones.
constexpr std::array<char16_t, 30> kCharacters { u'a', u'b', u'x', u'K', u'Z', u'0', u'9', u'_',
    u' ', u'\t', u'=', u';', u'[', u']', u'"', u'\'', u'\r', u'\n', u'\0', u'#', u'.', u'\u00E9',
    u'\u0416', u'\u00DF', u'\u017F', u'\u0130', u'\u212A', u'\uFEFF', u'\uFFFD',
    char16_t(0xD83D) }; // the last: half a surrogate pair

constexpr std::array<char16_t, 16> kNameCharacters { u'a', u'b', u's', u'k', u'S', u'K', u'0', u'7',
    u'_', u'\u00E9', u'\u0416', u'\u00DF', u'\u017F', u'\u0130', u'\u212A', u'z' };

QChar consumeCharacter(FuzzedDataProvider &input)
{
    const std::uint8_t pick = input.ConsumeIntegral<std::uint8_t>();
    if (pick < 0xF0)
        return QChar(kCharacters[pick % kCharacters.size()]);
    return QChar(input.ConsumeIntegral<std::uint16_t>());
}

QString consumeText(FuzzedDataProvider &input, std::size_t maxLength)
{
    QString text;
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    for (std::size_t i = 0; i < length && input.remaining_bytes() > 0; ++i)
        text += consumeCharacter(input);
    return text;
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Names that can come back: any other character is swapped for one that can.
QString nameFrom(QString text)
{
    for (QChar &c : text) {
        if (!isNameCharacter(c))
            c = QChar(kNameCharacters[c.unicode() % kNameCharacters.size()]);
    }
    return text;
}

bool isBlankOrQuote(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'"' || c == u'\'';
}

// A value that can come back: no line break, nothing at either end that a
// read trims or unquotes.
QString valueFrom(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n')
            c = u'_';
    }
    if (!text.isEmpty() && isBlankOrQuote(text.front()))
        text.prepend(u'v');
    if (!text.isEmpty() && isBlankOrQuote(text.back()))
        text.append(u'v');
    return text;
}

// What a read gives for a value written as it is.
QString readBack(const QString &value)
{
    // Cut where a character ends, as every kept text is.
    constexpr qsizetype kMaxValueLength = 2047;
    return corvane::cutAtCharacter(value, kMaxValueLength);
}

// Section and key names the content already uses, so that writes also land in
// existing sections and over existing keys.
struct ContentNames {
    QStringList sections;
    QStringList keys;
};

ContentNames namesIn(const QString &content)
{
    ContentNames names;
    const auto keepIfName = [](QStringList &list, QStringView name) {
        name = name.trimmed();
        for (const QChar c : name) {
            if (!isNameCharacter(c))
                return;
        }
        list.append(name.toString());
    };
    qsizetype start = 0;
    while (start <= content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != u'\r' && content[end] != u'\n')
            ++end;
        const QStringView line = QStringView(content).sliced(start, end - start).trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            keepIfName(names.sections, close < 0 ? line.sliced(1) : line.sliced(1, close - 1));
        } else if (const qsizetype equals = line.indexOf(u'='); equals >= 0) {
            keepIfName(names.keys, line.first(equals));
        }
        start = end + 1;
    }
    return names;
}

// Where a name comes from: made up, or one of the content's own.
struct NameChoice {
    int source = 0;
    std::size_t index = 0;
};

NameChoice consumeNameChoice(FuzzedDataProvider &input)
{
    NameChoice choice;
    choice.source = input.ConsumeIntegralInRange(0, 2);
    choice.index = input.ConsumeIntegral<std::uint8_t>();
    return choice;
}

QString chosenName(const NameChoice &choice, const QString &raw, const ContentNames &names)
{
    const QStringList &from = choice.source == 1 ? names.sections : names.keys;
    if (choice.source == 0 || from.isEmpty())
        return nameFrom(raw);
    return from.at(qsizetype(choice.index % std::size_t(from.size())));
}

QString contentFrom(const std::vector<std::uint8_t> &bytes, bool asUtf16)
{
    if (!asUtf16)
        return QString::fromUtf8(
            reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    QString text(qsizetype(bytes.size() / 2), Qt::Uninitialized);
    if (!text.isEmpty())
        std::memcpy(text.data(), bytes.data(), std::size_t(text.size()) * 2);
    return text;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void checkWriteThenRead(const QString &content, const QString &section, const QString &key,
    const QString &value, const ContentNames &names)
{
    const QString written = corvane::profileWrite(content, section, key, value);
    const QString read = corvane::profileRead(written, section, key, QStringLiteral("<none>"));
    FUZZ_CHECK(read == readBack(value),
        QStringLiteral("[%1] %2=%3 read %4 from %5")
            .arg(section, key, shown(value), shown(read), shown(written)));
    // Writing the same value again changes nothing.
    FUZZ_CHECK(corvane::profileWrite(written, section, key, value) == written, shown(written));
    // Nor does the write change what any other key reads (a few of them:
    // all pairs of a long file would make each run slow).
    for (const QString &otherSection : names.sections.mid(0, 8)) {
        for (const QString &otherKey : names.keys.mid(0, 8)) {
            if (sameName(otherSection, section) && sameName(otherKey, key))
                continue;
            const QString none = QStringLiteral("<none>");
            FUZZ_CHECK(corvane::profileRead(content, otherSection, otherKey, none)
                    == corvane::profileRead(written, otherSection, otherKey, none),
                QStringLiteral("[%1] %2 in %3").arg(otherSection, otherKey, shown(written)));
        }
    }
}

QString scratchFile()
{
    // Every save is synced to disk; in memory that costs next to nothing,
    // which keeps thousands of runs quick.
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/corvane_fuzz_ini-XXXXXX"));
    FUZZ_CHECK(dir.isValid(), dir.errorString());
    return dir.filePath(QStringLiteral("fuzz.ini"));
}

void checkThroughFile(const std::vector<std::uint8_t> &bytes, const QString &section,
    const QString &key, const QString &value)
{
    const QString name = scratchFile();
    {
        QFile file(name);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }
    const corvane::IniFile ini(name);
    if (!corvane::profileValueText(value)) {
        // A value that could not come back as it is refused, and the file is left alone.
        bool refused = false;
        try {
            ini.writeString(section, key, value);
        } catch (const corvane::Failure &) {
            refused = true;
        }
        FUZZ_CHECK(refused, QStringLiteral("[%1] %2=%3 written").arg(section, key, shown(value)));
        QFile file(name);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly), file.errorString());
        FUZZ_CHECK(file.readAll()
                == QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())),
            QStringLiteral("[%1] %2 changed by a refused write").arg(section, key));
        return;
    }
    ini.writeString(section, key, value);
    // Half a surrogate pair cannot be stored in a file that is not UTF-16.
    if (!QStringView(value).isValidUtf16())
        return;
    const QString read = ini.readString(section, key, QStringLiteral("<none>"));
    FUZZ_CHECK(read == readBack(value),
        QStringLiteral("[%1] %2=%3 read %4").arg(section, key, shown(value), shown(read)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Everything but the content comes off the end of the input, so a seed
    // taken from a settings file stays mostly that file.
    FuzzedDataProvider input(data, size);
    const std::uint8_t flags = input.ConsumeIntegral<std::uint8_t>();
    const QString rawSection = consumeText(input, 12);
    const QString rawKey = consumeText(input, 12);
    QString rawValue = consumeText(input, 40);
    if ((flags & kLongValue) && !rawValue.isEmpty())
        rawValue = rawValue.repeated(2100 / rawValue.size() + 1);
    const NameChoice sectionChoice = consumeNameChoice(input);
    const NameChoice keyChoice = consumeNameChoice(input);
    const std::vector<std::uint8_t> rest = input.ConsumeRemainingBytes<std::uint8_t>();

    const QString content = contentFrom(rest, flags & kContentAsUtf16);
    const ContentNames names = namesIn(content);

    // Any names and values at all: no crash, nothing more to expect.
    corvane::profileRead(content, rawSection, rawKey, QString());
    corvane::profileWrite(content, rawSection, rawKey, rawValue);

    const QString section = chosenName(sectionChoice, rawSection, names);
    const QString key = chosenName(keyChoice, rawKey, names);
    const QString value = valueFrom(rawValue);
    checkWriteThenRead(content, section, key, value, names);

    if (flags & kThroughFile) {
        corvane::setSystemCodePageOverride(
            (flags & kSingleByteCodePage) ? QByteArrayLiteral("windows-1251") : QByteArray());
        checkThroughFile(rest, section, key, value);
        corvane::setSystemCodePageOverride({});
    }
    return 0;
}
