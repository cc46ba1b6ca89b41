#include "browser/browser_settings.h"

#include "common/text_encoding.h"
#include "platform/ini_file.h"
#include "support/named_cases.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

using corvane::test::PrintTo;

struct FilterCase {
    const char *name;
    std::function<void(RowConditions &)> set;
    QByteArray filter;
};

class SourceFilterTest : public ::testing::TestWithParam<FilterCase> { };

// What the legacy master and the Web API are asked for: the game always, then
// each condition their protocol takes, in one fixed order; a map name that is
// not one never reaches the string, whose fields a backslash separates.
TEST_P(SourceFilterTest, SendsTheConditionsTheSourcesTake)
{
    RowConditions conditions;
    GetParam().set(conditions);
    EXPECT_EQ(sourceFilter(conditions), GetParam().filter);
}

INSTANTIATE_TEST_SUITE_P(Conditions, SourceFilterTest,
    ::testing::Values(
        FilterCase { "None", [](RowConditions &) { }, "\\appid\\550" },
        FilterCase { "Map", [](RowConditions &c) { c.map = QStringLiteral("c2m1_highway"); },
            "\\appid\\550\\map\\c2m1_highway" },
        FilterCase { "Secure", [](RowConditions &c) { c.secure = true; },
            "\\appid\\550\\secure\\1" },
        FilterCase { "Dedicated", [](RowConditions &c) { c.dedicated = true; },
            "\\appid\\550\\dedicated\\1" },
        FilterCase { "Everything",
            [](RowConditions &c) {
                c.map = QStringLiteral("c5m1_waterfront");
                c.notEmpty = c.notFull = c.noPassword = c.secure = c.dedicated = true;
                c.maxPingMs = 80; // the rows' alone
                c.mode = QStringLiteral("versus"); // the rows' alone: tags differ
            },
            "\\appid\\550\\map\\c5m1_waterfront\\empty\\1\\full\\1\\password\\0\\secure\\1"
            "\\dedicated\\1" },
        FilterCase { "MapWithAFieldOfItsOwn",
            [](RowConditions &c) { c.map = QStringLiteral("c1m1\\appid\\240"); }, "\\appid\\550" },
        FilterCase { "MapBeyondLatin",
            [](RowConditions &c) { c.map = QStringLiteral("карта"); }, "\\appid\\550" },
        FilterCase { "MapTooLong",
            [](RowConditions &c) { c.map = QString(kMaxMapFilter + 1, u'c'); }, "\\appid\\550" }),
    test::caseName);

ServerRows::Row answered(char type, bool vac, const char *map)
{
    ServerRows::Row row;
    row.address = QStringLiteral("127.0.0.1:27015");
    row.state = ServerRows::State::Answered;
    row.info.name = QStringLiteral("Server");
    row.info.map = QString::fromLatin1(map);
    row.info.players = 2;
    row.info.maxPlayers = 8;
    row.info.serverType = type;
    row.info.vac = vac;
    return row;
}

struct RowCase {
    const char *name;
    ServerRows::Row row;
    std::function<void(RowConditions &)> set;
    bool meets;
};

class RowConditionTest : public ::testing::TestWithParam<RowCase> { };

// The rows that a source could not sort out (the LAN, the history, the saved
// list, a source that ignores a field) are held to the same conditions.
TEST_P(RowConditionTest, AnsweredRowsMeetTheConditionsOrNot)
{
    RowConditions conditions;
    GetParam().set(conditions);
    EXPECT_EQ(meetsConditions(GetParam().row, conditions), GetParam().meets);
}

const auto secure = [](RowConditions &c) { c.secure = true; };
const auto dedicated = [](RowConditions &c) { c.dedicated = true; };
const auto onHighway = [](RowConditions &c) { c.map = QStringLiteral("c2m1_highway"); };

INSTANTIATE_TEST_SUITE_P(Conditions, RowConditionTest,
    ::testing::Values(
        RowCase { "SecureVac", answered('d', true, "c2m1_highway"), secure, true },
        RowCase { "SecureWithoutVac", answered('d', false, "c2m1_highway"), secure, false },
        RowCase { "DedicatedIsD", answered('d', false, "c2m1_highway"), dedicated, true },
        RowCase { "ListenIsNotDedicated", answered('l', true, "c2m1_highway"), dedicated, false },
        RowCase { "RelayIsNotDedicated", answered('p', true, "c2m1_highway"), dedicated, false },
        RowCase { "SameMap", answered('l', false, "c2m1_highway"), onHighway, true },
        RowCase { "SameMapOtherCase", answered('l', false, "C2M1_Highway"), onHighway, true },
        RowCase { "MapIsWholeNotAPart", answered('l', false, "c2m1_highway2"), onHighway, false },
        RowCase { "OtherMap", answered('l', false, "c1m1_hotel"), onHighway, false },
        RowCase { "NotAnsweredIsHeldBack",
            [] {
                ServerRows::Row row = answered('d', true, "c2m1_highway");
                row.state = ServerRows::State::Asking;
                return row;
            }(),
            secure, false }),
    test::caseName);

class BrowserSettingsFile : public ::testing::Test {
protected:
    QString fileName() const { return folder.filePath(QStringLiteral("config.ini")); }
    void write(const QByteArray &text) const
    {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir folder;
};

// Every condition comes back as it was written, all at once, together with
// the sources' settings that the view's write leaves alone.
TEST_F(BrowserSettingsFile, TheViewComesBackAsWritten)
{
    write("[browser]\r\nmaster_server=127.0.0.1:27011\r\nmax_queries=8\r\n");
    const IniFile file(fileName());
    const QStringList lists { QStringLiteral("saved"), QStringLiteral("lan") };
    BrowserSettings settings = readBrowserSettings(file, lists);
    settings.filterText = QStringLiteral("night");
    RowConditions &c = settings.conditions;
    c.notFull = c.notEmpty = c.noPassword = c.secure = c.dedicated = true;
    c.maxPingMs = 120;
    c.mode = QStringLiteral("versus");
    c.map = QStringLiteral("c5m1_waterfront");
    settings.setSort(QStringLiteral("lan"), { ServerRows::Ping, true });
    writeBrowserView(file, settings);

    const BrowserSettings read = readBrowserSettings(file, lists);
    EXPECT_EQ(read.conditions, settings.conditions);
    EXPECT_EQ(read.filterText, settings.filterText);
    EXPECT_EQ(read.sorts, settings.sorts);
    EXPECT_EQ(read.masterServer, QStringLiteral("127.0.0.1:27011"));
    EXPECT_EQ(read.maxQueries, 8);

    // Unticked, they stay unticked.
    settings.conditions = {};
    writeBrowserView(file, settings);
    EXPECT_EQ(readBrowserSettings(file).conditions, RowConditions {});
}

// A map typed into the file by hand that could carry fields of its own is
// no map filter.
TEST_F(BrowserSettingsFile, AMapThatIsNoMapNameIsDropped)
{
    write("[browser]\r\nfilter_map=c1m1\\secure\\0\r\nfilter_secure=1\r\n");
    const BrowserSettings read = readBrowserSettings(IniFile(fileName()));
    EXPECT_TRUE(read.conditions.map.isEmpty());
    EXPECT_TRUE(read.conditions.secure);
    EXPECT_EQ(sourceFilter(read.conditions), QByteArray("\\appid\\550\\secure\\1"));
}

// A settings file holding the Web API key, the owner's alone, beside a line
// its code page cannot read (a hand edit in another encoding): encoded
// afresh, it would need a backup of its old bytes, key and all.
class FilterBesideTheKey : public BrowserSettingsFile {
protected:
    FilterBesideTheKey()
    {
        setSystemCodePageOverride("Shift_JIS");
#ifdef Q_OS_UNIX
        // What a desktop session has: new files readable by everyone.
        previousMask_ = ::umask(022);
#endif
        write(kBefore);
        QFile::setPermissions(fileName(), QFile::ReadOwner | QFile::WriteOwner);
    }
    ~FilterBesideTheKey() override
    {
        setSystemCodePageOverride({});
#ifdef Q_OS_UNIX
        ::umask(previousMask_);
#endif
    }
    QByteArray read(const QString &name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static inline const QByteArray kBefore
        = "[browser]\r\nweb_api_key=0123456789ABCDEF0123456789ABCDEF\r\nnote=\x81\x20\xFF\x98\r\n";
#ifdef Q_OS_UNIX
    mode_t previousMask_ = 0;
#endif
};

// A filter whose 200th character is the first half of a pair (an emoji) is
// kept up to the character before it: nothing the code page cannot hold, so
// only the filter's line changes and no copy of the key is made.
TEST_F(FilterBesideTheKey, AFilterCutAtACharacterPairLeavesTheFileAsItWas)
{
    BrowserSettings settings;
    const QString kept(199, u'a');
    settings.filterText = kept + QStringLiteral("\U0001F600 and more");
    writeBrowserView(IniFile(fileName()), settings);

    const QByteArray after = read(QStringLiteral("config.ini"));
    EXPECT_FALSE(after.startsWith("\xEF\xBB\xBF")) << "encoded afresh";
    EXPECT_TRUE(after.startsWith(kBefore)) << after.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("config.ini.bak"))));
    EXPECT_EQ(readBrowserSettings(IniFile(fileName())).filterText, kept);
#ifdef Q_OS_UNIX
    EXPECT_EQ(QFile::permissions(fileName()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
#endif
}

// A filter the code page truly lacks does encode the file afresh; the copy
// of its old bytes is no more readable than the file itself, from the
// moment it is made.
TEST_F(FilterBesideTheKey, TheBackupOfTheKeysFileIsAsPrivateAsTheFile)
{
    BrowserSettings settings;
    settings.filterText = QStringLiteral("\u20AC night");
    writeBrowserView(IniFile(fileName()), settings);

    EXPECT_TRUE(read(QStringLiteral("config.ini")).startsWith("\xEF\xBB\xBF"));
    const QString backup = folder.filePath(QStringLiteral("config.ini.bak"));
    EXPECT_EQ(read(QStringLiteral("config.ini.bak")), kBefore);
    EXPECT_EQ(QFileInfo(backup).permissions(), QFileInfo(fileName()).permissions());
#ifdef Q_OS_UNIX
    EXPECT_FALSE(QFileInfo(backup).permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
#endif
}

// The key's own write makes a new settings file, and one that others could
// read, the owner's alone before the key is in it.
TEST_F(BrowserSettingsFile, TheKeysFileIsTheOwnersAlone)
{
#ifdef Q_OS_UNIX
    const mode_t previous = ::umask(0);
    const struct {
        const char *what;
        bool exists;
    } cases[] = {{"new", false}, {"readable by everyone", true}};
    for (const auto &c : cases) {
        QFile::remove(fileName());
        if (c.exists) {
            write("[browser]\r\nfilter=night\r\n");
            QFile::setPermissions(fileName(), QFile::ReadOwner | QFile::WriteOwner
                                      | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther);
        }
        writeWebApiKey(IniFile(fileName()), QStringLiteral("0123456789ABCDEF"));
        EXPECT_EQ(readBrowserSettings(IniFile(fileName())).webApiKey,
                  QStringLiteral("0123456789ABCDEF"))
            << c.what;
        EXPECT_EQ(QFile::permissions(fileName()) & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << c.what;
    }
    ::umask(previous);
#else
    GTEST_SKIP() << "Windows keeps the key sealed instead";
#endif
}

} // namespace
} // namespace corvane
