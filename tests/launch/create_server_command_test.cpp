#include "launch/create_server_command.h"

#include "support/named_cases.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using test::caseName;
using test::PrintTo;

// A coop server on the first map; each case changes only what it is about.
CreateSetup coopServer()
{
    CreateSetup setup;
    setup.mode = GameModeId::Campaign;
    setup.map = QStringLiteral("c1m1_hotel");
    setup.difficulty = QStringLiteral("Normal");
    setup.port = QStringLiteral("27015");
    setup.slots = QStringLiteral("32");
    return setup;
}

struct CreateCase {
    const char *name;
    void (*change)(CreateSetup &);
    const char16_t *expected;
};

class CreateServerParametersTest : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateServerParametersTest, BuildsTheExactString)
{
    const CreateCase &c = GetParam();
    CreateSetup setup = coopServer();
    c.change(setup);
    EXPECT_EQ(createServerParameters(setup).toStdString(),
              QString::fromUtf16(c.expected).toStdString());
}

const CreateCase kCreateCases[] = {
    {"NothingChanged", [](CreateSetup &) {},
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"ConsoleAndLan",
     [](CreateSetup &in) {
         in.options.console = true;
         in.options.lan = true;
     },
     u" -console +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_lan 1"},
    {"NoIntroOnly", [](CreateSetup &in) { in.options.noIntro = true; },
     u" -novid +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"EveryPieceInOrder",
     [](CreateSetup &in) {
         in.options = {true, true, true, true, QStringLiteral("+sv_cheats 1")};
         in.password = QStringLiteral("secret");
     },
     u" -console -novid +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal"
     u" +maxplayers 32 +sv_password secret +sv_lan 1 +sv_allow_lobby_connect_only 0  +sv_cheats 1"},
    {"AnotherModeMapAndLevel",
     [](CreateSetup &in) {
         in.mode = GameModeId::Versus;
         in.map = QStringLiteral("c5m1_waterfront");
         in.difficulty = QStringLiteral("Hard");
     },
     u" +map c5m1_waterfront +mp_gamemode versus +port 27015 +z_difficulty Hard +maxplayers 32"},
    {"NotALevelGivesNoPiece",
     [](CreateSetup &in) { in.difficulty = QStringLiteral("hard"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +maxplayers 32"},
    {"EmptyDifficultyGivesNoPiece", [](CreateSetup &in) { in.difficulty.clear(); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +maxplayers 32"},
    {"NoModeGivesNoPiece", [](CreateSetup &in) { in.mode.reset(); },
     u" +map c1m1_hotel +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"EmptyMapName", [](CreateSetup &in) { in.map.clear(); },
     u" +map  +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"MutationReplacesFixedMode",
     [](CreateSetup &in) {
         in.mode = GameModeId::Mutations;
         in.mutation = QStringLiteral("mutation4");
     },
     u" +map c1m1_hotel +mp_gamemode mutation4 +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"EmptyMutation",
     [](CreateSetup &in) {
         in.mode = GameModeId::Mutations;
         in.mutation.clear();
     },
     u" +map c1m1_hotel +mp_gamemode  +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"MutationIgnoredInAnotherMode",
     [](CreateSetup &in) { in.mutation = QStringLiteral("foo +exec evil"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"},
    {"PortAndSlotsAsTyped",
     [](CreateSetup &in) {
         in.port = QStringLiteral("0027015");
         in.slots = QStringLiteral("4");
     },
     u" +map c1m1_hotel +mp_gamemode coop +port 0027015 +z_difficulty Normal +maxplayers 4"},
    {"PasswordWithBlanksIsOneQuotedArgument",
     [](CreateSetup &in) { in.password = QStringLiteral("a b"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_password \"a b\""},
    {"PasswordWithASemicolonIsQuoted",
     [](CreateSetup &in) { in.password = QStringLiteral("pw;quit"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_password \"pw;quit\""},
    {"EmptyPortAndSlots",
     [](CreateSetup &in) {
         in.port.clear();
         in.slots.clear();
     },
     u" +map c1m1_hotel +mp_gamemode coop +port  +z_difficulty Normal +maxplayers "},
    {"PasswordOfBlanks", [](CreateSetup &in) { in.password = QStringLiteral("  "); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_password \"  \""},
    {"LobbyKeepsItsTrailingBlank", [](CreateSetup &in) { in.options.lobby = true; },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_allow_lobby_connect_only 0 "},
    {"LobbyThenExtra",
     [](CreateSetup &in) {
         in.options.lobby = true;
         in.options.extra = QStringLiteral("x");
     },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_allow_lobby_connect_only 0  x"},
    {"LanThenExtra",
     [](CreateSetup &in) {
         in.options.lan = true;
         in.options.extra = QStringLiteral("-dev");
     },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_lan 1 -dev"},
    {"ExtraGetsASeparatingBlank",
     [](CreateSetup &in) { in.options.extra = QStringLiteral("+sv_cheats 1"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_cheats 1"},
    {"ExtraWithLeadingBlankAsIs",
     [](CreateSetup &in) { in.options.extra = QStringLiteral(" +sv_cheats 1"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_cheats 1"},
    {"ExtraWithTwoLeadingBlanksAsIs",
     [](CreateSetup &in) { in.options.extra = QStringLiteral("  -dev "); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u"  -dev "},
    {"ExtraWithLeadingTabGetsABlank",
     [](CreateSetup &in) { in.options.extra = QStringLiteral("\t-dev"); },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" \t-dev"},
    {"ExtraAfterPasswordStaysApart",
     [](CreateSetup &in) {
         in.password = QStringLiteral("pw");
         in.options.extra = QStringLiteral("-dev");
     },
     u" +map c1m1_hotel +mp_gamemode coop +port 27015 +z_difficulty Normal +maxplayers 32"
     u" +sv_password pw -dev"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CreateServerParametersTest, ::testing::ValuesIn(kCreateCases),
                         caseName);

} // namespace
} // namespace corvane
