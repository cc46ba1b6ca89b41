// A save killed at any moment leaves the file as it was before or as it was
// meant to be, never a mix or a stub. A child process saves in a loop and is
// killed (SIGKILL) at moments that vary from round to round.

#include "writer/write_contents.h"

#include "support/game_folder.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace corvane::test;
using namespace corvane::test::writes;

namespace {

constexpr int kRounds = 30;

// Reads the child's reports until `count` lines begin with `mark`; false when
// the child stops, fails or goes quiet first.
bool waitForReports(QProcess &child, const QByteArray &mark, int count)
{
    int seen = 0;
    while (seen < count) {
        if (!child.canReadLine() && !child.waitForReadyRead(30000))
            return false;
        while (seen < count && child.canReadLine()) {
            const QByteArray line = child.readLine();
            if (line.startsWith("failed")) {
                ADD_FAILURE() << "the child failed: " << line.toStdString();
                return false;
            }
            if (line.startsWith(mark + ' '))
                ++seen;
        }
    }
    return true;
}

QStringList otherEntries(const QString &folder, const QString &keep)
{
    QStringList names = entriesOf(folder);
    names.removeAll(keep);
    return names;
}

class InterruptedWrite : public ::testing::TestWithParam<Kind> { };

} // namespace

TEST_P(InterruptedWrite, LeavesTheOldOrTheNewFileWhole)
{
    const Kind kind = GetParam();
    const QByteArray versions[] = { bytesOf(kind, 0), bytesOf(kind, 1) };
    ASSERT_NE(versions[0].size(), versions[1].size());
    GameFolder folder;
    folder.write(fileOf(kind), versions[0]);
    const QString configFolder = folder.file(QStringLiteral("launcher_config"));
    const QString fileName = QDir(configFolder).relativeFilePath(folder.file(fileOf(kind)));

    int endedOnVersion[2] = { 0, 0 };
    qsizetype mostLeftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(CORVANE_FAULT_WRITER), { kindName(kind), folder.path() });
        ASSERT_TRUE(child.waitForStarted());
        // Killed just after a save began or just after one ended, after the
        // first, second or third: the kill lands at a different point of the
        // following write each time.
        const QByteArray mark
            = round % 2 == 0 ? QByteArrayLiteral("saving") : QByteArrayLiteral("saved");
        ASSERT_TRUE(waitForReports(child, mark, 1 + round % 3));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended by itself";

        const QByteArray bytes = folder.read(fileOf(kind));
        const int version = bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
        ASSERT_NE(version, -1) << "the file is neither version: " << bytes.size() << " bytes";
        ++endedOnVersion[version];

        // A killed write may leave its own temporary file, but never more.
        const QStringList leftovers = otherEntries(configFolder, fileName);
        mostLeftovers = std::max(mostLeftovers, leftovers.size());
        ASSERT_LE(leftovers.size(), round + 1) << leftovers.join(u' ').toStdString();
    }
    RecordProperty("ended_on_old", endedOnVersion[0]);
    RecordProperty("ended_on_new", endedOnVersion[1]);
    RecordProperty("leftover_files", int(mostLeftovers));
}

INSTANTIATE_TEST_SUITE_P(Kinds, InterruptedWrite,
    ::testing::Values(Kind::ServerList, Kind::Settings, Kind::Download),
    [](const auto &info) { return kindName(info.param).toStdString(); });
