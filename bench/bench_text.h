#pragma once

#include <QByteArray>
#include <QStringList>

namespace corvane::bench {

// The encodings a list file can come in.
enum class FileEncoding {
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
    System,      // the system code page (UTF-8 on Linux), no mark
    Windows1251, // the system code page of a Russian Windows, no mark
};

const char *encodingName(FileEncoding encoding);

// Stands in windows-1251 for the system code page while it lives, when the
// encoding asks for it.
class CodePageScope {
public:
    explicit CodePageScope(FileEncoding encoding);
    ~CodePageScope();
    CodePageScope(const CodePageScope &) = delete;
    CodePageScope &operator=(const CodePageScope &) = delete;

private:
    bool active_;
};

// Lines like saved servers with Russian names: Cyrillic and Latin letters,
// digits, "=", "." and ":", all of which windows-1251 holds.
QString sampleLine(int number);

// A list file of about 10 MiB in the encoding, CR LF after each line. Made
// once per encoding and kept, since making it costs more than reading it.
const QByteArray &sampleListFile(FileEncoding encoding);
constexpr qsizetype kSampleFileBytes = 10 * 1024 * 1024;

// The entries of that file.
const QStringList &sampleEntries(FileEncoding encoding);

} // namespace corvane::bench
