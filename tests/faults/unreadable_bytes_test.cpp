// Files the launcher cannot read whole (a NUL ends the text, bytes invalid in
// their encoding): it starts anyway, and a save never writes back less than
// it read, because the original bytes are kept beside the file first.

#include "fault_fixture.h"

#include "common/text_encoding.h"
#include "common/failure.h"
#include "common/list_file.h"
#include "common/safe_write.h"
#include "maps/add_map_dialog.h"
#include "support/named_cases.h"
#include "support/test_text.h"

#include <QComboBox>
#include <QLineEdit>

#include <random>

using namespace corvane;
using namespace corvane::test;

namespace {

using corvane::test::PrintTo;

// The literal's bytes, NULs included.
template <qsizetype N> QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// ---------------------------------------------------------------------------
// Which bytes read back whole

struct ReadBackCase {
    const char *name;
    QByteArray bytes;
    bool whole;
    // UTF-8 as Linux's usual locale has it; a Windows code page reads nearly
    // any bytes whole.
    const char *codePage = "UTF-8";
};

class ReadsBackWhole : public ::testing::TestWithParam<ReadBackCase> {
protected:
    void SetUp() override { setSystemCodePageOverride(GetParam().codePage); }
    void TearDown() override { setSystemCodePageOverride({}); }
};

TEST_P(ReadsBackWhole, OnlyWhenNothingIsCutOrReplaced)
{
    EXPECT_EQ(readsBackWhole(GetParam().bytes), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadsBackWhole,
    ::testing::Values(ReadBackCase { "Empty", "", true },
        ReadBackCase { "CrLfLines", "a=1\r\nb=2\r\n", true },
        ReadBackCase { "LoneBreaksAndNoFinalBreak", "a\nb\rc", true },
        ReadBackCase { "Utf8Text", "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0\r\n", true },
        ReadBackCase { "Utf8Marked", "\xEF\xBB\xBF\xE6\x97\xA5\r\n", true },
        ReadBackCase { "Utf16LeMarked", "\xFF\xFE" + utf16le(u"Карта \U0001F600\r\n"), true },
        ReadBackCase { "Utf16BeMarked", raw("\xFE\xFF\x04\x1A\x00\r\x00\n"), true },
        ReadBackCase { "CodePageBytes", "\xCA\xE0\xF0\xF2\xE0\r\n", true, "windows-1251" },
        ReadBackCase { "NulInside", raw("a=1\r\n\0b=2\r\n"), false },
        ReadBackCase { "NulAtTheEnd", raw("a=1\r\n\0"), false },
        ReadBackCase { "Utf16NulCharacter",
            raw("\xFF\xFE"
                "a\0\0\0b\0"),
            false },
        ReadBackCase { "InvalidUtf8", "caf\xE9\r\n", false },
        ReadBackCase { "CutUtf8Sequence", "ok\xD0", false },
        ReadBackCase { "OverlongUtf8", "\xC0\x80x", false },
        ReadBackCase { "InvalidUtf8AfterMark",
            "\xEF\xBB\xBF"
            "a\xFF"
            "b",
            false },
        ReadBackCase { "LoneHighSurrogate",
            "\xFF\xFE" + utf16le(u"a") + raw("\x00\xD8") + utf16le(u"b"), false },
        ReadBackCase { "LoneLowSurrogate", "\xFF\xFE" + raw("\x00\xDC") + utf16le(u"\r\n"), false },
        ReadBackCase { "LoneSurrogateBigEndian",
            raw("\xFE\xFF\xD8\x00\x00"
                "a"),
            false },
        ReadBackCase { "OddUtf16Length", "\xFF\xFE" + utf16le(u"ab") + "c", false }),
    caseName);

// ---------------------------------------------------------------------------
// Text writes keep what they cannot read back

using TextWrite = void (*)(const QString &name);

struct WriterCase {
    const char *name;
    TextWrite write;
    QByteArray written;
};

const WriterCase kWriters[] = {
    { "writeListFile", [](const QString &name) { writeListFile(name, { QStringLiteral("new") }); },
        "new\r\n" },
    { "writeTextFile", [](const QString &name) { writeTextFile(name, u"new"); }, "new" },
    { "writeFilesTogether",
        [](const QString &name) {
            writeFilesTogether({ { QStringLiteral("other.txt"), "other" }, { name, "together" } });
        },
        "together" },
};

// Unreadable bytes are judged by UTF-8 as the system's code page.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override { setSystemCodePageOverride(QByteArrayLiteral("UTF-8")); }
    void TearDown() override { setSystemCodePageOverride({}); }

    GameFolder folder;
    const QString name = QStringLiteral("list.txt");
};

TEST_F(BackupTest, EachTextWriteKeepsAnUnreadableOriginalAndOnlyThat)
{
    const QByteArray unreadable = raw("kept\r\n\0lost without a backup\r\n");
    const QByteArray readable("a=1\r\nb=2\r\n");
    for (const WriterCase &writer : kWriters) {
        SCOPED_TRACE(writer.name);
        for (const QString &entry : entriesOf(folder.path()))
            folder.remove(entry);

        folder.write(name, unreadable);
        writer.write(name);
        EXPECT_EQ(folder.read(name), writer.written);
        EXPECT_EQ(folder.read(name + QStringLiteral(".bak")), unreadable);

        folder.remove(name + QStringLiteral(".bak"));
        folder.write(name, readable);
        writer.write(name);
        EXPECT_EQ(folder.read(name), writer.written);
        EXPECT_FALSE(folder.exists(name + QStringLiteral(".bak")));
    }
}

// A download replaces whatever was there; its bytes are the new file.
TEST_F(BackupTest, RawBytesReplaceWithoutABackup)
{
    folder.write(name, raw("a\0b"));
    writeFileBytes(name, "new");
    EXPECT_EQ(entriesOf(folder.path()), QStringList({ name }));
}

TEST_F(BackupTest, BackupsAreNumberedAndAnOriginalAlreadyKeptIsNotKeptTwice)
{
    const QByteArray first = raw("first\0");
    const QByteArray second("second\xFF");
    const QByteArray third = raw("\xFF\xFE\x00\xD8");
    // A folder in the way is passed over like a backup of other bytes.
    folder.makeDir(name + QStringLiteral(".2.bak"));
    for (const QByteArray &original : { first, second, first, second, third }) {
        folder.write(name, original);
        writeListFile(name, { QStringLiteral("new") });
    }
    EXPECT_EQ(entriesOf(folder.path()),
        QStringList({ name, name + QStringLiteral(".1.bak"), name + QStringLiteral(".2.bak"),
            name + QStringLiteral(".3.bak"), name + QStringLiteral(".bak") }));
    EXPECT_EQ(folder.read(name + QStringLiteral(".bak")), first);
    EXPECT_EQ(folder.read(name + QStringLiteral(".1.bak")), second);
    EXPECT_EQ(folder.read(name + QStringLiteral(".3.bak")), third);
}

// The backup is made once every file of the set is known to be writable, so
// a refused write leaves no backup behind either.
TEST_F(BackupTest, ARefusedWriteMakesNoBackup)
{
    const QByteArray unreadable = raw("a\0b");
    folder.write(name, unreadable);
    folder.makeDir(QStringLiteral("blocked.txt"));
    EXPECT_THROW(
        writeFilesTogether({ { name, "new" }, { QStringLiteral("blocked.txt"), "new" } }), Failure);
    EXPECT_EQ(folder.read(name), unreadable);
    EXPECT_EQ(entriesOf(folder.path()), QStringList({ QStringLiteral("blocked.txt"), name }));
}

// ---------------------------------------------------------------------------
// The launcher over files it cannot read whole

TEST_F(LauncherFaultTest, AServerListCutShortByANulIsSavedWithItsOriginalKeptBeside)
{
    const QString servers = QStringLiteral("launcher_config/server.txt");
    const QByteArray original = raw("Alpha=127.0.0.11\r\nBeta=127.0.0.12\r\n\0Gamma=127.0.0.13\r\n");
    folder.write(servers, original);
    start();
    EXPECT_EQ(form->servers().count(), 2);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(folder.read(servers), QByteArray("Alpha=127.0.0.11\r\nBeta=127.0.0.12\r\n"));
    EXPECT_EQ(folder.read(servers + QStringLiteral(".bak")), original);

    // The next run reads the file whole and keeps nothing more.
    launcher.reset();
    start();
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(folder.exists(servers + QStringLiteral(".1.bak")));
}

// Every data file filled with one kind of garbage: the start-up, adding a map
// and closing must not crash, and every byte read must survive, in the file or
// in its backup.
struct GarbageCase {
    const char *name;
    QByteArray (*make)(std::mt19937 &random);
};

QByteArray randomBytes(std::mt19937 &random)
{
    QByteArray garbage(2048, '\0');
    std::uniform_int_distribution<int> byte(0, 255);
    for (char &c : garbage)
        c = char(byte(random));
    // Without "[", the garbage has no section the settings could land in,
    // so every byte of it must stay at the front of the settings file.
    garbage.replace('[', ']');
    return garbage + "\r\n";
}

const GarbageCase kGarbage[] = {
    { "RandomBytes", randomBytes },
    { "NulEarly",
        [](std::mt19937 &random) {
            return QByteArray("first=1\r\n", 9) + '\0' + randomBytes(random);
        } },
    { "BrokenUtf8",
        [](std::mt19937 &) {
            return QByteArray("\xEF\xBB\xBF"
                              "ok=1\r\n\xC0\x80 \xFF\xFE bad\r\n\xE2\x82 cut\r\ntail")
                + '\0' + QByteArray("hidden=1\r\n");
        } },
    { "Utf16LoneSurrogates",
        [](std::mt19937 &) {
            return "\xFF\xFE" + utf16le(u"ok=1\r\n") + raw("\x00\xD8") + utf16le(u"x=2\r\n")
                + raw("\x00\xDC") + utf16le(u"\r\n");
        } },
    { "Utf16BigEndianLoneSurrogates",
        [](std::mt19937 &) { return raw("\xFE\xFF\x00o\x00k\xDC\x00\x00\r\x00\n"); } },
};

class GarbageInEveryFile : public LauncherFaultTest,
                           public ::testing::WithParamInterface<GarbageCase> { };

TEST_P(GarbageInEveryFile, NothingReadIsLost)
{
    std::mt19937 random(20240613);
    Snapshot originals;
    for (const QString &name : dataFileNames()) {
        originals[name] = GetParam().make(random);
        folder.write(name, originals[name]);
    }
    start();
    form->show();
    fillAddMapDialog(QStringLiteral("new_map"), QStringLiteral("New map"));
    Q_EMIT launcher->addMapDialog().Button1->clicked();
    pickMode(child<QComboBox>(form, "ComboBox5"), GameModeId::Mutations);
    EXPECT_TRUE(form->close()) << errorTexts().join(u'\n').toStdString();

    const QString config = QStringLiteral("launcher_config/config.ini");
    EXPECT_TRUE(folder.read(config).startsWith(originals[config]));
    EXPECT_FALSE(folder.exists(config + QStringLiteral(".bak")));
    for (const auto &[name, original] : originals) {
        if (name == config)
            continue;
        SCOPED_TRACE(name.toStdString());
        const QByteArray now = folder.read(name);
        if (now != original) {
            EXPECT_EQ(folder.read(name + QStringLiteral(".bak")), original);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GarbageInEveryFile, ::testing::ValuesIn(kGarbage), caseName);

// The settings file keeps bytes it cannot decode on the lines it does not
// edit, in every encoding it writes in place.
TEST_F(LauncherFaultTest, ClosingKeepsEveryUndecodableByteOfOtherSettingsLines)
{
    const QString config = QStringLiteral("launcher_config/config.ini");
    const QByteArray configs[] = {
        raw("[config]\r\nap=-novid\r\nbroken=\xFF\xFE\x00\x81\r\n[save]\r\nport=27016\r\nmine="
            "\xC0\x80\r\n"),
        "\xEF\xBB\xBF[config]\r\nbroken=\xE2\x82\r\nap=-novid\r\n[save]\r\nmine=\xFF\r\nport="
        "27016\r\n",
        "\xFF\xFE" + utf16le(u"[config]\r\nap=-novid\r\nbroken=") + raw("\x00\xD8")
            + utf16le(u"\r\n[save]\r\nport=27016\r\n"),
    };
    for (const QByteArray &original : configs) {
        SCOPED_TRACE(original.toHex().toStdString());
        folder.write(config, original);
        launcher.reset();
        start();
        openTab(form, "TabSheet3");
        QLineEdit *extra = child<QLineEdit>(form, "Edit5");
        EXPECT_EQ(extra->text(), QStringLiteral("-novid"));
        extra->setText(QStringLiteral("-console"));
        ASSERT_TRUE(form->close()) << errorTexts().join(u'\n').toStdString();
        QByteArray expected = original;
        if (original.startsWith("\xFF\xFE"))
            expected.replace(utf16le(u"ap=-novid"), utf16le(u"ap=-console"));
        else
            expected.replace("ap=-novid", "ap=-console");
        // Without the keys the close added, only the edited line may differ.
        QByteArray rest = folder.read(config);
        for (const char *line : { "Concol=0", "sv_lan=0", "close=0", "Video=0", "lobby=0", "slo=-1",
                 "person=-1", "slot=32" }) {
            const QByteArray encoded = original.startsWith("\xFF\xFE")
                ? utf16le(QString::fromLatin1(line) + QStringLiteral("\r\n"))
                : QByteArray(line) + "\r\n";
            rest.replace(encoded, QByteArray());
        }
        EXPECT_EQ(rest.toHex().toStdString(), expected.toHex().toStdString());
    }
}

} // namespace
