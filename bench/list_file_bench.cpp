// Reading and writing list files of about 10 MiB, in memory and through the
// file API. Throughput is in bytes of the file.
#include "bench_text.h"

#include "common/list_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace corvane;
using namespace corvane::bench;

namespace {

void BM_DecodeListFile(benchmark::State &state, FileEncoding encoding)
{
    const QByteArray &bytes = sampleListFile(encoding);
    const CodePageScope codePage(encoding);
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList entries = decodeListFile(bytes);
        lines = entries.size();
        benchmark::DoNotOptimize(entries.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["lines"] = double(lines);
}

// What the writer puts out. It never writes UTF-16: text goes out in the
// system code page, or as UTF-8 behind a mark when the code page cannot hold
// it.
enum class WriteCase {
    System,           // the system code page (UTF-8 on Linux)
    Windows1251,      // Russian text that windows-1251 holds
    Windows1251ToUtf8 // one character in the last line that it does not hold
};

struct WriteInput {
    QStringList entries;
    FileEncoding codePage;
};

WriteInput writeInput(WriteCase kind)
{
    switch (kind) {
    case WriteCase::System:
        return {sampleEntries(FileEncoding::System), FileEncoding::System};
    case WriteCase::Windows1251:
        return {sampleEntries(FileEncoding::Windows1251), FileEncoding::Windows1251};
    case WriteCase::Windows1251ToUtf8: {
        // Found last, so the whole text is tried in the code page first: the
        // writer's slowest path.
        QStringList entries = sampleEntries(FileEncoding::Windows1251);
        entries.last() += QStringLiteral(" \u0142");
        return {entries, FileEncoding::Windows1251};
    }
    }
    return {};
}

void BM_EncodeListFile(benchmark::State &state, WriteCase kind)
{
    const WriteInput input = writeInput(kind);
    const CodePageScope codePage(input.codePage);
    qsizetype size = 0;
    bool marked = false;
    for (auto _ : state) {
        const QByteArray bytes = encodeListFile(input.entries);
        size = bytes.size();
        marked = bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3));
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    // Shows which way the text went out: 1 for UTF-8 behind a mark.
    state.counters["utf8_bom"] = marked ? 1 : 0;
}

void BM_ReadListFile(benchmark::State &state, FileEncoding encoding)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray &bytes = sampleListFile(encoding);
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the sample file");
            return;
        }
    }
    const CodePageScope codePage(encoding);
    for (auto _ : state) {
        const QStringList entries = readListFile(name);
        benchmark::DoNotOptimize(entries.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_WriteListFile(benchmark::State &state, WriteCase kind)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.txt"));
    const WriteInput input = writeInput(kind);
    const CodePageScope codePage(input.codePage);
    for (auto _ : state)
        writeListFile(name, input.entries);
    state.SetBytesProcessed(state.iterations() * QFile(name).size());
}

const char *writeCaseName(WriteCase kind)
{
    switch (kind) {
    case WriteCase::System:
        return "system";
    case WriteCase::Windows1251:
        return "windows1251";
    case WriteCase::Windows1251ToUtf8:
        return "windows1251_to_utf8_bom";
    }
    return "?";
}

std::string caseName(const char *benchmark, const char *kind)
{
    return std::string(benchmark) + '/' + kind;
}

// One benchmark per encoding or output, named after it. The file API waits
// on the disk (the writer syncs before its rename), so it counts wall time.
const bool kRegistered = [] {
    constexpr FileEncoding kEncodings[] = {FileEncoding::Utf8Bom, FileEncoding::Utf16LeBom,
                                           FileEncoding::Utf16BeBom, FileEncoding::System,
                                           FileEncoding::Windows1251};
    constexpr WriteCase kWrites[] = {WriteCase::System, WriteCase::Windows1251,
                                     WriteCase::Windows1251ToUtf8};
    for (FileEncoding encoding : kEncodings) {
        benchmark::RegisterBenchmark(caseName("BM_DecodeListFile", encodingName(encoding)).c_str(),
                                     BM_DecodeListFile, encoding)
            ->Unit(benchmark::kMillisecond);
    }
    for (WriteCase kind : kWrites) {
        benchmark::RegisterBenchmark(caseName("BM_EncodeListFile", writeCaseName(kind)).c_str(),
                                     BM_EncodeListFile, kind)
            ->Unit(benchmark::kMillisecond);
    }
    for (FileEncoding encoding : kEncodings) {
        benchmark::RegisterBenchmark(caseName("BM_ReadListFile", encodingName(encoding)).c_str(),
                                     BM_ReadListFile, encoding)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (WriteCase kind : kWrites) {
        benchmark::RegisterBenchmark(caseName("BM_WriteListFile", writeCaseName(kind)).c_str(),
                                     BM_WriteListFile, kind)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

} // namespace
