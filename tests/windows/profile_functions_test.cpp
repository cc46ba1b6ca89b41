// The INI layer beside the system's own profile functions over the same
// cases: GetPrivateProfileStringW reads the value the layer reads, and
// WritePrivateProfileStringW leaves the bytes the layer writes.

#include "platform/ini_file.h"
#include "support/game_folder.h"
#include "support/ini_cases.h"
#include "support/named_cases.h"
#include "support/test_text.h"
#include "wine.h"

#include <QDir>

#include <gtest/gtest.h>

#include <qt_windows.h>

#include <string>
#include <string_view>

namespace corvane {
namespace {

using namespace test;
using test::PrintTo;

// Cases where Wine's profile functions are known to do otherwise than
// Windows'. Under Wine such a case is reported as skipped, by name, with what
// Wine did; on Windows it is checked like every other.
struct WineDifference {
    const char *name;
    const char *what;
};

const WineDifference kWineDifferences[] = {
    {"HeaderNameEndsAtFirstBracket", "Wine takes the section name up to the last \"]\""},
    {"HeaderWithoutCloseBracket", "Wine takes a line without \"]\" for no header"},
    {"KeysBeforeFirstSectionIgnored", "Wine finds keys before the first section under \"\""},
    {"ReplacesInPlaceKeepingOtherLineEnds", "Wine rewrites every line with CR LF"},
    {"WritesValueExactlyAsGiven", "Wine drops the blanks a value begins with"},
    {"ReplacesLastLineWithoutBreak", "Wine ends the file with a line break"},
    {"NewKeyAfterLastKeyBeforeBlanksAndComments", "Wine drops blank lines and adds the key after the comment"},
    {"NewKeyAfterLastKeyBeforeOtherText", "Wine adds the key after the section's other text"},
    {"NewKeyInEmptySectionAfterHeader", "Wine drops blank lines"},
    {"NewKeyAboveCommentedCopy", "Wine adds the key after the comment"},
    {"NewKeyUsesCrLfInLfFile", "Wine rewrites every line with CR LF and drops blank lines"},
    {"NewKeyAfterKeyEndingFile", "Wine rewrites every line with CR LF"},
    {"NewSectionAfterLfBreak", "Wine rewrites every line with CR LF"},
    {"NewSectionAfterTrailingComment", "Wine drops blank lines"},
};

const char *wineDifference(std::string_view name)
{
    for (const WineDifference &difference : kWineDifferences) {
        if (name == difference.name)
            return difference.what;
    }
    return nullptr;
}

// Why the case is skipped: it is a known difference, the system did not
// agree, and this is Wine. Empty when it is checked.
std::string wineSkip(const char *name, bool agrees, const std::string &wineGave)
{
    const char *what = wineDifference(name);
    if (agrees || !what || !runningUnderWine())
        return {};
    return "Wine differs from Windows in " + std::string(name) + ": " + what + "; it gave: " + wineGave;
}

class ProfileFunctionsTest : public ::testing::Test {
protected:
    // Each case has a file of its own: Wine keeps recently used profile
    // files in memory.
    std::wstring path(const QString &name) const
    {
        return QDir::toNativeSeparators(folder_.file(name)).toStdWString();
    }

    GameFolder folder_;
};

class SystemReadTest : public ProfileFunctionsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SystemReadTest, ReadsWhatTheLayerReads)
{
    const ReadCase &c = GetParam();
    const QString fallback = QStringLiteral("<default>");
    folder_.write(QStringLiteral("case.ini"), q(c.content).toUtf8());

    wchar_t buffer[4096] = {};
    const DWORD length = ::GetPrivateProfileStringW(
        reinterpret_cast<LPCWSTR>(c.section), reinterpret_cast<LPCWSTR>(c.key),
        reinterpret_cast<LPCWSTR>(fallback.utf16()), buffer, DWORD(std::size(buffer)),
        path(QStringLiteral("case.ini")).c_str());
    const QString system = QString::fromWCharArray(buffer, int(length));
    const QString layer = profileRead(q(c.content), q(c.section), q(c.key), fallback);
    const QString expected = c.expected ? q(c.expected) : fallback;

    if (const std::string skip = wineSkip(c.name, system == expected, str(system)); !skip.empty())
        GTEST_SKIP() << skip;
    EXPECT_EQ(str(system), str(expected));
    EXPECT_EQ(str(system), str(layer));
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemReadTest, ::testing::ValuesIn(kReadCases), caseName);

class SystemWriteTest : public ProfileFunctionsTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SystemWriteTest, WritesTheBytesTheLayerWrites)
{
    const WriteCase &c = GetParam();
    folder_.write(QStringLiteral("case.ini"), q(c.content).toUtf8());

    ASSERT_TRUE(::WritePrivateProfileStringW(
        reinterpret_cast<LPCWSTR>(c.section), reinterpret_cast<LPCWSTR>(c.key),
        reinterpret_cast<LPCWSTR>(c.value), path(QStringLiteral("case.ini")).c_str()));
    const QByteArray system = folder_.read(QStringLiteral("case.ini"));
    const QByteArray layer = profileWrite(q(c.content), q(c.section), q(c.key), q(c.value)).toUtf8();
    const QByteArray expected = q(c.expected).toUtf8();

    if (const std::string skip = wineSkip(c.name, system == expected, hex(system)); !skip.empty())
        GTEST_SKIP() << skip;
    EXPECT_EQ(hex(system), hex(expected));
    EXPECT_EQ(hex(system), hex(layer));
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemWriteTest, ::testing::ValuesIn(kWriteCases), caseName);

// The name a difference is listed under is a case of the tables, so a
// renamed case cannot silently lose its note.
TEST(WineDifferences, NameCasesOfTheTables)
{
    for (const WineDifference &difference : kWineDifferences) {
        bool found = false;
        for (const ReadCase &c : kReadCases)
            found = found || std::string_view(c.name) == difference.name;
        for (const WriteCase &c : kWriteCases)
            found = found || std::string_view(c.name) == difference.name;
        EXPECT_TRUE(found) << difference.name;
    }
}

} // namespace
} // namespace corvane
