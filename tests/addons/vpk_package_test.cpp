/*
 * Tests VpkPackage against packages that buildVpk assembles in memory and writeVpk puts into the
 * fixture's game folder, in both versions and with or without parts. Each test builds a VpkImage
 * from sampleFiles, may damage bytes of its directory or its parts, writes it, then opens it.
 * Opening parses the header and the tree, and readFile later fetches one file's bytes. bytesRead
 * shows how much was taken from disk at each step. Failures come back as text through failureOf
 * and are compared with packageErrorText for the package's path, in the English set up by the
 * fixture.
 */
#include "addons/vpk_package.h"

#include "common/failure.h"
#include "support/game_folder.h"
#include "support/qt_printers.h"
#include "support/speaking.h"
#include "support/vpk_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace corvane {
namespace {

using test::buildVpk;
using test::putU16;
using test::putU32;
using test::VpkFileSpec;
using test::VpkImage;
using test::writeVpk;

// Fills size bytes with seed + i * 7, cut to a char, so contents differ by position and by seed:
// seed 'a' (97) gives 'a', 'h', 'o' and so on.
QByteArray pattern(qsizetype size, char seed)
{
    // No zero fill is needed, because the loop writes every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// Runs the action and returns the text of the Failure it throws; any other exception passes
// through. The "(no failure)" text keeps an EXPECT_EQ readable when nothing was thrown.
QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Failure &failure) {
        return failure.text();
    }
    return QStringLiteral("(no failure)");
}

class VpkPackageTest : public ::testing::Test {
protected:
    // Full path of a file named inside the fixture's game folder.
    QString path(const QString &name) const { return folder_.file(name); }

    // The error text for a package of this folder, in English.
    QString packageError(const QString &name, const QString &what) const
    {
        return packageErrorText(path(name), what);
    }

    // The folder every test writes its packages and parts into; the part tests empty it or add
    // folders to it.
    test::GameFolder folder_;
    // Holds English for the fixture's lifetime, so failure texts match the English wording written
    // in the cases.
    test::Speaking english_ { englishLanguage() };
};

// Files spread over every place a package keeps bytes: after the tree, in
// the tree as preload, in parts, and nowhere (empty files).
std::vector<VpkFileSpec> sampleFiles(bool parts)
{
    // -1 is the part number given when the package is a single file; the third field of each spec
    // is its preload byte count.
    const int part0 = parts ? 0 : -1;
    const int part1 = parts ? 1 : -1;
    // The order here matters: recordOf, kOpenCases and the read cases pick files by index, for
    // example 1 for the docks map, 2 for the town map, 3 for the mission file and 7 for the finale
    // map. The finale map and night.vmt sit entirely in preload, since their preload count equals
    // their size.
    return {
        {QStringLiteral("addoninfo.txt"), QByteArrayLiteral("\"AddonInfo\" { addontitle \"x\" }")},
        {QStringLiteral("maps/ln_m1_docks.bsp"), pattern(3000, 'a'), 0, part0},
        {QStringLiteral("maps/ln_m2_town.bsp"), pattern(2000, 'b'), 16, part1},
        {QStringLiteral("missions/longnight.txt"), QByteArrayLiteral("\"mission\" {}"), 4, part0},
        {QStringLiteral("materials/ln/sky/night.vmt"), pattern(10, 'c'), 10},
        {QStringLiteral("README"), QByteArrayLiteral("no extension, root folder")},
        {QStringLiteral("sound/ln/empty.wav"), QByteArray(), 0, part1},
        {QStringLiteral("maps/ln_m3_finale.bsp"), pattern(500, 'd'), 500},
        // Listed with its mark, so the listed name finds it again.
        {QChar(0xFEFF) + QStringLiteral("marked name.txt"), QByteArrayLiteral("odd")},
    };
}

// One layout to list and read. In the in-parts layouts the name ends in _dir.vpk, which is the
// form whose parts appear as set_000.vpk and set_001.vpk in the errors below.
struct LayoutCase {
    const char *name;
    int version;
    bool parts;
    const char *fileName;
};

const LayoutCase kLayouts[] = {
    {"v1 single file", 1, false, "single.vpk"},
    {"v2 single file", 2, false, "single2.vpk"},
    {"v1 in parts", 1, true, "set_dir.vpk"},
    {"v2 in parts", 2, true, "set2_dir.vpk"},
};

// For each layout, opening must read exactly the header plus the tree. Reading a file must then
// add only its bytes that are not preloaded. For example, the 2000-byte town map with 16 preload
// bytes adds 1984, and the 500-byte finale map with 500 preload bytes adds 0.
TEST_F(VpkPackageTest, ListsAndReadsEveryFileOfEachLayout)
{
    for (const LayoutCase &layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const std::vector<VpkFileSpec> files = sampleFiles(layout.parts);
        const VpkImage image = buildVpk(files, layout.version);
        const QString name = path(QString::fromUtf8(layout.fileName));
        writeVpk(name, image);

        const VpkPackage package(name);
        EXPECT_EQ(package.version(), layout.version);
        // Listing took the header and the tree, not a byte of the files.
        EXPECT_EQ(package.bytesRead(), image.treeOffset + image.treeSize);
        ASSERT_EQ(package.fileCount(), qsizetype(files.size()));

        QStringList listed;
        for (qsizetype i = 0; i < package.fileCount(); ++i)
            listed.append(package.filePath(i));
        for (const VpkFileSpec &file : files) {
            SCOPED_TRACE(file.path.toStdString());
            EXPECT_TRUE(listed.contains(file.path));
            const std::optional<qsizetype> index = package.indexOf(file.path);
            ASSERT_TRUE(index);
            EXPECT_EQ(package.fileSize(*index), file.data.size());
            const qint64 before = package.bytesRead();
            // 1 << 20 is 1048576 bytes, far above every sample file, so the limit never trips
            // here.
            EXPECT_EQ(package.readFile(*index, 1 << 20), file.data);
            EXPECT_EQ(package.bytesRead() - before,
                file.data.size() - qMin<qsizetype>(file.preloadBytes, file.data.size()));
        }
    }
}

TEST_F(VpkPackageTest, NamesAndLookups)
{
    writeVpk(path(QStringLiteral("a.vpk")), buildVpk(sampleFiles(false)));
    const VpkPackage package(path(QStringLiteral("a.vpk")));

    // Lookup ignores case; filePath still returns the name as listed.
    const std::optional<qsizetype> readme = package.indexOf(u"readme");
    ASSERT_TRUE(readme);
    EXPECT_EQ(package.folderOf(*readme), QString());
    EXPECT_EQ(package.extensionOf(*readme), QString());
    EXPECT_EQ(package.filePath(*readme), QStringLiteral("README"));

    // Backslashes and forward slashes, in any case, match the same entry.
    const std::optional<qsizetype> sky = package.indexOf(u"MATERIALS\\ln\\Sky/NIGHT.VMT");
    ASSERT_TRUE(sky);
    EXPECT_EQ(package.folderOf(*sky), QStringLiteral("materials/ln/sky"));
    EXPECT_EQ(package.baseNameOf(*sky), QStringLiteral("night"));
    EXPECT_EQ(package.extensionOf(*sky), QStringLiteral("vmt"));

    // Only the full path with its extension matches; a missing extension, a missing folder or an
    // extra suffix finds nothing.
    EXPECT_FALSE(package.indexOf(u"maps/ln_m1_docks"));
    EXPECT_FALSE(package.indexOf(u"ln_m1_docks.bsp"));
    EXPECT_FALSE(package.indexOf(u"maps/ln_m1_docks.bsp.bak"));

    QStringList maps;
    // The folder name matches in any case, and only files directly in that folder are returned.
    for (const qsizetype index : package.filesIn(u"MAPS", u"bsp"))
        maps.append(package.baseNameOf(index));
    EXPECT_EQ(maps,
        QStringList({QStringLiteral("ln_m1_docks"), QStringLiteral("ln_m2_town"),
            QStringLiteral("ln_m3_finale")}));
    EXPECT_TRUE(package.filesIn(u"materials", u"vmt").empty()); // not below the folder
    // An empty folder means the root. README has no extension, so only the two .txt files count.
    EXPECT_EQ(package.filesIn(u"", u"txt").size(), 2u); // addoninfo.txt and the marked one
}

// Even with a 4 MiB file in the package, opening stays under 1024 bytes read, so no file bytes are
// touched at open.
TEST_F(VpkPackageTest, ListingALargePackageReadsOnlyItsTree)
{
    std::vector<VpkFileSpec> files = sampleFiles(false);
    files.push_back({QStringLiteral("maps/big.bsp"), QByteArray(4 << 20, 'x')});
    const VpkImage image = buildVpk(files);
    writeVpk(path(QStringLiteral("big.vpk")), image);
    const VpkPackage package(path(QStringLiteral("big.vpk")));
    EXPECT_EQ(package.fileCount(), qsizetype(files.size()));
    EXPECT_LT(package.bytesRead(), 1024);
}

// A sound package damaged in one way; the text is what follows the
// package's name in the error.
struct HostileCase {
    const char *name;
    std::function<void(VpkImage &)> damage;
    const char *expected;
    // The name also chooses the build. "bad2.vpk" makes a version 2 package. "bad_dir.vpk" stays
    // version 1, but its _dir name lets the package have parts.
    const char *fileName = "bad.vpk";
};

// Byte position, within image.dir, of the directory record of the given sampleFiles entry; the
// test::kRecord constants are offsets inside that record.
qsizetype recordOf(const VpkImage &image, int file)
{
    return image.records.at(size_t(file));
}

// sampleFiles: 0 addoninfo.txt (after the tree), 1 maps/ln_m1_docks.bsp
// (after the tree or in part 0), 2 the town map with 16 preload bytes.
const HostileCase kOpenCases[] = {
    {"empty file", [](VpkImage &image) { image.dir.clear(); }, "not a VPK package"},
    {"shorter than a header", [](VpkImage &image) { image.dir.truncate(11); }, "not a VPK package"},
    {"bad signature", [](VpkImage &image) { putU32(image.dir, 0, 0x55AA1235); },
        "not a VPK package"},
    {"unknown version", [](VpkImage &image) { putU32(image.dir, 4, 3); }, "unknown VPK version 3"},
    {"version 2 header cut short",
        [](VpkImage &image) {
            putU32(image.dir, 4, 2);
            // The version 2 header is longer than 20 bytes, so cutting it here leaves it
            // incomplete.
            image.dir.truncate(20);
        },
        "the header is cut short"},
    {"tree size past the end of the file",
        [](VpkImage &image) { putU32(image.dir, 8, quint32(image.dir.size())); },
        "the directory runs past the end of the file"},
    {"tree size over the cap", [](VpkImage &image) { putU32(image.dir, 8, 0xFFFFFFF0u); },
        "the directory is larger than 67108864 bytes"},
    {"version 2 sections past the end", [](VpkImage &image) { putU32(image.dir, 12, 0x7FFFFFFFu); },
        "its sections run past the end of the file", "bad2.vpk"},
    {"name not terminated within the tree",
        [](VpkImage &image) { putU32(image.dir, 8, 2); }, // inside the first extension
        "a name in the directory is not terminated"},
    {"tree ends inside an entry",
        [](VpkImage &image) {
            // The record's position minus treeOffset is its place within the tree; adding 10 ends
            // the tree 10 bytes into addoninfo.txt's record.
            putU32(image.dir, 8, quint32(recordOf(image, 0) - image.treeOffset + 10));
        },
        "the directory ends inside the entry of addoninfo.txt"},
    {"entry without its end mark",
        [](VpkImage &image) {
            putU16(image.dir, recordOf(image, 0) + test::kRecordTerminator, 0xFFFE);
        },
        "the entry of addoninfo.txt is damaged"},
    {"preload larger than the tree",
        [](VpkImage &image) {
            putU16(image.dir, recordOf(image, 0) + test::kRecordPreload, 0xFFFF);
        },
        "the preload bytes of addoninfo.txt run past the directory"},
    {"offset past the end of the file",
        [](VpkImage &image) {
            putU32(image.dir, recordOf(image, 1) + test::kRecordOffset, 0xFFFFFF00u);
        },
        "maps/ln_m1_docks.bsp lies outside the file"},
    {"length past the end of the file",
        [](VpkImage &image) {
            putU32(image.dir, recordOf(image, 1) + test::kRecordLength, 0xFFFFFFFFu);
        },
        "maps/ln_m1_docks.bsp lies outside the file"},
    {"offset and length that wrap around in 32 bits",
        [](VpkImage &image) {
            // 0x80000000 + 0x80000000 is 0x100000000, which wraps to 0 in 32 bits. The expected
            // failure shows the sum is checked without that wrap.
            putU32(image.dir, recordOf(image, 1) + test::kRecordOffset, 0x80000000u);
            putU32(image.dir, recordOf(image, 1) + test::kRecordLength, 0x80000000u);
        },
        "maps/ln_m1_docks.bsp lies outside the file"},
    {"version 2 file beyond its data section", [](VpkImage &image) { putU32(image.dir, 12, 10); },
        "addoninfo.txt lies outside the file", "bad2.vpk"},
    {"single file naming a part",
        [](VpkImage &image) { putU16(image.dir, recordOf(image, 1) + test::kRecordArchive, 3); },
        "maps/ln_m1_docks.bsp refers to part 3, which the package cannot have"},
    {"part number beyond three digits",
        [](VpkImage &image) { putU16(image.dir, recordOf(image, 1) + test::kRecordArchive, 1000); },
        "maps/ln_m1_docks.bsp refers to part 1000, which the package cannot have", "bad_dir.vpk"},
};

// Each case starts from an undamaged package, so each failure comes from its own damage alone. The
// whole text after the package name is compared, not just a prefix.
TEST_F(VpkPackageTest, HostilePackagesFailWhenOpened)
{
    for (const HostileCase &c : kOpenCases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.fileName);
        VpkImage image = buildVpk(sampleFiles(false), name == u"bad2.vpk" ? 2 : 1);
        c.damage(image);
        writeVpk(path(name), image);
        // The failure must come from the constructor itself; the temporary package is never read.
        EXPECT_EQ(failureOf([&] { VpkPackage(path(name)); }),
            packageError(name, QString::fromUtf8(c.expected)));
    }
}

// Listed bytes read back: the tree's own lengths bound the entry count.
TEST_F(VpkPackageTest, EntryCountIsCapped)
{
    // A hand-built version 1 tree. It starts with extension "x" and folder "d", then has kMaxFiles
    // + 1 entries named "f", each with 16 zero bytes and a 0xFFFF end mark. Three zero bytes close
    // the name, folder and extension lists.
    QByteArray tree("x\0d\0", 4);
    const QByteArray entry
        = QByteArray("f\0", 2) + QByteArray(16, '\0') + QByteArray("\xFF\xFF", 2);
    // Each entry is 2 + 16 + 2 = 20 bytes. With 1048577 entries the tree is about 21 MB, under the
    // 64 MiB cap, so only the entry cap can stop it.
    tree.reserve(tree.size() + (VpkPackage::kMaxFiles + 1) * entry.size() + 3);
    for (qsizetype i = 0; i <= VpkPackage::kMaxFiles; ++i)
        tree += entry;
    tree += QByteArray(3, '\0');
    // Empty files after the tree: archive 0x7FFF, no bytes.
    for (qsizetype at = 4 + 2 + 6; at < tree.size() - 3; at += entry.size())
        putU16(tree, at, 0x7FFF);
    // A 12-byte version 1 header: signature, version and tree size.
    QByteArray bytes(12, '\0');
    putU32(bytes, 0, 0x55AA1234);
    putU32(bytes, 4, 1);
    putU32(bytes, 8, quint32(tree.size()));
    QFile file(path(QStringLiteral("many.vpk")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes + tree);
    file.close();
    EXPECT_EQ(failureOf([&] { VpkPackage(path(QStringLiteral("many.vpk"))); }),
        packageError(QStringLiteral("many.vpk"), QStringLiteral("more than 1048576 files")));
}

// A folder, a FIFO or a self-referring link must fail before any read. Only the prefix of "cannot
// be opened" is compared, because the system's reason follows it.
TEST_F(VpkPackageTest, WhatIsNotAPackageFileFailsWithoutBeingRead)
{
    folder_.makeDir(QStringLiteral("folder.vpk"));
    EXPECT_EQ(failureOf([&] { VpkPackage(path(QStringLiteral("folder.vpk"))); }),
        packageError(QStringLiteral("folder.vpk"), QStringLiteral("not a file")));

    const QString missing = failureOf([&] { VpkPackage(path(QStringLiteral("none.vpk"))); });
    EXPECT_TRUE(missing.startsWith(
        packageError(QStringLiteral("none.vpk"), QStringLiteral("cannot be opened: "))))
        << missing.toStdString();
#ifdef Q_OS_UNIX
    // A pipe would block the reader for good; a link to itself never resolves.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.vpk"))).constData(), 0600), 0);
    EXPECT_EQ(failureOf([&] { VpkPackage(path(QStringLiteral("pipe.vpk"))); }),
        packageError(QStringLiteral("pipe.vpk"), QStringLiteral("not a file")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop.vpk")), path(QStringLiteral("loop.vpk"))));
    const QString loop = failureOf([&] { VpkPackage(path(QStringLiteral("loop.vpk"))); });
    EXPECT_TRUE(loop.startsWith(
        packageError(QStringLiteral("loop.vpk"), QStringLiteral("cannot be opened: "))))
        << loop.toStdString();
#endif
}

// Opened fine, damaged where a file's bytes are: the read names the file.
TEST_F(VpkPackageTest, ReadsThatWouldLeaveThePackageFail)
{
    // file indexes sampleFiles(true); maxBytes is the limit passed to readFile.
    const struct {
        const char *name;
        std::function<void(VpkImage &)> damage;
        int file;
        qint64 maxBytes;
        const char *expected;
    } cases[] = {
        {"part missing", [](VpkImage &image) { image.parts.erase(0); }, 1, 1 << 20,
            "part set_000.vpk cannot be opened: "},
        {"part shorter than the entry says", [](VpkImage &image) { image.parts[1].truncate(10); },
            2, 1 << 20, "maps/ln_m2_town.bsp lies outside part set_001.vpk"},
        {"offset past the part's end",
            [](VpkImage &image) {
                putU32(image.dir, image.records[3] + test::kRecordOffset, 0x7FFFFFF0u);
            },
            3, 1 << 20, "missions/longnight.txt lies outside part set_000.vpk"},
        {"file over the reader's limit", [](VpkImage &) {}, 1, 2999,
            "maps/ln_m1_docks.bsp is larger than 2999 bytes"},
        {"preload alone over the limit", [](VpkImage &) {}, 7, 499,
            "maps/ln_m3_finale.bsp is larger than 499 bytes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case wrote, so a part erased by one case is not left over from the
        // one before.
        for (const QString &name : test::entriesOf(folder_.path()))
            folder_.remove(name);
        // Opening works in every case here; only the later read meets the damage.
        VpkImage image = buildVpk(sampleFiles(true));
        c.damage(image);
        writeVpk(path(QStringLiteral("set_dir.vpk")), image);
        const VpkPackage package(path(QStringLiteral("set_dir.vpk")));
        // The paths from a fresh sampleFiles(true) are the ones the package lists, so the lookup
        // is expected to succeed.
        const qsizetype index = *package.indexOf(sampleFiles(true)[size_t(c.file)].path);
        const QString text = failureOf([&] { package.readFile(index, c.maxBytes); });
        EXPECT_TRUE(text.startsWith(
            packageError(QStringLiteral("set_dir.vpk"), QString::fromUtf8(c.expected))))
            << text.toStdString();
    }
}

TEST_F(VpkPackageTest, PartThatIsAFolderFails)
{
    VpkImage image = buildVpk(sampleFiles(true));
    // With part 0 erased, a folder can take its name before the package is opened.
    image.parts.erase(0);
    writeVpk(path(QStringLiteral("set_dir.vpk")), image);
    folder_.makeDir(QStringLiteral("set_000.vpk"));
    const VpkPackage package(path(QStringLiteral("set_dir.vpk")));
    EXPECT_EQ(
        failureOf([&] { package.readFile(*package.indexOf(u"maps/ln_m1_docks.bsp"), 1 << 20); }),
        packageError(
            QStringLiteral("set_dir.vpk"), QStringLiteral("part set_000.vpk is not a file")));
}

TEST_F(VpkPackageTest, ErrorsInRussianNameThePackage)
{
    VpkImage image = buildVpk(sampleFiles(false));
    // Version 7 is unknown, so opening fails at the header with a message in the current language.
    putU32(image.dir, 4, 7);
    writeVpk(path(QStringLiteral("bad.vpk")), image);
    const test::Speaking russian(russianLanguage());
    EXPECT_EQ(failureOf([&] { VpkPackage(path(QStringLiteral("bad.vpk"))); }),
        QStringLiteral("Пакет \"%1\": неизвестная версия VPK 7")
            .arg(QDir::toNativeSeparators(path(QStringLiteral("bad.vpk")))));
}

} // namespace
} // namespace corvane
