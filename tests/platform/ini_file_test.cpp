#include "platform/ini_file.h"

#include "common/text_encoding.h"
#include "common/failure.h"
#include "support/game_folder.h"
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

struct ReadCase {
    const char *name;
    const char16_t *content;
    const char16_t *section;
    const char16_t *key;
    const char16_t *expected; // nullptr: the default
};

class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, FindsTheValue)
{
    const ReadCase &c = GetParam();
    const QString fallback = QStringLiteral("<default>");
    const QString expected = c.expected ? q(c.expected) : fallback;
    EXPECT_EQ(str(profileRead(q(c.content), q(c.section), q(c.key), fallback)), str(expected));
}

const ReadCase kReadCases[] = {
    {"NamesIgnoreCase", u"[Game]\r\nPath=c:\\games\r\n", u"GAME", u"pATH", u"c:\\games"},
    {"BlanksAroundNamesAndValue", u" \t[ \tGame\t ]\r\n\t Path \t= \t a  b \t\r\n", u"game", u"path", u"a  b"},
    {"EmptyValueIsNotTheDefault", u"[s]\r\nk=\r\n", u"s", u"k", u""},
    {"BlankValueIsEmpty", u"[s]\r\nk= \t \r\n", u"s", u"k", u""},
    {"ValueKeepsFurtherEquals", u"[s]\r\nk=a=b\r\n", u"s", u"k", u"a=b"},
    {"DoubleQuotesDropped", u"[s]\r\nk=\"x\"\r\n", u"s", u"k", u"x"},
    {"SingleQuotesDropped", u"[s]\r\nk='a'\r\n", u"s", u"k", u"a"},
    {"QuotesInsideBlanksDropped", u"[s]\r\nk = \" x \" \r\n", u"s", u"k", u" x "},
    {"OnlyTheOuterPairDropped", u"[s]\r\nk=\"\"x\"\"\r\n", u"s", u"k", u"\"x\""},
    {"EmptyQuotesGiveEmpty", u"[s]\r\nk=\"\"\r\n", u"s", u"k", u""},
    {"OpeningQuoteAloneKept", u"[s]\r\nk=\"x\r\n", u"s", u"k", u"\"x"},
    {"SingleQuoteCharacterKept", u"[s]\r\nk=\"\r\n", u"s", u"k", u"\""},
    {"MixedQuotesKept", u"[s]\r\nk=\"x'\r\n", u"s", u"k", u"\"x'"},
    {"InnerQuotesKept", u"[s]\r\nk=a\"b\"\r\n", u"s", u"k", u"a\"b\""},
    {"CommentedKeySkipped", u"[s]\r\n;k=old\r\n  ; k=older\r\nk=new\r\n", u"s", u"k", u"new"},
    {"CommentOnlyGivesDefault", u"[s]\r\n;k=old\r\n", u"s", u"k", nullptr},
    {"HashIsText", u"[s]\r\n#k=1\r\n", u"s", u"#k", u"1"},
    {"NoInlineComments", u"[s]\r\nk=1 ; note # more\r\n", u"s", u"k", u"1 ; note # more"},
    {"HeaderNameEndsAtFirstBracket", u"[a]b]\r\nk=1\r\n", u"a", u"k", u"1"},
    {"TextAfterHeaderIgnored", u"[s] ; old = yes\r\nk=1\r\n", u"s", u"k", u"1"},
    {"IndentedHeader", u"\t [s]\r\nk=1\r\n", u"s", u"k", u"1"},
    {"HeaderWithoutCloseBracket", u"[s\r\nk=1\r\n", u"s", u"k", u"1"},
    {"BracketLaterInLineIsNoHeader", u"[s]\r\nk=[t]\r\nj=2\r\n", u"s", u"j", u"2"},
    {"KeysBeforeFirstSectionIgnored", u"k=top\r\n[]\r\n[s]\r\n", u"", u"k", nullptr},
    {"KeysBeforeFirstSectionDoNotShadow", u"k=top\r\n[s]\r\nk=1\r\n", u"s", u"k", u"1"},
    {"SectionEndsAtNextHeader", u"[s]\r\n[t]\r\nk=1\r\n", u"s", u"k", nullptr},
    {"FirstOfTwoSectionsWins", u"[s]\r\nk=1\r\n[t]\r\n[S]\r\nk=2\r\n", u"s", u"k", u"1"},
    {"SecondCopyOfSectionNeverSeen", u"[s]\r\nk=1\r\n[s]\r\nj=2\r\n", u"s", u"j", nullptr},
    {"FirstOfTwoKeysWins", u"[s]\r\nk=1\r\nK=2\r\n", u"s", u"k", u"1"},
    {"LineWithoutEqualsIsNoKey", u"[s]\r\nk\r\nk x\r\n", u"s", u"k", nullptr},
    {"LfLineEnds", u"[s]\nk=1\nj=2\n", u"s", u"j", u"2"},
    {"CrLineEnds", u"[s]\rk=1\rj=2\r", u"s", u"k", u"1"},
    {"MixedLineEnds", u"[t]\r\n[s]\nk=1\rj=2\r\nm=3", u"s", u"m", u"3"},
    {"MissingSection", u"[s]\r\nk=1\r\n", u"t", u"k", nullptr},
    {"MissingKey", u"[s]\r\nk=1\r\n", u"s", u"j", nullptr},
    {"EmptyContent", u"", u"s", u"k", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, ::testing::ValuesIn(kReadCases), caseName);

TEST(ProfileReadLimits, ValueCutTo2047Characters)
{
    const QString longValue = QString(2000, u'a') + QString(1000, u'b');
    const QString expected = longValue.left(2047);
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + longValue + QStringLiteral("\r\n"), u"s", u"k", {})), str(expected));
    // Quotes come off before the cut, so the value still starts with "a".
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=\"") + longValue + u'"', u"s", u"k", {})), str(expected));
    const QString exact(2047, u'c');
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + exact, u"s", u"k", {})), str(exact));
}

TEST(ProfileReadLimits, CutDoesNotSplitASurrogatePair)
{
    const QString value = QString(2046, u'a') + q(u"\U0001F600") + u'z';
    EXPECT_EQ(str(profileRead(q(u"[s]\r\nk=") + value, u"s", u"k", {})), str(QString(2046, u'a')));
}

// ---------------------------------------------------------------------------
// Writing text

struct WriteCase {
    const char *name;
    const char16_t *content;
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
    const char16_t *expected;
};

class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOnlyTheSetting)
{
    const WriteCase &c = GetParam();
    const QString written = profileWrite(q(c.content), q(c.section), q(c.key), q(c.value));
    EXPECT_EQ(str(written), str(q(c.expected)));
}

const WriteCase kWriteCases[] = {
    {"ReplacesInPlaceKeepingOtherLineEnds", u"[s]\na=1\r\nb=2\rc=3\n", u"s", u"b", u"9",
     u"[s]\na=1\r\nb=9\rc=3\n"},
    {"KeepsSpellingDropsBlanksAndQuotes", u"[Game]\r\n  Path = \"old\" \r\n", u"GAME", u"PATH", u"new",
     u"[Game]\r\nPath=new\r\n"},
    {"WritesValueExactlyAsGiven", u"[s]\r\nk=1\r\n", u"s", u"k", u" \"q\" ; x ",
     u"[s]\r\nk= \"q\" ; x \r\n"},
    {"WritesEmptyValue", u"[s]\r\nk=1\r\n", u"s", u"k", u"", u"[s]\r\nk=\r\n"},
    {"ReplacesLastLineWithoutBreak", u"[s]\r\nk=1", u"s", u"k", u"2", u"[s]\r\nk=2"},
    {"NewKeyAfterLastKeyBeforeBlanksAndComments",
     u"[s]\r\na=1\r\n\r\n; about t\r\n[t]\r\nx=1\r\n", u"s", u"b", u"2",
     u"[s]\r\na=1\r\nb=2\r\n\r\n; about t\r\n[t]\r\nx=1\r\n"},
    {"NewKeyAfterLastKeyBeforeOtherText", u"[s]\r\na=1\r\nnot a key\r\nc=3\r\nend\r\n", u"s", u"b", u"2",
     u"[s]\r\na=1\r\nnot a key\r\nc=3\r\nb=2\r\nend\r\n"},
    {"NewKeyInEmptySectionAfterHeader", u"[s]\r\n\r\n[t]\r\n", u"s", u"b", u"2",
     u"[s]\r\nb=2\r\n\r\n[t]\r\n"},
    {"NewKeyAboveCommentedCopy", u"[s]\r\n;b=1\r\n", u"s", u"b", u"2", u"[s]\r\nb=2\r\n;b=1\r\n"},
    {"NewKeyInSectionOfOtherCase", u"[GAME]\r\n", u"game", u"k", u"v", u"[GAME]\r\nk=v\r\n"},
    {"NewKeyUsesCrLfInLfFile", u"[s]\na=1\n\n", u"s", u"b", u"2", u"[s]\na=1\nb=2\r\n\n"},
    {"NewKeyAfterHeaderEndingFile", u"[s]", u"s", u"b", u"2", u"[s]\r\nb=2\r\n"},
    {"NewKeyAfterKeyEndingFile", u"[s]\na=1", u"s", u"b", u"2", u"[s]\na=1\r\nb=2\r\n"},
    {"NewSectionAfterFinalBreak", u"[s]\r\na=1\r\n", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"NewSectionAfterLfBreak", u"[s]\na=1\n", u"t", u"k", u"v", u"[s]\na=1\n[t]\r\nk=v\r\n"},
    {"NewSectionWithoutFinalBreak", u"[s]\r\na=1", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"NewSectionAfterTrailingComment", u"[s]\r\na=1\r\n\r\n; end", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n\r\n; end\r\n[t]\r\nk=v\r\n"},
    {"NewSectionInEmptyContent", u"", u"t", u"k", u"v", u"[t]\r\nk=v\r\n"},
    {"KeysBeforeFirstSectionUntouched", u"k=top\r\n[s]\r\n", u"s", u"k", u"v",
     u"k=top\r\n[s]\r\nk=v\r\n"},
    {"KeysBeforeAnySectionDoNotMakeOne", u"k=top\r\n", u"s", u"k", u"v",
     u"k=top\r\n[s]\r\nk=v\r\n"},
    {"UpdatesFirstOfTwoSections", u"[s]\r\na=1\r\n[s]\r\na=2\r\n", u"s", u"a", u"9",
     u"[s]\r\na=9\r\n[s]\r\na=2\r\n"},
    {"NewKeyGoesToFirstOfTwoSections", u"[s]\r\na=1\r\n[s]\r\nb=2\r\n", u"s", u"b", u"3",
     u"[s]\r\na=1\r\nb=3\r\n[s]\r\nb=2\r\n"},
    {"UpdatesFirstOfTwoKeys", u"[s]\r\na=1\r\nA=2\r\n", u"s", u"a", u"9", u"[s]\r\na=9\r\nA=2\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, ::testing::ValuesIn(kWriteCases), caseName);

// ---------------------------------------------------------------------------
// Files

const QString kConfig = QStringLiteral("launcher_config\\config.ini");

// Each case runs in a fresh game folder with a "launcher_config" folder and
// the code page it names ("" for the system's).
class IniFileTest : public ::testing::Test {
protected:
    IniFileTest() { folder_.makeDir(QStringLiteral("launcher_config")); }
    ~IniFileTest() override { setSystemCodePageOverride({}); }

    test::GameFolder folder_;
};

struct FileWriteCase {
    const char *name;
    const char *codePage;
    std::optional<QByteArray> initial; // empty: no file
    const char16_t *key;
    const char16_t *value;
    QByteArray expected;
};

class IniFileWriteTest : public IniFileTest, public ::testing::WithParamInterface<FileWriteCase> {};

TEST_P(IniFileWriteTest, WritesTheExpectedBytes)
{
    const FileWriteCase &c = GetParam();
    setSystemCodePageOverride(c.codePage);
    if (c.initial)
        folder_.write(kConfig, *c.initial);

    IniFile(kConfig).writeString(QStringLiteral("s"), q(c.key), q(c.value));

    EXPECT_EQ(str(folder_.read(kConfig)), str(c.expected));
    EXPECT_EQ(str(IniFile(kConfig).readString(QStringLiteral("s"), q(c.key), {})), str(q(c.value)));
}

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

void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class IniFileValueTest : public IniFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(IniFileValueTest, ReadsBackAsWrittenOrIsRefused)
{
    const ValueCase &c = GetParam();
    const QByteArray before("[s]\r\nk=old\r\nnext=1\r\n");
    folder_.write(kConfig, before);
    const IniFile file(kConfig);
    if (!c.line) {
        EXPECT_FALSE(profileValueText(c.value).has_value());
        try {
            file.writeString(QStringLiteral("s"), QStringLiteral("k"), c.value);
            ADD_FAILURE() << "write was not refused";
        } catch (const Failure &failure) {
            EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + kConfig));
        }
        EXPECT_EQ(str(folder_.read(kConfig)), str(before));
        return;
    }
    file.writeString(QStringLiteral("s"), QStringLiteral("k"), c.value);
    EXPECT_EQ(str(folder_.read(kConfig)),
              "[s]\r\nk=" + *c.line + "\r\nnext=1\r\n");
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("<default>"))),
              str(c.value));
}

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

const FileReadCase kFileReadCases[] = {
    {"Utf16Le", "", utf16leMarked(u"[s]\r\nk=Привет\r\n"), u"Привет"},
    {"Utf8MarkBeforeHeader", "", utf8Marked(u"[s]\r\nk=Grüße\r\n"), u"Grüße"},
    {"Windows1251", "windows-1251", QByteArray("[s]\r\nk=\xCF\xF0\xE8\xE2\xE5\xF2"), u"Привет"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniFileReadTest, ::testing::ValuesIn(kFileReadCases), caseName);

TEST_F(IniFileTest, ForwardAndBackSlashesNameTheSameFile)
{
    IniFile(QStringLiteral("launcher_config/config.ini")).writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    const IniFile file(kConfig);
    EXPECT_EQ(str(file.fileName()), str(kConfig));
    EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "v");
    const IniFile absolute(folder_.file(QStringLiteral("launcher_config/config.ini")));
    EXPECT_EQ(str(absolute.readString(QStringLiteral("s"), QStringLiteral("k"), {})), "v");
}

TEST_F(IniFileTest, ReadsTheFileAfreshEachTime)
{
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
    const IniSnapshot snapshot{IniFile(kConfig)};
    folder_.write(kConfig, "[s]\r\ntext=two\r\nflag=0\r\nnumber=8\r\n");
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("s"), QStringLiteral("text"), {})), "one");
    EXPECT_TRUE(snapshot.readBool(QStringLiteral("s"), QStringLiteral("flag"), false));
    EXPECT_EQ(snapshot.readInteger(QStringLiteral("s"), QStringLiteral("number"), -1), 7);
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("S"), QStringLiteral("TEXT"), {})), "one");
    const QString d = QStringLiteral("d");
    EXPECT_EQ(str(snapshot.readString(QStringLiteral("s"), QStringLiteral("other"), d)), "d");

    folder_.remove(kConfig);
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
            EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + r.name));
        }
        // Reading never throws: the default stands in.
        EXPECT_EQ(str(file.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d"))), "d");
    }
    EXPECT_FALSE(folder_.exists(QStringLiteral("missing")));
}


TEST_F(IniFileTest, WriteProtectedFileRefusedAndKept)
{
    const QByteArray content("[s]\r\nk=1\r\n");
    folder_.write(kConfig, content);
    const test::ProtectedFile guard(folder_.file(kConfig));
    if (!guard.isProtected())
        GTEST_SKIP() << "cannot write-protect a file here";

    try {
        IniFile(kConfig).writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2"));
        ADD_FAILURE() << "write was not refused";
    } catch (const Failure &failure) {
        EXPECT_EQ(str(failure.text()), str(QStringLiteral("Unable to write to ") + kConfig));
    }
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
    const IniFile file(kConfig);
    for (const Typed &c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no key");
        folder_.write(kConfig, QByteArray("[s]\r\n") + (c.line ? c.line : "other=1"));
        EXPECT_EQ(file.readInteger(QStringLiteral("s"), QStringLiteral("n"), -99), c.integer);
        EXPECT_EQ(file.readBool(QStringLiteral("s"), QStringLiteral("n"), true), c.withTrue);
        EXPECT_EQ(file.readBool(QStringLiteral("s"), QStringLiteral("n"), false), c.withFalse);
    }
}

TEST_F(IniFileTest, TypedWritesUseOneZeroAndDecimal)
{
    const IniFile file(kConfig);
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
    setSystemCodePageOverride("Shift_JIS");
    const QByteArray before("[config]\r\nold=\x81\x20\xFF\x98\r\n");
    folder_.write(QStringLiteral("config.ini"), before);
    IniFile(QStringLiteral("config.ini")).writeString(QStringLiteral("config"), QStringLiteral("ap"),
                                                      QStringLiteral("€"));
    EXPECT_TRUE(folder_.read(QStringLiteral("config.ini")).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(folder_.read(QStringLiteral("config.ini.bak")), before);

    // A file the code page reads whole needs no backup.
    folder_.write(QStringLiteral("plain.ini"), "[config]\r\nold=1\r\n");
    IniFile(QStringLiteral("plain.ini")).writeString(QStringLiteral("config"), QStringLiteral("ap"),
                                                     QStringLiteral("€"));
    EXPECT_FALSE(folder_.exists(QStringLiteral("plain.ini.bak")));
}

} // namespace
} // namespace corvane
