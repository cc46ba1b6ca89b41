// Every write path on a launcher_config/ that has run out of room: each one is
// refused with an error box, and every file stays as it was byte for byte.

#include "fault_fixture.h"

#include "common/failure.h"
#include "common/list_file.h"
#include "maps/add_map_dialog.h"
#include "support/http_test_server.h"
#include "support/wait.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStorageInfo>

using namespace corvane;
using namespace corvane::test;

namespace {

constexpr qint64 kPage = 4096;

class FullDiskTest : public LauncherFaultTest {
protected:
    void SetUp() override
    {
        const Snapshot files = snapshot(configFolder());
        mount_ = std::make_unique<TmpfsMount>(
            configFolder(), QStringLiteral("size=512k,nr_inodes=128"));
        if (!mount_->mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        for (const auto &[name, bytes] : files)
            folder.write(QStringLiteral("launcher_config/") + name, bytes);
    }
    void TearDown() override { mount_.reset(); }

    // The launcher's files, without the ones that take up the room.
    Snapshot configFiles() const
    {
        Snapshot files = snapshot(configFolder());
        std::erase_if(files, [](const auto &file) {
            return file.first == u"filler.bin" || file.first.startsWith(u"inode");
        });
        return files;
    }

    qint64 freeBytes() const
    {
        const QStorageInfo volume(configFolder());
        return volume.isValid() ? volume.bytesAvailable() : -1;
    }

    // Takes all the room but the given number of whole pages' worth of bytes.
    void fillBlocks(qint64 leaveFree)
    {
        QFile filler(folder.file(QStringLiteral("launcher_config/filler.bin")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(kPage, 'f');
        while (filler.write(page) == page.size()) { }
        ASSERT_TRUE(filler.resize(filler.size() - filler.size() % kPage - leaveFree));
        filler.close();
        ASSERT_EQ(freeBytes(), leaveFree);
    }
    void freeBlocks() { folder.remove(QStringLiteral("launcher_config/filler.bin")); }

    // Takes every inode, so that not even an empty file can be made.
    void fillInodes()
    {
        for (int i = 0;; ++i) {
            QFile file(folder.file(QStringLiteral("launcher_config/inode%1").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                break;
            ASSERT_LT(i, 1000) << "the inode limit did not take";
        }
    }

    // The one error box names the file and the missing room.
    void expectNoRoomError(const QString &name)
    {
        ASSERT_EQ(errorTexts().size(), 1) << errorTexts().join(u'\n').toStdString();
        const QString text = errorTexts().front();
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(shownPath(folder, name))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("No space left on device"))) << text.toStdString();
    }

    std::unique_ptr<TmpfsMount> mount_;
};

const QString kServers = QStringLiteral("launcher_config/server.txt");

} // namespace

TEST_F(FullDiskTest, CloseKeepsTheWindowOpenAndEveryFileAsItWas)
{
    start();
    form->show();
    fillBlocks(0);
    const Snapshot before = configFiles();

    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(errorTexts(),
        QStringList({ QStringLiteral("Unable to write to launcher_config\\config.ini.") }));
    EXPECT_EQ(configFiles(), before);

    // With room again the same close goes through.
    freeBlocks();
    EXPECT_TRUE(form->close());
    EXPECT_EQ(folder.read(kServers), before.at(QStringLiteral("server.txt")));
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/config.ini")),
        before.at(QStringLiteral("config.ini")));
}

TEST_F(FullDiskTest, CloseWithRoomForTheSettingsButNotTheServerList)
{
    QByteArray servers;
    for (int i = 0; i < 1000; ++i)
        servers += "Server number " + QByteArray::number(i) + "=10.0." + QByteArray::number(i / 256)
            + '.' + QByteArray::number(i % 256) + ":27015\r\n";
    ASSERT_GT(servers.size(), 8 * kPage);
    folder.write(kServers, servers);
    start();
    form->show();
    fillBlocks(4 * kPage);
    const Snapshot before = configFiles();

    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    expectNoRoomError(kServers);
    EXPECT_EQ(configFiles(), before);
}

TEST_F(FullDiskTest, AddMapWritesNeitherFileAndAddsOnceWhenThereIsRoomAgain)
{
    start();
    fillAddMapDialog(QStringLiteral("new_map"), QStringLiteral("New map"));
    TForm2 &dialog = launcher->addMapDialog();
    const QString internalBefore = dialog.Memo1.text();
    const QString displayBefore = dialog.Memo2.text();
    fillBlocks(0);
    const Snapshot before = configFiles();

    Q_EMIT dialog.Button1->clicked();
    expectNoRoomError(QStringLiteral("launcher_config/map_coop_ori.txt"));
    EXPECT_EQ(configFiles(), before);
    EXPECT_EQ(dialog.Memo1.text(), internalBefore);
    EXPECT_EQ(dialog.Memo2.text(), displayBefore);

    freeBlocks();
    Q_EMIT dialog.Button1->clicked();
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/map_coop_ori.txt")),
        QByteArray("coop_map1\r\ncoop_map2\r\nnew_map\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/map_coop_eng.txt")),
        QByteArray("Map coop 1\r\nMap coop 2\r\nNew map\r\n"));
}

// An empty list needs no room, only a new directory entry; a list the
// launcher could not read whole needs room for its backup first.
TEST_F(FullDiskTest, ClearNeedsAnInodeAndRoomForABackupOnly)
{
    struct Case {
        const char *what;
        QByteArray servers;
        bool inodesFull;
        const char *refusedFile; // nullptr: the clear goes through
    };
    const Case cases[] = {
        { "no room left", "Alpha=127.0.0.11\r\n", false, nullptr },
        { "no inode left", "Alpha=127.0.0.11\r\n", true, "launcher_config/server.txt" },
        { "no room for the backup", QByteArray("Alpha=127.0.0.11\r\n\0Hidden=127.0.0.12\r\n", 38),
            false, "launcher_config/server.txt.bak" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder.remove(QStringLiteral("launcher_config/filler.bin"));
        for (int i = 0; folder.exists(QStringLiteral("launcher_config/inode%1").arg(i)); ++i)
            folder.remove(QStringLiteral("launcher_config/inode%1").arg(i));
        folder.write(kServers, c.servers);
        desktop.messages.clear();
        launcher.reset();
        start();
        if (c.inodesFull)
            fillInodes();
        else
            fillBlocks(0);
        const Snapshot before = configFiles();

        openTab(form, "TabSheet2");
        Q_EMIT child<QPushButton>(form, "Button3")->clicked();
        if (c.refusedFile) {
            expectNoRoomError(QString::fromLatin1(c.refusedFile));
            EXPECT_EQ(configFiles(), before);
        } else {
            EXPECT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();
            EXPECT_TRUE(folder.read(kServers).isEmpty());
        }
    }
}

TEST_F(FullDiskTest, ADownloadLargerThanTheRoomLeavesTheOldListAndTheWindowAsTheyWere)
{
    HttpTestServer server;
    folder.write(QStringLiteral("launcher_config/config.ini"),
        QStringLiteral("[config]\r\nupdate_url=%1\r\n").arg(server.baseUrl().toString()).toUtf8());
    QByteArray list;
    for (int i = 0; list.size() < 16 * kPage; ++i)
        list += "Downloaded " + QByteArray::number(i) + "=About it\r\n";
    server.setAnswer("/mutations_eng.txt", HttpAnswer::ok(list));
    for (const char *path : { "/mut_index.txt", "/version.txt", "/mut_index_mod.txt", "/mutations_mod.txt" })
        server.setAnswer(path, HttpAnswer::ok("served\r\n"));
    start();
    const QComboBox *shown = child<QComboBox>(form, "ComboBox1");
    const QStringList mutations = { shown->itemText(0), shown->itemText(1) };
    fillBlocks(4 * kPage);
    const Snapshot before = configFiles();

    form->Label16Click();
    ASSERT_TRUE(waitUntil([this] { return !form->runningUpdate(); }, 10000));
    expectNoRoomError(QStringLiteral("launcher_config/mutations_eng.txt"));
    EXPECT_EQ(configFiles(), before);
    EXPECT_EQ(shown->count(), 2);
    EXPECT_EQ(QStringList({ shown->itemText(0), shown->itemText(1) }), mutations);
    EXPECT_EQ(server.requests().size(), 5);
}

// A folder that takes no new file makes a save go in place; when the new
// bytes then find no room, the old ones go back and the file stays whole.
TEST_F(FullDiskTest, AnInPlaceSaveWithoutRoomPutsTheOldBytesBack)
{
    start();
    form->show();
    fillBlocks(0);
    const QByteArray old = folder.read(kServers);
    ASSERT_LT(old.size(), kPage);
    ImmutableFlag immutable(configFolder());
    if (!immutable.set())
        GTEST_SKIP() << "cannot make a folder immutable here (chattr, needs root)";

    QStringList entries;
    for (int i = 0; i < 400; ++i)
        entries.append(QStringLiteral("Server %1=10.0.%2.%3:27015").arg(i).arg(i / 256).arg(i % 256));
    try {
        writeListFile(kServers, entries);
        ADD_FAILURE() << "the save found room it should not have";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.text().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(shownPath(folder, kServers))))
            << failure.text().toStdString();
        EXPECT_TRUE(failure.text().contains(QStringLiteral("No space left on device")))
            << failure.text().toStdString();
    }
    EXPECT_EQ(folder.read(kServers), old);

    // A save that fits in the file's own room goes through in place.
    writeListFile(kServers, { QStringLiteral("Gamma=127.0.0.13") });
    EXPECT_EQ(folder.read(kServers), QByteArray("Gamma=127.0.0.13\r\n"));
}
