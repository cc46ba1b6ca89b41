#include "bench_text.h"

#include "common/text_encoding.h"
#include "common/list_file.h"

#include <QStringEncoder>

#include <map>

namespace corvane::bench {

const char *encodingName(FileEncoding encoding)
{
    switch (encoding) {
    case FileEncoding::Utf8Bom:
        return "utf8_bom";
    case FileEncoding::Utf16LeBom:
        return "utf16le_bom";
    case FileEncoding::Utf16BeBom:
        return "utf16be_bom";
    case FileEncoding::System:
        return "system";
    case FileEncoding::Windows1251:
        return "windows1251";
    }
    return "?";
}

CodePageScope::CodePageScope(FileEncoding encoding)
    : active_(encoding == FileEncoding::Windows1251)
{
    if (active_)
        setSystemCodePageOverride(QByteArrayLiteral("windows-1251"));
}

CodePageScope::~CodePageScope()
{
    if (active_)
        setSystemCodePageOverride({});
}

QString sampleLine(int number)
{
    static const QString kNames[] = {
        QStringLiteral("Вымерший центр"), QStringLiteral("Dead Center"),
        QStringLiteral("Переход"),        QStringLiteral("The Passing"),
        QStringLiteral("Мрачный карнавал"), QStringLiteral("Dark Carnival"),
    };
    return QStringLiteral("Сервер %1 %2=10.%3.%4.%5:%6")
        .arg(number)
        .arg(kNames[number % 6])
        .arg(number / 65536 % 256)
        .arg(number / 256 % 256)
        .arg(number % 256)
        .arg(27015 + number % 10);
}

namespace {

QByteArray makeListFile(FileEncoding encoding)
{
    QByteArray bytes;
    QStringEncoder encoder;
    switch (encoding) {
    case FileEncoding::Utf8Bom:
        bytes = QByteArray("\xEF\xBB\xBF", 3);
        encoder = QStringEncoder(QStringConverter::Utf8);
        break;
    case FileEncoding::Utf16LeBom:
        bytes = QByteArray("\xFF\xFE", 2);
        encoder = QStringEncoder(QStringConverter::Utf16LE);
        break;
    case FileEncoding::Utf16BeBom:
        bytes = QByteArray("\xFE\xFF", 2);
        encoder = QStringEncoder(QStringConverter::Utf16BE);
        break;
    case FileEncoding::System:
        encoder = QStringEncoder(QStringConverter::System);
        break;
    case FileEncoding::Windows1251:
        encoder = QStringEncoder("windows-1251");
        break;
    }
    bytes.reserve(kSampleFileBytes + 256);
    for (int number = 1; bytes.size() < kSampleFileBytes; ++number)
        bytes += encoder.encode(sampleLine(number) + QStringLiteral("\r\n"));
    return bytes;
}

} // namespace

const QByteArray &sampleListFile(FileEncoding encoding)
{
    static std::map<FileEncoding, QByteArray> files;
    auto found = files.find(encoding);
    if (found == files.end())
        found = files.emplace(encoding, makeListFile(encoding)).first;
    return found->second;
}

const QStringList &sampleEntries(FileEncoding encoding)
{
    static std::map<FileEncoding, QStringList> lists;
    auto found = lists.find(encoding);
    if (found == lists.end()) {
        const CodePageScope codePage(encoding);
        found = lists.emplace(encoding, decodeListFile(sampleListFile(encoding))).first;
    }
    return found->second;
}

} // namespace corvane::bench
