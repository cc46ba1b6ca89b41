#include "launch/launch_checks.h"

#include "support/qt_printers.h"
#include "support/speaking.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane {
namespace {

using Box = LaunchRefusal::Box;

QString u16(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// A coop server on the first map that passes every check.
CreateSetup coopServer()
{
    CreateSetup setup;
    setup.mode = GameModeId::Campaign;
    setup.map = QStringLiteral("c1m1_hotel");
    setup.port = QStringLiteral("27015");
    setup.slots = QStringLiteral("8");
    return setup;
}

// What the create tab says when its selection points at an empty line.
const MissingLine kMapLine { QStringLiteral("launcher_config/map_coop_ori.txt"), 4 };
const MissingLine kIndexLine { QStringLiteral("launcher_config/mut_index.txt"), 11 };

struct Expected {
    Expected(Box box, QStringView english, QStringView russian)
        : box(box), english(english.toString()), russian(russian.toString())
    {
    }
    Box box;
    QString english;
    QString russian;
};

// Runs the check in English, then in Russian, and compares both refusals.
template <typename Check>
void expectRefusal(const Check &check, const std::optional<Expected> &expected)
{
    std::optional<LaunchRefusal> english;
    {
        const test::Speaking speaking(englishLanguage());
        english = check();
    }
    const std::optional<LaunchRefusal> russian = check();
    ASSERT_EQ(english.has_value(), expected.has_value());
    ASSERT_EQ(russian.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(english->box, expected->box);
    EXPECT_EQ(russian->box, expected->box);
    EXPECT_EQ(english->text, expected->english);
    EXPECT_EQ(russian->text, expected->russian);
}

const Expected kPort { Box::Warning, u"Port: only digits are allowed, up to 65535!",
    u"Порт: допускаются только цифры, не больше 65535!" };
const Expected kSlots { Box::Warning, u"Slots: only digits are allowed!",
    u"Слоты: допускаются только цифры!" };
const Expected kPasswordQuote { Box::Warning, u"Password: the double quote (\") is not allowed!",
    u"Пароль: двойная кавычка (\") не допускается!" };
// A value that would start an option of the game's own is no value to it.
const Expected kPasswordOption { Box::Warning,
    u"The password cannot begin with \"+\" or \"-\": the game cannot take it as a value and "
    u"would read it as an option of its own!",
    u"Пароль не может начинаться с \"+\" или \"-\": игра не может принять его как значение и "
    u"прочтёт его как свой параметр!" };

TEST(CheckCreateServer, RefusesWhatCannotGoOnTheCommandLineAndPassesItsNeighbours)
{
    const struct {
        const char *what;
        void (*change)(CreateSetup &);
        std::optional<Expected> refusal;
        SelectionGaps gaps = {};
    } cases[] = {
        { "all fine", [](CreateSetup &) {}, std::nullopt },
        { "empty port and slots",
            [](CreateSetup &in) {
                in.port.clear();
                in.slots.clear();
            },
            std::nullopt },
        { "highest port", [](CreateSetup &in) { in.port = QStringLiteral("65535"); },
            std::nullopt },
        { "port too high", [](CreateSetup &in) { in.port = QStringLiteral("65536"); },
            kPort },
        { "port with a command",
            [](CreateSetup &in) { in.port = QStringLiteral("27015 +exec x"); }, kPort },
        { "port with a blank", [](CreateSetup &in) { in.port = QStringLiteral("27015 "); },
            kPort },
        { "slots in words", [](CreateSetup &in) { in.slots = QStringLiteral("eight"); },
            kSlots },
        { "negative slots", [](CreateSetup &in) { in.slots = QStringLiteral("-8"); },
            kSlots },
        { "port before slots",
            [](CreateSetup &in) {
                in.port = QStringLiteral("x");
                in.slots = QStringLiteral("y");
            },
            kPort },
        { "ordinary password",
            [](CreateSetup &in) { in.password = QStringLiteral("s3cr3t!"); }, std::nullopt },
        { "password with blanks",
            [](CreateSetup &in) { in.password = QStringLiteral("a b"); }, std::nullopt },
        { "password of blanks", [](CreateSetup &in) { in.password = QStringLiteral("   "); },
            std::nullopt },
        { "password with a quote",
            [](CreateSetup &in) { in.password = QStringLiteral("a\" +exec evil.cfg \"b"); },
            kPasswordQuote },
        { "password as a command", [](CreateSetup &in) { in.password = QStringLiteral("+quit"); },
            kPasswordOption },
        { "password as an option",
            [](CreateSetup &in) { in.password = QStringLiteral("-insecure"); }, kPasswordOption },
        { "password as a command after blanks",
            [](CreateSetup &in) { in.password = QStringLiteral(" \t+quit"); }, kPasswordOption },
        { "password with signs inside",
            [](CreateSetup &in) { in.password = QStringLiteral("a+b -c"); }, std::nullopt },
        { "the quote before the sign",
            [](CreateSetup &in) { in.password = QStringLiteral("+\""); }, kPasswordQuote },
        { "no map selected", [](CreateSetup &in) { in.map.clear(); },
            Expected { Box::Warning, u"No map is selected!", u"Не выбрана карта!" } },
        { "no internal name", [](CreateSetup &in) { in.map.clear(); },
            Expected { Box::Warning,
                u"The file \"launcher_config/map_coop_ori.txt\" has no name for the selected map "
                u"(line 5)!",
                u"В файле \"launcher_config/map_coop_ori.txt\" нет имени для выбранной карты "
                u"(строка 5)!" },
            SelectionGaps { kMapLine, std::nullopt } },
        { "map name with a command",
            [](CreateSetup &in) {
                in.map = QStringLiteral("c1m1_hotel +exec evil.cfg");
            },
            Expected { Box::Error,
                u"Invalid map value \"c1m1_hotel +exec evil.cfg\". Only letters, digits, \"_\", "
                u"\"-\" "
                u"and \".\" are allowed, and the value may not begin with \"-\" or \"+\".",
                u"Недопустимое значение карты \"c1m1_hotel +exec evil.cfg\". Допускаются только "
                u"латинские буквы, цифры, \"_\", \"-\" и \".\", и значение не может начинаться с "
                u"\"-\" или \"+\"." } },
        { "map name as an option",
            [](CreateSetup &in) { in.map = QStringLiteral("-insecure"); },
            Expected { Box::Error,
                u"Invalid map value \"-insecure\". Only letters, digits, \"_\", \"-\" and \".\" "
                u"are "
                u"allowed, and the value may not begin with \"-\" or \"+\".",
                u"Недопустимое значение карты \"-insecure\". Допускаются только латинские буквы, "
                u"цифры, \"_\", \"-\" и \".\", и значение не может начинаться с \"-\" или "
                u"\"+\"." } },
        { "mutation",
            [](CreateSetup &in) {
                in.mode = GameModeId::Mutations;
                in.mutation = QStringLiteral("mutation4");
            },
            std::nullopt },
        { "no mutation selected", [](CreateSetup &in) { in.mode = GameModeId::Mutations; },
            Expected { Box::Warning, u"No mutation is selected!", u"Не выбрана мутация!" } },
        { "no index line", [](CreateSetup &in) { in.mode = GameModeId::Mutations; },
            Expected { Box::Warning,
                u"The file \"launcher_config/mut_index.txt\" has no line for the selected mutation "
                u"(line 12)!",
                u"В файле \"launcher_config/mut_index.txt\" нет строки для выбранной мутации "
                u"(строка 12)!" },
            SelectionGaps { std::nullopt, kIndexLine } },
        { "a gap of the map comes before the mutation's",
            [](CreateSetup &in) {
                in.mode = GameModeId::Mutations;
                in.map.clear();
            },
            Expected { Box::Warning,
                u"The file \"launcher_config/map_coop_ori.txt\" has no name for the selected map "
                u"(line 5)!",
                u"В файле \"launcher_config/map_coop_ori.txt\" нет имени для выбранной карты "
                u"(строка 5)!" },
            SelectionGaps { kMapLine, kIndexLine } },
        { "index line with a command",
            [](CreateSetup &in) {
                in.mode = GameModeId::Mutations;
                in.mutation = QStringLiteral("foo +exec evil");
            },
            Expected { Box::Error,
                u"Invalid mutation value \"foo +exec evil\". Only letters, digits, \"_\", \"-\" "
                u"and "
                u"\".\" are allowed, and the value may not begin with \"-\" or \"+\".",
                u"Недопустимое значение мутации \"foo +exec evil\". Допускаются только латинские "
                u"буквы, цифры, \"_\", \"-\" и \".\", и значение не может начинаться с \"-\" или "
                u"\"+\"." } },
        { "mutation ignored in another mode",
            [](CreateSetup &in) { in.mutation = QStringLiteral("foo +exec evil"); }, std::nullopt },
        { "extra parameters stay free",
            [](CreateSetup &in) {
                in.options.extra = QStringLiteral("+exec my.cfg \"quoted\" -dev");
            },
            std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CreateSetup setup = coopServer();
        c.change(setup);
        expectRefusal([&] { return checkCreateServer(setup, c.gaps); }, c.refusal);
    }
}

TEST(CheckCreateServer, AValueFromAFileIsNamedOnlyAsFarAsABoxCanShow)
{
    CreateSetup setup = coopServer();
    setup.map = QString(5000, u'x') + QStringLiteral(" +exec evil");
    const std::optional<LaunchRefusal> refusal = checkCreateServer(setup);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->text.contains(QString(1000, u'x') + QChar(0x2026) + u'"'));
    EXPECT_LT(refusal->text.size(), 1200);
}

// A join's address is read once where the player chose it; the request then
// needs only its password checked.
TEST(CheckJoin, RefusesNoAddressOneTheGrammarDoesNotReadAndAPasswordThatIsNoValue)
{
    using From = JoinRequest::From;
    const Expected noServer { Box::Warning,
        u"No server to connect to: type an address under \"Fast connection\" or pick a server "
        u"with an address in the list!",
        u"Не указан сервер: введите адрес в поле \"Быстрое соединение\" или выберите в списке "
        u"сервер с адресом!" };
    const auto badAddress = [](Box box, QStringView value) {
        return Expected { box,
            QStringLiteral("Invalid server address \"%1\". Only a host name, an IPv4 "
                           "address or an IPv6 address in brackets is allowed, "
                           "optionally followed by \":\" and a port.")
                .arg(value),
            QStringLiteral("Недопустимый адрес сервера \"%1\". Допускается только "
                           "имя хоста, адрес IPv4 или адрес IPv6 в квадратных скобках, "
                           "за которыми может следовать \":\" и порт.")
                .arg(value) };
    };
    const struct {
        const char *what;
        const char16_t *password;
        const char16_t *address;
        From from;
        std::optional<Expected> refusal;
    } cases[] = {
        { "listed IPv4", u"", u"127.0.0.1:27015", From::ServerList, std::nullopt },
        { "listed IPv6", u"", u"[2001:db8::1]:27015", From::ServerList, std::nullopt },
        { "listed host name", u"pw", u"l4d2.example.org", From::ServerList, std::nullopt },
        { "listed with blanks around", u"", u" 127.0.0.1:27015 ", From::ServerList, std::nullopt },
        { "empty list", u"", u"", From::ServerList, noServer },
        { "listed without an address", u"", u"  ", From::ServerList, noServer },
        { "listed with a command", u"", u"127.0.0.1:27015 +exec evil.cfg", From::ServerList,
            badAddress(Box::Error, u"127.0.0.1:27015 +exec evil.cfg") },
        { "listed with a quote", u"", u"1.2.3.4\"", From::ServerList, badAddress(Box::Error, u"1.2.3.4\"") },
        { "listed option", u"", u"-console", From::ServerList, badAddress(Box::Error, u"-console") },
        { "found by the browser", u"", u"+exec", From::Browser, badAddress(Box::Error, u"+exec") },
        { "typed address", u"", u"1.2.3.4:27015", From::FastConnection, std::nullopt },
        { "typed blanks only", u"", u"   ", From::FastConnection, noServer },
        { "typed with a blank is two words", u"", u"1.2.3.4 -novid", From::FastConnection,
            badAddress(Box::Warning, u"1.2.3.4 -novid") },
        { "typed with a quote", u"", u"1.2.3.4\" +exec \"x", From::FastConnection,
            badAddress(Box::Warning, u"1.2.3.4\" +exec \"x") },
        { "typed with a semicolon", u"", u"1.2.3.4;exec evil", From::FastConnection,
            badAddress(Box::Warning, u"1.2.3.4;exec evil") },
        { "an option on the command line", u"", u"+exec", From::CommandLine,
            badAddress(Box::Warning, u"+exec") },
        { "password with blanks", u"a b", u"1.2.3.4", From::ServerList, std::nullopt },
        { "password with a semicolon", u"a;exec x", u"1.2.3.4", From::ServerList, std::nullopt },
        { "password with a quote", u"\"", u"1.2.3.4", From::FastConnection, kPasswordQuote },
        { "password as a command", u"+quit", u"127.0.0.1", From::CommandLine, kPasswordOption },
        { "password as an option", u"-insecure", u"127.0.0.1", From::FastConnection, kPasswordOption },
        { "listed server, typed password", u"+exec x", u"127.0.0.1", From::ServerList, kPasswordOption },
        { "password with a sign inside", u"pass -word", u"127.0.0.1", From::FastConnection, std::nullopt },
        { "the address before the password", u"x\"", u"bad address", From::ServerList,
            badAddress(Box::Error, u"bad address") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectRefusal(
            [&]() -> std::optional<LaunchRefusal> {
                const auto read = readJoinAddress(u16(c.address), c.from);
                if (const auto *refusal = std::get_if<LaunchRefusal>(&read))
                    return *refusal;
                return checkJoin({ std::get<ServerAddress>(read), {}, u16(c.password), c.from });
            },
            c.refusal);
    }
}

} // namespace
} // namespace corvane
