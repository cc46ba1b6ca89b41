/*
 * Tests the launcher's INI layer at three levels: profileRead and profileWrite on text held in
 * memory, IniFile reading and writing real files in a scratch game folder under a chosen code
 * page, and the typed number and switch accessors. Table-driven cases come from shared tables and
 * local arrays, each instantiated as a parameterised suite. File tests share IniFileTest, which
 * makes the launcher_config folder before each case and clears the code-page override after it, so
 * a case that sets windows-1251 or Shift_JIS cannot leak into the next.
 */
#include "platform/ini_file.h"

#include "common/text_encoding.h"
#include "common/failure.h"
#include "support/game_folder.h"
#include "support/ini_cases.h"
#include "support/named_cases.h"
#include "support/protected_file.h"
#include "support/test_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace corvane {
namespace {

using namespace test;
using test::PrintTo;

// ---------------------------------------------------------------------------
// Reading text

class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, FindsTheValue)
{
    const ReadCase &c = GetParam();
    const QString fallback = QStringLiteral("<default>");
    // The fallback is also the expectation when a case has no expected value, so a null expected
    // means the key must not be found and the default must come back.
    const QString expected = c.expected ? q(c.expected) : fallback;
    EXPECT_EQ(str(profileRead(q(c.content), q(c.section), q(c.key), fallback)), str(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, ::testing::ValuesIn(kReadCases), caseName);

// Values longer than 2047 characters are cut to their first 2047; with 2000 'a' then 1000 'b' the
// result is all 2000 'a' followed by 47 'b'.
TEST(ProfileReadLimits, ValueCutTo2047Characters)
{
    const QString longValue = QString(2000, u'a') + QString(1000, u'b');
    const QString expected = longValue.left(2047);
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + longValue + QStringLiteral("\r\n"), u"s", u"k", {})), str(expected));
    // Quotes come off before the cut, so the value still starts with "a".
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=\"") + longValue + u'"', u"s", u"k", {})), str(expected));
    // A value of exactly 2047 characters sits on the boundary and must come back whole.
    const QString exact(2047, u'c');
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + exact, u"s", u"k", {})), str(exact));
}

TEST(ProfileReadLimits, CutDoesNotSplitASurrogatePair)
{
    // The emoji is two UTF-16 units at positions 2046 and 2047, so a plain cut at 2047 would keep
    // only its first half; the expected text drops the whole pair and the 'z', leaving 2046
    // characters.
    const QString value = QString(2046, u'a') + q(u"\U0001F600") + u'z';
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + value, u"s", u"k", {})), str(QString(2046, u'a')));
}

// ---------------------------------------------------------------------------
// Writing text

class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOnlyTheSetting)
{
    const WriteCase &c = GetParam();
    const QString written = profileWrite(q(c.content), q(c.section), q(c.key), q(c.value));
    // The whole text is compared, so any change to line endings, spacing or other sections fails
    // the case.
    EXPECT_EQ(str(written), str(q(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, ::testing::ValuesIn(kWriteCases), caseName);

// ---------------------------------------------------------------------------
// Files

const QString kConfig = QStringLiteral("launcher_config\\config.ini");

// Each case runs in a fresh game folder with a "launcher_config" folder and
// the code page it names ("" for the system's).
class IniFileTest : public ::testing::Test {
protected:
    // Making the folder here means a missing-file case tests a missing file, not a missing folder.
    IniFileTest() { folder_.makeDir(QStringLiteral("launcher_config")); }
    // Clearing the override in the destructor restores the system code page even when an ASSERT
    // ends the test body early.
    ~IniFileTest() override { setSystemCodePageOverride({}); }

    // Relative names such as kConfig given to IniFile land in this folder, since bytes written
    // through IniFile are read back through folder_.
    test::GameFolder folder_;
};

struct FileWriteCase {
    const char *name;
    // Name of the code page to pretend is the system's; it is set before IniFile touches the file.
    const char *codePage;
    std::optional<QByteArray> initial; // empty: no file
    const char16_t *key;
    const char16_t *value;
    // Exact bytes the file must hold afterwards, byte order mark and line endings included.
    QByteArray expected;
};

class IniFileWriteTest : public IniFileTest, public ::testing::WithParamInterface<FileWriteCase> {};

TEST_P(IniFileWriteTest, WritesTheExpectedBytes)
{
    const FileWriteCase &c = GetParam();
    // The override goes in before any IniFile call, because the code page decides how existing
    // bytes decode and how new text encodes.
    setSystemCodePageOverride(c.codePage);
    if (c.initial)
        folder_.write(kConfig, *c.initial);

    // A temporary IniFile is enough: each call works on the file by name, as
    // ReadsTheFileAfreshEachTime shows.
    IniFile(kConfig).writeString(QStringLiteral("s"), q(c.key), q(c.value));

    // Both the raw bytes and a read through a second IniFile are checked, so whatever encoding the
    // writer picks must also be one the reader detects.
    EXPECT_EQ(str(folder_.read(kConfig)), str(c.expected));
    EXPECT_EQ(str(IniFile(kConfig).readString(QStringLiteral("s"), q(c.key), {})), str(q(c.value)));
}

// In UnrepresentableBecomesUtf8 a value outside windows-1251 switches the whole file to marked
// UTF-8, re-encoding the existing line too; in UndecodableBytesElsewhereKept the untouched line's
// bytes and the bare LF ending of the changed line stay exactly as they were.
const FileWriteCase kFileWriteCases[] = {
    {"CreatesMissingFile", "", std::nullopt, u"k", u"v", QByteArray("[s]\r\nk=v\r\n")},
    {"FillsEmptyFile", "", QByteArray(), u"k", u"v", QByteArray("[s]\r\nk=v\r\n")},
    {"Utf16LeStaysUtf16Le", "", utf16leMarked(u"[s]\r\na=1\r\n"), u"b", u"Привет",
     utf16leMarked(u"[s]\r\na=1\r\nb=Привет\r\n")},
    {"Utf8MarkKept", "", utf8Marked(u"[s]\r\na=1\r\n"), u"a", u"Grüße", utf8Marked(u"[s]\r\na=Grüße\r\n")},
    {"CyrillicInWindows1251", "windows-1251", QByteArray("[s]\r\na=1\r\n"), u"a", u"Привет",
     QByteArray("[s]\r\na=\xCF\xF0\xE8\xE2\xE5\xF2\r\n")},
    {"NewFileInWindows1251", "windows-1251", std::nullopt, u"a", u"Привет",
     QByteArray("[s]\r\na=\xCF\xF0\xE8\xE2\xE5\xF2\r\n")},
    {"UnrepresentableBecomesUtf8", "windows-1251", QByteArray("[s]\r\nname=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"),
     u"a", u"日本", utf8Marked(u"[s]\r\nname=Привет\r\na=日本\r\n")},
    {"NewFileUnrepresentableIsUtf8", "windows-1251", std::nullopt, u"a", u"日本",
     utf8Marked(u"[s]\r\na=日本\r\n")},
    {"UndecodableBytesElsewhereKept", "", QByteArray("[s]\r\nold=Jos\xE9\r\na=1\n"), u"a", u"2",
     QByteArray("[s]\r\nold=Jos\xE9\r\na=2\n")},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniFileWriteTest, ::testing::ValuesIn(kFileWriteCases), caseName);

// Every value the launcher writes comes back as it was typed at the next
// start, or is refused before the file changes.
struct ValueCase {
    const char *name;
    QString value;
    std::optional<std::string> line; // the value as written; none: refused
};

// Prints only the name, so the 2047-character values do not flood gtest's output.
void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class IniFileValueTest : public IniFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(IniFileValueTest, ReadsBackAsWrittenOrIsRefused)
{
    const ValueCase &c = GetParam();
    // A key follows the one being written, so a value that breaks its line or escapes its quoting
    // shows up as damage to next=1.
    const QByteArray before("[s]\r\nk=old\r\nnext=1\r\n");
    folder_.write(kConfig, before);
    const IniFile file(kConfig);
    // A refused value is checked twice: profileValueText gives no text for it, and writeString
    // throws the generic write failure.
    if (!c.line) {
        EXPECT_FALSE(profileValueText(c.value).has_value());
        try {
            file.writeString(QStringLiteral("s"), QStringLiteral("k"), c.value);
            ADD_FAILURE() << "write was not refused";
        } catch (const Failure &failure) {
            EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + kConfig));
        }
        // The bytes must equal what was there before, so a refusal may not leave a half-written or
        // truncated file.
        EXPECT_EQ(str(folder_.read(kConfig)), str(before));
        return;
    }
    file.writeString(QStringLiteral("s"), QStringLiteral("k"), c.value);
    // The value lands between the same neighbours with CRLF endings, in the form given by the
    // case's line.
    EXPECT_EQ(str(folder_.read(kConfig)),
              "[s]\r\nk=" + *c.line + "\r\nnext=1\r\n");
    // Reading back returns the value as typed, so any quotes added on write must come off on read.
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("<default>"))),
              str(c.value));
}

// Values that would change on read are wrapped in double quotes: leading or trailing blanks, a
// tab, or a matching pair of quotes at both ends; a lone quote or mismatched ends are written
// bare. The 2047 limit counts the value, not the added quotes, so LongestKeptWithABlank writes
// 2049 characters. Line breaks of any kind and NUL are refused.
const ValueCase kValueCases[] = {
    {"Plain", QStringLiteral("-novid -high"), "-novid -high"},
    {"Empty", QString(), ""},
    {"LeadingBlank", QStringLiteral(" -novid"), "\" -novid\""},
    {"TrailingBlank", QStringLiteral("-novid "), "\"-novid \""},
    {"OnlyBlanks", QStringLiteral("  "), "\"  \""},
    {"LeadingTab", QStringLiteral("\t27015"), "\"\t27015\""},
    {"WrappedInDoubleQuotes", QStringLiteral("\"a b\""), "\"\"a b\"\""},
    {"WrappedInSingleQuotes", QStringLiteral("'a b'"), "\"'a b'\""},
    {"LoneQuote", QStringLiteral("\""), "\""},
    {"TwoQuotes", QStringLiteral("''"), "\"''\""},
    {"DifferentQuotesAtTheEnds", QStringLiteral("'a\""), "'a\""},
    {"QuotesInside", QStringLiteral("+sv_password \"a b\" -x"), "+sv_password \"a b\" -x"},
    {"LongestKept", QString(2047, u'x'), std::string(2047, 'x')},
    {"LongestKeptWithABlank", QStringLiteral(" ") + QString(2046, u'x'),
     "\" " + std::string(2046, 'x') + "\""},
    {"OneTooLong", QString(2048, u'x'), std::nullopt},
    {"LineBreakInjectingAKey", QStringLiteral("-novid\r\ngameexe=other.exe"), std::nullopt},
    {"LoneLf", QStringLiteral("a\nb"), std::nullopt},
    {"LoneCr", QStringLiteral("a\rb"), std::nullopt},
    {"Nul", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniFileValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct FileReadCase {
    const char *name;
    const char *codePage;
    QByteArray content;
    const char16_t *expected;
};

class IniFileReadTest : public IniFileTest, public ::testing::WithParamInterface<FileReadCase> {};

TEST_P(IniFileReadTest, DecodesTheFile)
{
    const FileReadCase &c = GetParam();
    setSystemCodePageOverride(c.codePage);
    folder_.write(kConfig, c.content);
    EXPECT_EQ(str(IniFile(kConfig).readString(QStringLiteral("s"), QStringLiteral("k"), {})),
              str(q(c.expected)));
}

// Each case takes a different path to decoding: a UTF-16LE mark, a UTF-8 mark before the first
// section header, or no mark and the overridden code page.
const FileReadCase kFileReadCases[] = {
    {"Utf16Le", "", utf16leMarked(u"[s]\r\nk=Привет\r\n"), u"Привет"},
    {"Utf8MarkBeforeHeader", "", utf8Marked(u"[s]\r\nk=Grüße\r\n"), u"Grüße"},
    {"Windows1251", "windows-1251", QByteArray("[s]\r\nk=\xCF\xF0\xE8\xE2\xE5\xF2"), u"Привет"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniFileReadTest, ::testing::ValuesIn(kFileReadCases), caseName);

TEST_F(IniFileTest, ForwardAndBackSlashesNameTheSameFile)
{
    // A path with forward slashes must reach the same file that the backslash kConfig names.
    IniFile(QStringLiteral("launcher_config/config.ini")).writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    const IniFile file(kConfig);
    // fileName returns the name exactly as passed, not a resolved or normalised path.
    EXPECT_EQ(str(file.fileName()), str(kConfig));
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "v");
    // An absolute path into the folder reaches the same file as well.
    const IniFile absolute(folder_.file(QStringLiteral("launcher_config/config.ini")));
    EXPECT_EQ(str(absolute.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "v");
}

TEST_F(IniFileTest, ReadsTheFileAfreshEachTime)
{
    // No caching: the same object sees the missing file (default) and then each rewrite, so a
    // caller may hold an IniFile while the file changes.
    const IniFile file(kConfig);
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("none"))), "none");
    folder_.write(kConfig, "[s]\r\nk=1\r\n");
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "1");
    folder_.write(kConfig, "[s]\r\nk=2\r\n");
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "2");
}

// Many keys at start-up, one reading: later changes to the file are not seen.
TEST_F(IniFileTest, SnapshotTakesEveryKeyFromOneReading)
{
    folder_.write(kConfig, "[s]\r\ntext=one\r\nflag=1\r\nnumber=7\r\n");
    // The snapshot reads the file once when built; the rewrite on the next line must not reach any
    // of its reads.
    const IniSnapshot snapshot{IniFile(kConfig)};
    folder_.write(kConfig, "[s]\r\ntext=two\r\nflag=0\r\nnumber=8\r\n");
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("s"), QStringLiteral("text"), {})), "one");
    EXPECT_TRUE(snapshot.readBool(QStringLiteral("s"), QStringLiteral("flag"), false));
    EXPECT_EQ(snapshot.readInteger(QStringLiteral("s"), QStringLiteral("number"), -1), 7);
    // Section and key lookups ignore case in the snapshot as they do elsewhere.
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("S"), QStringLiteral("TEXT"), {})), "one");
    const QString d = QStringLiteral("d");
    // A key absent from the reading gives the caller's default.
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("s"), QStringLiteral("other"), d)), "d");

    folder_.remove(kConfig);
    // A snapshot of a missing file stays empty after the file appears, so every read falls back to
    // its default.
    const IniSnapshot missing{IniFile(kConfig)};
    folder_.write(kConfig, "[s]\r\ntext=three\r\n");
    EXPECT_EQ(str(missing.readString(QStringLiteral("s"), QStringLiteral("text"), d)), "d");
    EXPECT_EQ(missing.readInteger(QStringLiteral("s"), QStringLiteral("number"), -1), -1);
}

TEST_F(IniFileTest, RefusedWritesNameTheFileAsGiven)
{
    struct Refusal {
        const char *what;
        QString name;
        QString folderInPlace; // made a folder first when not empty
    };
    // Two ways a write can fail: the parent folder does not exist, or a folder sits where the file
    // should be.
    const Refusal refusals[] = {
        {"missing folder", QStringLiteral("missing\\config.ini"), {}},
        {"folder in the file's place", kConfig, QStringLiteral("launcher_config/config.ini")},
    };
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.what);
        if (!r.folderInPlace.isEmpty())
            folder_.makeDir(r.folderInPlace);
        const IniFile file(r.name);
        try {
            file.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
            ADD_FAILURE() << "write was not refused";
        } catch (const Failure &failure) {
            // The message quotes the name as the caller gave it, backslashes and relative path
            // included.
            EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + r.name));
        }
        // Reading never throws: the default stands in.
        EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d"))), "d");
    }
    // A refused write must not create the missing parent folder.
    EXPECT_FALSE(folder_.exists(QStringLiteral("missing")));
}


TEST_F(IniFileTest, WriteProtectedFileRefusedAndKept)
{
    const QByteArray content("[s]\r\nk=1\r\n");
    folder_.write(kConfig, content);
    // The guard keeps the file write-protected for the scope; where the platform cannot, the case
    // is skipped rather than passing without testing anything.
    const test::ProtectedFile guard(folder_.file(kConfig));
    if (!guard.isProtected())
        GTEST_SKIP() << "cannot write-protect a file here";

    try {
        IniFile(kConfig).writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2"));
        ADD_FAILURE() << "write was not refused";
    } catch (const Failure &failure) {
        EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + kConfig));
    }
    // The protected file still holds its old bytes.
    EXPECT_EQ(str(folder_.read(kConfig)), str(content));
}

// ---------------------------------------------------------------------------
// Numbers and switches

TEST_F(IniFileTest, TypedReadsParseTheValueOrKeepTheDefault)
{
    struct Typed {
        const char *line; // nullptr: no such key
        int integer;      // with default -99
        bool withTrue;    // with default true
        bool withFalse;   // with default false
    };
    // Values are trimmed and unquoted before parsing, and hex with 0x or $ is accepted; a value
    // that fails to parse keeps the default. readBool follows the integer: zero is false, any
    // other number true, and an unparsed value keeps the default, which is why "yes" gives true
    // only with a true default.
    const Typed cases[] = {
        {"n=7", 7, true, true},
        {"n= 7 ", 7, true, true},
        {"n=\"12\"", 12, true, true},
        {"n=0", 0, false, false},
        {"n=-1", -1, true, true},
        {"n=0x0", 0, false, false},
        {"n=$FF", 255, true, true},
        {"n=yes", -99, true, false},
        {"n=", -99, true, false},
        {"n=1 2", -99, true, false},
        {nullptr, -99, true, false},
    };
    // One object serves every case, which works only because each read goes back to the file.
    const IniFile file(kConfig);
    for (const Typed &c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no key");
        // Without a line the section holds another key, so the missing key is tested inside an
        // existing section.
        folder_.write(kConfig, QByteArray("[s]\r\n") + (c.line ? c.line : "other=1"));
        EXPECT_EQ(file.readInteger(QStringLiteral("s"), QStringLiteral("n"), -99), c.integer);
        EXPECT_EQ(file.readBool(QStringLiteral("s"), QStringLiteral("n"), true), c.withTrue);
        EXPECT_EQ(file.readBool(QStringLiteral("s"), QStringLiteral("n"), false), c.withFalse);
    }
}

TEST_F(IniFileTest, TypedWritesUseOneZeroAndDecimal)
{
    const IniFile file(kConfig);
    // Switches are written as 1 and 0 and integers in plain decimal, each new key appended to the
    // section in call order; the first write creates the file.
    file.writeBool(QStringLiteral("s"), QStringLiteral("on"), true);
    file.writeBool(QStringLiteral("s"), QStringLiteral("off"), false);
    file.writeInteger(QStringLiteral("s"), QStringLiteral("minus"), -1);
    file.writeInteger(QStringLiteral("s"), QStringLiteral("big"), 2147483647);
    EXPECT_EQ(str(folder_.read(kConfig)), "[s]\r\non=1\r\noff=0\r\nminus=-1\r\nbig=2147483647\r\n");
}

// Encoding the whole file afresh (a character its code page lacks) would drop
// bytes that the code page could not read, so the old file is kept beside it.
TEST_F(IniFileTest, FileEncodedAfreshKeepsItsUnreadableBytesInABackup)
{
    // Under Shift_JIS the old value holds bytes the code page cannot read, and the euro sign below
    // is a character it lacks.
    setSystemCodePageOverride("Shift_JIS");
    const QByteArray before("[config]\r\nold=\x81\x20\xFF\x98\r\n");
    folder_.write(QStringLiteral("config.ini"), before);
    IniFile(QStringLiteral("config.ini")).writeString(QStringLiteral("config"), QStringLiteral("ap"),
                                                      QStringLiteral("€"));
    // The rewritten file begins with the UTF-8 byte order mark.
    EXPECT_TRUE(folder_.read(QStringLiteral("config.ini")).startsWith("\xEF\xBB\xBF"));
    // The backup holds the original bytes exactly, including the ones a fresh encoding would lose.
    EXPECT_EQ(folder_.read(QStringLiteral("config.ini.bak")), before);

    // A file the code page reads whole needs no backup.
    folder_.write(QStringLiteral("plain.ini"), "[config]\r\nold=1\r\n");
    IniFile(QStringLiteral("plain.ini")).writeString(QStringLiteral("config"), QStringLiteral("ap"),
                                                     QStringLiteral("€"));
    // A file the code page read whole is re-encoded without leaving a backup beside it.
    EXPECT_FALSE(folder_.exists(QStringLiteral("plain.ini.bak")));
}

} // namespace
} // namespace corvane
