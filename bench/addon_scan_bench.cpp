// Scanning a game folder with 300 addon packages of 5 MiB each, as a player
// with many workshop campaigns has: the scan must read only each package's
// header and directory tree, its addoninfo.txt and its mission file.
//
// "warm" scans files the system has in its cache; "cold" first asks the
// system to drop each package from its cache (posix_fadvise), so the reads
// go to the disk, as on the first scan after a start.
#include "addons/addon_scan.h"
#include "support/vpk_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace corvane;

namespace {

constexpr int kPackages = 300;
constexpr qsizetype kPackageBytes = 5 << 20;
constexpr int kWorkshopShare = 3; // every third package is a workshop one

// A campaign package shaped like the real ones: four chapter maps holding
// most of the bytes, a few hundred small materials, models and sounds.
std::vector<test::VpkFileSpec> packageFiles(int number)
{
    const QString stem = QStringLiteral("c%1").arg(number);
    test::MissionModes modes;
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const QString map = QStringLiteral("%1_m%2").arg(stem).arg(chapter);
        modes.coop.push_back({map, QStringLiteral("Chapter %1").arg(chapter)});
    }
    modes.versus = modes.coop;
    modes.survival = {modes.coop.back()};
    modes.scavenge = {modes.coop.front()};

    std::vector<test::VpkFileSpec> files
        = test::campaignFiles(QStringLiteral("Campaign %1").arg(number), stem, modes, 4);
    qsizetype small = 0;
    for (int i = 0; i < 300; ++i) {
        const char *kinds[]
            = {"materials/%1/wall%2.vtf", "models/%1/prop%2.mdl", "sound/%1/ambient%2.wav"};
        QByteArray bytes(2048 + (i % 7) * 512, char('a' + i % 26));
        small += bytes.size();
        files.push_back({QString::fromLatin1(kinds[i % 3]).arg(stem).arg(i), bytes});
    }
    const qsizetype texts = files[0].data.size() + files[1].data.size();
    const qsizetype perMap = (kPackageBytes - small - texts) / 4;
    for (test::VpkFileSpec &file : files) {
        if (!file.path.startsWith(u"maps/"))
            continue;
        QByteArray map(perMap, Qt::Uninitialized);
        for (qsizetype i = 0; i < perMap; ++i)
            map[i] = char(i * 31 + number);
        file.data = map;
    }
    return files;
}

class AddonFolder {
public:
    AddonFolder()
    {
        for (int number = 0; number < kPackages; ++number) {
            const QString folder = number % kWorkshopShare == 0
                ? QStringLiteral("left4dead2/addons/workshop")
                : QStringLiteral("left4dead2/addons");
            const QString name
                = QDir(dir_.path())
                      .filePath(QStringLiteral("%1/%2.vpk").arg(folder).arg(2000000 + number));
            std::vector<test::VpkFileSpec> files = packageFiles(number);
            // The tree's own size taken off one map, so the package is 5 MiB.
            const qsizetype over = test::buildVpk(files).dir.size() - kPackageBytes;
            for (test::VpkFileSpec &file : files) {
                if (file.path.startsWith(u"maps/")) {
                    file.data.chop(over);
                    break;
                }
            }
            test::writeVpk(name, test::buildVpk(files));
            files_.append(name);
        }
#ifdef Q_OS_LINUX
        ::sync(); // dirty pages would stay in the cache whatever "cold" asks
#endif
    }

    QString root() const
    {
        return dir_.path();
    }
    const QStringList &files() const
    {
        return files_;
    }

    void dropFromCache() const
    {
#ifdef Q_OS_LINUX
        for (const QString &name : files_) {
            const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY);
            if (fd >= 0) {
                ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
                ::close(fd);
            }
        }
#endif
    }

private:
    QTemporaryDir dir_;
    QStringList files_;
};

const AddonFolder &addonFolder()
{
    static const std::unique_ptr<AddonFolder> folder = std::make_unique<AddonFolder>();
    return *folder;
}

void BM_ScanAddons(benchmark::State &state, bool cold)
{
    const AddonFolder &folder = addonFolder();
    qint64 packageBytes = QFileInfo(folder.files().first()).size();
    std::vector<AddonScanEntry> entries;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            folder.dropFromCache();
            state.ResumeTiming();
        }
        entries = scanAddons(folder.root());
        benchmark::DoNotOptimize(entries.data());
    }
    qint64 total = 0;
    qint64 most = 0;
    int described = 0;
    for (const AddonScanEntry &entry : entries) {
        total += entry.bytesRead;
        most = qMax(most, entry.bytesRead);
        described += entry.description && entry.description->missions.size() == 1 ? 1 : 0;
    }
    if (described != kPackages) {
        state.SkipWithError("not every package was described");
        return;
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
    state.counters["packages"] = double(entries.size());
    state.counters["package_bytes"] = double(packageBytes);
    state.counters["read_per_package"] = double(total) / double(entries.size());
    state.counters["read_most"] = double(most);
}

} // namespace

BENCHMARK_CAPTURE(BM_ScanAddons, warm, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScanAddons, cold, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
