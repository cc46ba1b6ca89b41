// The launcher's command-line options.

#include "app/command_line.h"
#include "app/launcher_arguments.h"

#include "support/named_cases.h"
#include "support/speaking.h"
#include "support/test_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using test::PrintTo;
using test::str;

// One parse. gameFolder is nullopt when no folder was given; problem and problemArgument name the
// first bad argument, which need not stop the rest from being read.
struct LineCase {
    const char *name;
    QStringList arguments; // after the program
    std::optional<QString> gameFolder;
    CommandLine::Problem problem;
    QString problemArgument;
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, ReadsTheOptions)
{
    const LineCase &c = GetParam();
    // parseCommandLine takes the whole argv-style list with the program name first, so every case
    // prepends it.
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("Corvane")} + c.arguments);
    EXPECT_EQ(line.gameFolder, c.gameFolder);
    EXPECT_EQ(line.problem, c.problem);
    EXPECT_EQ(str(line.problemArgument), str(c.problemArgument));
}

using Problem = CommandLine::Problem;
// A folder name with blanks, which must come back whole as one value.
const QString kGames = QStringLiteral("/home/player/Left 4 Dead 2");

// TheLastOneCounts: a repeated option keeps its last value. UnknownThenGood: an unknown option is
// reported, yet the folder after it is still read, and the problem names the first bad word.
// MissingValue: an option at the end of the line has no value and is reported by name.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::Values(
    LineCase{"Nothing", {}, std::nullopt, Problem::None, {}},
    LineCase{"GameFolder", {QStringLiteral("--game-folder"), kGames}, kGames, Problem::None, {}},
    LineCase{"GameFolderJoined", {QStringLiteral("--game-folder=") + kGames}, kGames, Problem::None, {}},
    LineCase{"TheLastOneCounts", {QStringLiteral("--game-folder=/a"), QStringLiteral("--game-folder"),
                                  QStringLiteral("/b")}, QStringLiteral("/b"), Problem::None, {}},
    // A value that looks like an option is still the folder's name.
    LineCase{"ValueLikeAnOption", {QStringLiteral("--game-folder"), QStringLiteral("--x")},
             QStringLiteral("--x"), Problem::None, {}},
    LineCase{"MissingValue", {QStringLiteral("--game-folder")}, std::nullopt, Problem::MissingValue,
             QStringLiteral("--game-folder")},
    LineCase{"Unknown", {QStringLiteral("--gamefolder"), QStringLiteral("/x")}, std::nullopt,
             Problem::UnknownOption, QStringLiteral("--gamefolder")},
    LineCase{"UnknownThenGood", {QStringLiteral("-x"), QStringLiteral("--game-folder=/a")},
             QStringLiteral("/a"), Problem::UnknownOption, QStringLiteral("-x")}),
    test::caseName);

// Each optional is nullopt when its option is absent; EmptyPassword shows that an empty string
// given as a value is not nullopt.
struct StartCase {
    const char *name;
    QStringList arguments; // after the program
    std::optional<QString> create;
    std::optional<QString> connect;
    std::optional<QString> password;
    bool help;
    CommandLine::Problem problem;
};

class StartOptionsTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartOptionsTest, ReadsWhatToStart)
{
    const StartCase &c = GetParam();
    const CommandLine line = parseCommandLine(QStringList{QStringLiteral("Corvane")} + c.arguments);
    EXPECT_EQ(line.createSetup, c.create);
    EXPECT_EQ(line.connectAddress, c.connect);
    EXPECT_EQ(line.password, c.password);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.problem, c.problem);
}

const QString kNight = QStringLiteral("Versus night");
const QString kServer = QStringLiteral("127.0.0.1:27015");

// Conflicting or lone options keep their values but set the problem: with both create and connect
// each value is kept, and so is a password without connect. --help=x is an unknown option, not
// help.
INSTANTIATE_TEST_SUITE_P(Lines, StartOptionsTest, ::testing::Values(
    StartCase{"Create", {QStringLiteral("--create"), kNight}, kNight, {}, {}, false, Problem::None},
    StartCase{"CreateJoined", {QStringLiteral("--create=") + kNight}, kNight, {}, {}, false, Problem::None},
    StartCase{"ConnectWithPassword", {QStringLiteral("--connect"), kServer, QStringLiteral("--password=a b")},
              {}, kServer, QStringLiteral("a b"), false, Problem::None},
    // An empty password is a password given: the server has none.
    StartCase{"EmptyPassword", {QStringLiteral("--connect"), kServer, QStringLiteral("--password"), QString()},
              {}, kServer, QString(), false, Problem::None},
    StartCase{"Help", {QStringLiteral("--help")}, {}, {}, {}, true, Problem::None},
    StartCase{"HelpTakesNoValue", {QStringLiteral("--help=x")}, {}, {}, {}, false, Problem::UnknownOption},
    StartCase{"CreateAndConnect", {QStringLiteral("--create"), kNight, QStringLiteral("--connect"), kServer},
              kNight, kServer, {}, false, Problem::CreateAndConnect},
    StartCase{"PasswordAlone", {QStringLiteral("--password"), QStringLiteral("x")}, {}, {},
              QStringLiteral("x"), false, Problem::PasswordAlone},
    StartCase{"CreateMissingName", {QStringLiteral("--create")}, {}, {}, {}, false, Problem::MissingValue}),
    test::caseName);

// With no Speaking in place the problem text is expected in Russian. After test::Speaking
// english(true) the same problems come out in English, and a line without a problem gives an empty
// text.
TEST(CommandLineText, NamesTheArgumentInTheInterfaceLanguage)
{
    CommandLine line = parseCommandLine({QStringLiteral("Corvane"), QStringLiteral("--bogus")});
    EXPECT_EQ(str(line.problemText()), "Неизвестный параметр командной строки: --bogus");
    test::Speaking english(true);
    EXPECT_EQ(str(line.problemText()), "Unknown command-line option: --bogus");
    line = parseCommandLine({QStringLiteral("Corvane"), QStringLiteral("--game-folder")});
    EXPECT_EQ(str(line.problemText()), "The command-line option --game-folder needs a value");
    EXPECT_TRUE(parseCommandLine({QStringLiteral("Corvane")}).problemText().isEmpty());
}

// forQt is what LauncherArguments passes on to Qt after the program, and takenByQt is the part the
// simulated Qt removes. The other fields are what commandLine() reads after that removal.
struct SplitCase {
    const char *name;
    std::vector<const char *> arguments; // after the program
    std::vector<const char *> forQt;     // what Qt is given, after the program
    std::vector<const char *> takenByQt; // of those, what Qt reads as its own
    std::optional<QString> create;
    std::optional<QString> connect;
    std::optional<QString> password;
    CommandLine::Problem problem;
};

class ArgumentSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Qt takes its options out of the list it was given and moves the rest to
// the front, as QApplication does.
void takeAsQt(LauncherArguments &arguments, const std::vector<const char *> &taken)
{
    // Compacts argv in place. kept starts at 1 so the program name stays; each word not in taken
    // moves down to kept; then argv is closed with nullptr and qtArgc shrinks to match. Corvane
    // -platform offscreen -reverse with all three taken ends as Corvane alone, qtArgc 1. Words
    // match by whole-string equality, so every copy of a taken word goes.
    char **argv = arguments.qtArgv();
    int kept = 1;
    for (int at = 1; at < arguments.qtArgc(); ++at) {
        const bool isTaken = std::any_of(taken.begin(), taken.end(),
                                         [&](const char *word) { return std::string(word) == argv[at]; });
        if (!isTaken)
            argv[kept++] = argv[at];
    }
    argv[kept] = nullptr;
    arguments.qtArgc() = kept;
}

// The launcher's options and their values never reach Qt, whatever they look
// like; what is left is Qt's, and whatever Qt does not take is an unknown option.
TEST_P(ArgumentSplitTest, KeepsOurValuesAwayFromQt)
{
    const SplitCase &c = GetParam();
    // Words of their own, as the system hands them over.
    std::vector<std::string> words{"Corvane"};
    for (const char *argument : c.arguments)
        words.emplace_back(argument);
    // argv will point into the strings owned by words, so words must stay unchanged from here on;
    // growing it could move the strings' storage.
    std::vector<char *> argv;
    QStringList decoded;
    for (std::string &word : words) {
        argv.push_back(word.data());
        decoded.append(QString::fromStdString(word));
    }
    // A null after the last word, as a real argv has.
    argv.push_back(nullptr);

    // The raw words and their decoded text are given side by side.
    LauncherArguments arguments(int(words.size()), argv.data(), decoded);
    std::vector<std::string> forQt;
    for (int at = 0; at < arguments.qtArgc(); ++at)
        forQt.emplace_back(arguments.qtArgv()[at]);
    // The array given to Qt must end in a null at qtArgc, as argv does.
    EXPECT_EQ(arguments.qtArgv()[arguments.qtArgc()], nullptr);
    std::vector<std::string> expected{"Corvane"};
    expected.insert(expected.end(), c.forQt.begin(), c.forQt.end());
    EXPECT_EQ(forQt, expected);

    // commandLine() is read only after Qt has taken its words. A word handed to Qt that Qt leaves,
    // such as --bogus in NeitherTakesIt, becomes an unknown option.
    takeAsQt(arguments, c.takenByQt);
    const CommandLine line = arguments.commandLine();
    EXPECT_EQ(line.createSetup, c.create);
    EXPECT_EQ(line.connectAddress, c.connect);
    EXPECT_EQ(line.password, c.password);
    EXPECT_EQ(line.problem, c.problem);
}

// Values of the launcher's own options stay with the launcher even when they look like Qt options,
// so Qt gets nothing in the first four cases. Other words pass to Qt in their order. In
// ProblemsAfterQt a password without connect is still found after Qt's turn.
INSTANTIATE_TEST_SUITE_P(Lines, ArgumentSplitTest, ::testing::Values(
    SplitCase{"CreateReverse", {"--create", "-reverse"}, {}, {}, QStringLiteral("-reverse"), {}, {},
              Problem::None},
    SplitCase{"CreateStyleSheet", {"--create", "-stylesheet=x.qss"}, {}, {},
              QStringLiteral("-stylesheet=x.qss"), {}, {}, Problem::None},
    SplitCase{"CreateJoined", {"--create=-reverse"}, {}, {}, QStringLiteral("-reverse"), {}, {},
              Problem::None},
    SplitCase{"ValuesLikeQtOptions", {"--connect", "-platform", "--password", "-style"}, {}, {}, {},
              QStringLiteral("-platform"), QStringLiteral("-style"), Problem::None},
    SplitCase{"QtOptionsOfTheirOwn", {"-platform", "offscreen", "--create", "x", "-reverse"},
              {"-platform", "offscreen", "-reverse"}, {"-platform", "offscreen", "-reverse"},
              QStringLiteral("x"), {}, {}, Problem::None},
    SplitCase{"NeitherTakesIt", {"--create", "x", "--bogus"}, {"--bogus"}, {}, QStringLiteral("x"), {},
              {}, Problem::UnknownOption},
    SplitCase{"MissingValue", {"-reverse", "--create"}, {"-reverse"}, {"-reverse"}, {}, {}, {},
              Problem::MissingValue},
    SplitCase{"ProblemsAfterQt", {"--create", "-reverse", "--password=-x"}, {}, {},
              QStringLiteral("-reverse"), {}, QStringLiteral("-x"), Problem::PasswordAlone}),
    test::caseName);

} // namespace
} // namespace corvane
