// List files past kMaxListFileBytes are refused when read, and never written
// over from a list that came from somewhere else.

#include "fault_fixture.h"

#include "common/failure.h"
#include "common/list_file.h"
#include "maps/add_map_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

using namespace corvane;
using namespace corvane::test;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

QString tooLargeText(const GameFolder &folder, const QString &name)
{
    return QStringLiteral("Cannot open file \"%1\". File is too large.")
        .arg(shownPath(folder, name));
}

// Without a NUL anywhere, so that the reading cannot stop early on its own.
void writeShortLines(const QString &path, qint64 size)
{
    QByteArray chunk;
    for (int i = 0; chunk.size() < 4 * kMiB; ++i)
        chunk += "Huge map " + QByteArray::number(i) + "\r\n";
    chunk.truncate(4 * kMiB);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (qint64 written = 0; written < size; written += chunk.size())
        ASSERT_EQ(file.write(chunk.first(qMin<qint64>(chunk.size(), size - written))),
            qMin<qint64>(chunk.size(), size - written));
}

// A sparse file: reads as zeros and costs no room.
void writeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}

class LargeFileTest : public LauncherFaultTest {
protected:
    ~LargeFileTest() override
    {
        for (const QString &name : { QStringLiteral("launcher_config/map_vs_eng.txt"), kServers,
                 kServers + QStringLiteral(".bak") })
            folder.remove(name);
    }

    const QString kServers = QStringLiteral("launcher_config/server.txt");
};

} // namespace

TEST(ListFileSizeLimit, ReadsAFileOfTheLimitAndRefusesOneByteMore)
{
    GameFolder folder;
    const QString name = QStringLiteral("list.txt");
    writeSparse(folder.file(name), kMaxListFileBytes);
    EXPECT_NO_THROW(readListFile(name));
    writeSparse(folder.file(name), kMaxListFileBytes + 1);
    try {
        readListText(name);
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.text(),
            QStringLiteral("Cannot open file \"%1\". File is too large")
                .arg(shownPath(folder, name)));
    }
}

TEST_F(LargeFileTest, A200MegabyteMapListIsRefusedAndNotWrittenOverByTheDialog)
{
    const QString huge = QStringLiteral("launcher_config/map_vs_eng.txt");
    writeShortLines(folder.file(huge), 200 * kMiB);
    start();
    ASSERT_TRUE(errorTexts().isEmpty());

    pickMode(child<QComboBox>(form, "ComboBox5"), GameModeId::Versus);
    EXPECT_EQ(errorTexts(), QStringList({ tooLargeText(folder, huge) }));
    const QComboBox *maps = child<QComboBox>(form, "ComboBox2");
    EXPECT_EQ(maps->count(), 2);
    EXPECT_EQ(maps->itemText(0), QStringLiteral("Map coop 1"));

    // The dialog's Versus lists could not be read, so its Add must not write
    // the Campaign names it still holds into the Versus files.
    TForm2 &dialog = launcher->addMapDialog();
    pickMode(dialog.ComboBox1, GameModeId::Versus);
    fillAddMapDialog(QStringLiteral("new_map"), QStringLiteral("New map"));
    Q_EMIT dialog.Button1->clicked();
    EXPECT_EQ(errorTexts().size(), 3) << errorTexts().join(u'\n').toStdString();
    EXPECT_EQ(errorTexts().back(), tooLargeText(folder, huge));
    EXPECT_EQ(QFileInfo(folder.file(huge)).size(), 200 * kMiB);
    EXPECT_EQ(folder.read(QStringLiteral("launcher_config/map_vs_ori.txt")),
        QByteArray("vs_map1\r\nvs_map2\r\n"));
    EXPECT_FALSE(folder.exists(huge + QStringLiteral(".bak")));
}

// The list never loaded, so neither closing nor Clear writes over the file:
// it holds servers the player has never seen.
TEST_F(LargeFileTest, AServerListTooLargeToLoadIsKeptAtCloseAndByClear)
{
    writeSparse(folder.file(kServers), kMaxListFileBytes + 1);
    start();
    EXPECT_EQ(errorTexts(), QStringList({ tooLargeText(folder, kServers) }));
    EXPECT_EQ(form->servers().count(), 0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(QFileInfo(folder.file(kServers)).size(), kMaxListFileBytes + 1);

    launcher.reset();
    desktop.messages.clear();
    start();
    openTab(form, "TabSheet2");
    Q_EMIT child<QPushButton>(form, "Button3")->clicked();
    EXPECT_EQ(errorTexts().size(), 1);
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Warning);
    EXPECT_EQ(QFileInfo(folder.file(kServers)).size(), kMaxListFileBytes + 1);
    EXPECT_FALSE(folder.exists(kServers + QStringLiteral(".bak")));
}
