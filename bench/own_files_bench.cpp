// The launcher's own files at their caps, as a hostile or runaway writer
// leaves them: history.txt of 100,000 lines (only its first MiB is read) and
// setups.json at its size cap with tens of thousands of setups (the first 500
// are read). Both are read on the event loop and should stay well under
// 50 ms.
#include "servers/play_history.h"
#include "setups/setup_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

// A folder holding launcher_config/<name>, made the working directory while
// it lives (the files are read by relative names).
class OwnFileFolder {
public:
    OwnFileFolder(const QString &name, const QByteArray &bytes) : previous_(QDir::currentPath())
    {
        QDir(dir_.path()).mkpath(QStringLiteral("launcher_config"));
        QFile file(dir_.filePath(QStringLiteral("launcher_config/") + name));
        ok_ = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        file.close();
        QDir::setCurrent(dir_.path());
    }
    ~OwnFileFolder() { QDir::setCurrent(previous_); }
    OwnFileFolder(const OwnFileFolder &) = delete;
    OwnFileFolder &operator=(const OwnFileFolder &) = delete;

    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

enum class HistoryCase {
    NewestFirst,  // as the launcher writes it, 100,000 servers
    OldestFirst,  // every line read and sorted
    OneServer,    // one address 100,000 times
};

QByteArray historyFile(HistoryCase kind)
{
    constexpr int kLines = 100000;
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i) {
        const int n = kind == HistoryCase::OneServer ? 1 : i;
        const qint64 seconds = kind == HistoryCase::NewestFirst ? 2000000000 - i : 1000000000 + i;
        bytes += QByteArray::number(seconds) + ' '
                 + QStringLiteral("10.%1.%2.%3:27015")
                       .arg(n / 65536 % 256)
                       .arg(n / 256 % 256)
                       .arg(n % 256)
                       .toLatin1()
                 + " Server number " + QByteArray::number(n) + "\r\n";
    }
    return bytes;
}

void BM_ReadCappedHistory(benchmark::State &state, HistoryCase kind)
{
    const OwnFileFolder folder(QStringLiteral("history.txt"), historyFile(kind));
    if (!folder.ok()) {
        state.SkipWithError("cannot write history.txt");
        return;
    }
    size_t entries = 0;
    for (auto _ : state) {
        PlayHistory history;
        history.load();
        entries = history.entries().size();
        benchmark::DoNotOptimize(history.entries().data());
    }
    state.counters["entries"] = double(entries);
}

// Small setups filling the file's 1 MiB cap: about 29,000 of them.
QByteArray fullSetupsFile()
{
    QByteArray bytes = "{\"setups\": [\n";
    for (int i = 0; bytes.size() < 1024 * 1024 - 64; ++i)
        bytes += "{\"name\": \"S" + QByteArray::number(i) + "\", \"mode\": \"versus\"},\n";
    bytes += "{\"name\": \"Last\", \"mode\": \"versus\"}\n]}\n";
    return bytes;
}

void BM_LoadFullSetupsFile(benchmark::State &state)
{
    const QByteArray bytes = fullSetupsFile();
    const OwnFileFolder folder(QStringLiteral("setups.json"), bytes);
    if (!folder.ok()) {
        state.SkipWithError("cannot write setups.json");
        return;
    }
    size_t setups = 0;
    for (auto _ : state) {
        SetupList list;
        list.load();
        setups = list.setups().size();
        benchmark::DoNotOptimize(list.setups().data());
    }
    state.counters["setups"] = double(setups);
    state.counters["file_entries"] = double(bytes.count("\"name\""));
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadCappedHistory, newest_first, HistoryCase::NewestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCappedHistory, oldest_first, HistoryCase::OldestFirst)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCappedHistory, one_server, HistoryCase::OneServer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullSetupsFile)->Unit(benchmark::kMillisecond);
