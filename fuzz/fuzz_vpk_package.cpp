// Addon packages are downloaded from anyone. Whatever a package's directory
// claims, opening it and reading its files must stay within its files and
// either give exactly the bytes listed or the reader's own error naming it.
//
// Input: the "_dir.vpk" bytes, then the bytes of its part 000, then the part's
// size as 4 little-endian bytes; without a size that fits, all of the input
// is the "_dir.vpk" and there is no part.

#include "addons/addon_campaign.h"
#include "addons/vpk_package.h"
#include "common/failure.h"
#include "fuzz_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

using corvane::Failure;
using corvane::VpkPackage;

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

void writeFile(const QString &name, QByteArrayView bytes)
{
    // A new file each time: truncating one that holds data makes the file
    // system flush it on close, which would take most of the run.
    QFile::remove(name);
    QFile file(name);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly), name);
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size(), name);
}

// A name piece that a path splits back into unchanged: ASCII, and no
// separator that the path puts between pieces.
bool plain(const QString &piece, bool folder)
{
    for (const QChar c : piece) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E || c == u'\\'
            || (!folder && (c == u'.' || c == u'/')))
            return false;
    }
    return true;
}

void checkFailure(const Failure &failure, const QString &package)
{
    const QString prefix = corvane::packageErrorText(package, {});
    FUZZ_CHECK(failure.text().startsWith(prefix), failure.text());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArrayView input(data, qsizetype(size));
    QByteArrayView part;
    bool hasPart = false;
    if (input.size() >= 4) {
        const quint32 partSize = qFromLittleEndian<quint32>(input.data() + input.size() - 4);
        if (partSize <= quint32(input.size() - 4)) {
            hasPart = true;
            part = input.sliced(input.size() - 4 - partSize, partSize);
            input = input.first(input.size() - 4 - partSize);
        }
    }
    const QString dirName = folder().filePath(QStringLiteral("f_dir.vpk"));
    const QString partName = folder().filePath(QStringLiteral("f_000.vpk"));
    writeFile(dirName, input);
    if (hasPart)
        writeFile(partName, part);
    else
        QFile::remove(partName);

    try {
        const VpkPackage package(dirName);
        const qint64 listing = package.bytesRead();
        FUZZ_CHECK(listing <= input.size(), QString::number(listing));
        FUZZ_CHECK(
            package.fileCount() <= VpkPackage::kMaxFiles, QString::number(package.fileCount()));

        for (qsizetype i = 0; i < qMin<qsizetype>(package.fileCount(), 64); ++i) {
            const QString path = package.filePath(i);
            if (plain(package.baseNameOf(i), false) && plain(package.extensionOf(i), false)
                && plain(package.folderOf(i), true)) {
                const std::optional<qsizetype> found = package.indexOf(path);
                FUZZ_CHECK(found && *found <= i, path);
                FUZZ_CHECK(package.filePath(*found).compare(path, Qt::CaseInsensitive) == 0, path);
            }
            const qint64 before = package.bytesRead();
            try {
                const QByteArray bytes = package.readFile(i, 1 << 16);
                FUZZ_CHECK(bytes.size() == package.fileSize(i), path);
            } catch (const Failure &failure) {
                checkFailure(failure, dirName);
            }
            FUZZ_CHECK(package.bytesRead() - before <= package.fileSize(i), path);
        }

        try {
            const corvane::AddonDescription addon = corvane::describeAddon(package);
            FUZZ_CHECK(addon.missions.size() <= corvane::kMaxMissionFiles, dirName);
        } catch (const Failure &failure) {
            checkFailure(failure, dirName);
        }
    } catch (const Failure &failure) {
        checkFailure(failure, dirName);
    }
    return 0;
}
