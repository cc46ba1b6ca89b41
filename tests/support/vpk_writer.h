#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// Small, real VPK packages for tests, fixtures and benchmarks: the game's
// directory format, versions 1 and 2, single-file or split into parts.
namespace corvane::test {

struct VpkFileSpec {
    QString path; // "maps/c1m1_hotel.bsp", "addoninfo.txt"
    QByteArray data;
    int preloadBytes = 0; // how many of the first bytes go into the tree
    int part = -1; // -1: after the tree in the package file; n: in part n
};

struct VpkImage {
    QByteArray dir; // the package file, or the set's "_dir.vpk"
    std::map<int, QByteArray> parts; // part number -> bytes
    qsizetype treeOffset = 0; // the header's size
    qsizetype treeSize = 0;
    std::vector<qsizetype> records; // where each file's 18-byte entry lies in dir, in the order given
};

// Byte offsets within an entry's record, for tests that damage one.
inline constexpr qsizetype kRecordPreload = 4;
inline constexpr qsizetype kRecordArchive = 6;
inline constexpr qsizetype kRecordOffset = 8;
inline constexpr qsizetype kRecordLength = 12;
inline constexpr qsizetype kRecordTerminator = 16;

VpkImage buildVpk(const std::vector<VpkFileSpec> &files, int version = 1);

// Writes image.dir under fileName and each part beside it: "x_dir.vpk" has
// parts "x_000.vpk", "x_001.vpk"... Returns every file written.
QStringList writeVpk(const QString &fileName, const VpkImage &image);

void putU16(QByteArray &bytes, qsizetype at, quint16 value);
void putU32(QByteArray &bytes, qsizetype at, quint32 value);

// Mission and addon texts as addon authors write them.
using ChapterList = std::vector<std::pair<QString, QString>>; // map, display name
struct MissionModes {
    ChapterList coop, versus, survival, scavenge;
};
QByteArray missionText(const QString &displayTitle, const MissionModes &modes);
QByteArray addonInfoText(const QString &title);

// A campaign package's files: addoninfo.txt, missions/<missionName>.txt and
// one maps/<map>.bsp of mapBytes filler bytes for every map the modes name.
std::vector<VpkFileSpec> campaignFiles(const QString &title, const QString &missionName,
    const MissionModes &modes, qsizetype mapBytes = 64);

} // namespace corvane::test
