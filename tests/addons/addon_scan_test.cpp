#include "addons/addon_scan.h"

#include "addons/addon_scan_task.h"
#include "addons/vpk_package.h"
#include "common/base_folder.h"
#include "support/qt_printers.h"
#include "support/test_text.h"
#include "support/vpk_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace corvane {
namespace {

using test::buildVpk;
using test::campaignFiles;
using test::MissionModes;
using test::VpkFileSpec;
using test::VpkImage;
using test::u8;
using test::writeVpk;

MissionModes coopOnly(const char *map)
{
    MissionModes modes;
    modes.coop = {{u8(map), u8("Chapter")}};
    return modes;
}

class AddonScanTest : public ::testing::Test {
protected:
    QString path(const QString &relative) const { return dir_.filePath(relative); }

    // A package whose maps are large, so reading them would show in the
    // bytes counted.
    VpkImage campaign(const char *title, const char *map, bool parts = false)
    {
        std::vector<VpkFileSpec> files
            = campaignFiles(u8(title), u8(map), coopOnly(map), 256 * 1024);
        if (parts) {
            for (VpkFileSpec &file : files)
                file.part = file.path.startsWith(u"maps/") ? 1 : 0;
        }
        return buildVpk(files);
    }

    void write(const QString &relative, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

std::vector<std::string> names(const std::vector<AddonScanEntry> &entries)
{
    std::vector<std::string> out;
    for (const AddonScanEntry &entry : entries)
        out.push_back(entry.relativeName.toStdString());
    return out;
}

TEST_F(AddonScanTest, FindsEveryPackageOnceAndKeepsGoingPastBrokenOnes)
{
    writeVpk(path(u8("left4dead2/addons/Beta.vpk")), campaign("Beta", "b_m1"));
    writeVpk(path(u8("left4dead2/addons/alpha_dir.vpk")), campaign("Alpha", "a_m1", true));
    // Without a "_dir.vpk" beside it, a "_NNN" name is a package of its own.
    writeVpk(path(u8("left4dead2/addons/survival_001.vpk")), campaign("Lone", "s_m1"));
    write(u8("left4dead2/addons/broken.vpk"), "not a package at all");
    write(u8("left4dead2/addons/readme.txt"), "ignored");
    QDir().mkpath(path(u8("left4dead2/addons/folder.vpk.d")));
    writeVpk(path(u8("left4dead2/addons/workshop/123456789.vpk")), campaign("Shop", "w_m1"));

    const std::vector<AddonScanEntry> entries = scanAddons(dir_.path(), true);
    EXPECT_EQ(names(entries),
        (std::vector<std::string> {"left4dead2/addons/alpha_dir.vpk", "left4dead2/addons/Beta.vpk",
            "left4dead2/addons/broken.vpk", "left4dead2/addons/survival_001.vpk",
            "left4dead2/addons/workshop/123456789.vpk"}));
    const char *titles[] = {"Alpha", "Beta", nullptr, "Lone", "Shop"};
    for (size_t i = 0; i < entries.size(); ++i) {
        const AddonScanEntry &entry = entries[i];
        SCOPED_TRACE(entry.relativeName.toStdString());
        EXPECT_EQ(entry.packageFile, QDir(dir_.path()).filePath(entry.relativeName));
        if (!titles[i]) {
            EXPECT_FALSE(entry.description);
            EXPECT_EQ(
                entry.error, packageErrorText(entry.packageFile, u8("not a VPK package"), true));
            continue;
        }
        ASSERT_TRUE(entry.description) << entry.error.toStdString();
        EXPECT_TRUE(entry.error.isEmpty());
        EXPECT_EQ(entry.description->title, u8(titles[i]));
        ASSERT_EQ(entry.description->missions.size(), 1);
        EXPECT_EQ(entry.description->maps.size(), 1);
        // Header, tree, addoninfo.txt and the mission file: no map bytes.
        EXPECT_GT(entry.bytesRead, 500);
        EXPECT_LT(entry.bytesRead, 4096);
    }
}

TEST_F(AddonScanTest, AFolderLinkedIntoTheOtherCountsOnce)
{
#ifdef Q_OS_UNIX
    writeVpk(path(u8("left4dead2/addons/one.vpk")), campaign("One", "o_m1"));
    ASSERT_TRUE(QFile::link(path(u8("left4dead2/addons")), path(u8("left4dead2/addons/workshop"))));
    EXPECT_EQ(names(scanAddons(dir_.path(), true)),
        std::vector<std::string> {"left4dead2/addons/one.vpk"});
#else
    GTEST_SKIP() << "links need a Unix file system";
#endif
}

TEST_F(AddonScanTest, NoAddonFoldersNoPackages)
{
    EXPECT_TRUE(scanAddons(dir_.path(), true).empty());
    QDir().mkpath(path(u8("left4dead2/addons/workshop")));
    EXPECT_TRUE(scanAddons(dir_.path(), true).empty());
}

// Relative names resolve against the launcher's folder, wherever the player
// started it from; so does the scan, on the calling thread or the pool's.
TEST_F(AddonScanTest, AnEmptyRootIsTheLauncherFolderNotTheWorkingDirectory)
{
    writeVpk(path(u8("left4dead2/addons/here.vpk")), campaign("Here", "h_m1"));
    QTemporaryDir elsewhere;
    const QString previousDir = QDir::currentPath();
    const QString previousBase = baseFolder();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    setBaseFolder(dir_.path());
    const std::vector<AddonScanEntry> entries = scanAddons({}, true);
    QFuture<AddonScan> background = startAddonScan({}, true);
    background.waitForFinished();
    QDir::setCurrent(previousDir);
    setBaseFolder(previousBase);

    for (const std::vector<AddonScanEntry> &scan : {entries, background.result()}) {
        ASSERT_EQ(scan.size(), 1u);
        ASSERT_TRUE(scan.front().description);
        EXPECT_EQ(scan.front().description->title, u8("Here"));
        EXPECT_EQ(scan.front().relativeName, u8("left4dead2/addons/here.vpk"));
    }
}

} // namespace
} // namespace corvane
