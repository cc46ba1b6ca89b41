// The create tab turns whatever the player typed, and lines of downloaded
// files, into the game's command line; none of it may crash the launcher, and
// nothing that passes the checks may split into further commands: map and
// mutation lines are single tokens, port and slots digits, and the password
// one argument.

#include "fuzz_check.h"
#include "fuzz_launch_input.h"
#include "catalogue/game_modes.h"
#include "launch/command_token.h"
#include "launch/create_server_command.h"
#include "launch/difficulty.h"
#include "launch/launch_checks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using corvane::fuzz::consumeTyped;
using corvane::fuzz::shown;

// Draws one of 2·n+1 choices for n levels: an even pick gives the Russian label of level pick/2,
// an odd pick its English label, and the top pick up to 16 typed characters. With 4 levels, pick 5
// gives level 2 in English and pick 8 typed text.
QString consumeDifficultyLabel(FuzzedDataProvider &input)
{
    const auto levels = corvane::difficultyLevels();
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, 2 * levels.size());
    if (pick == 2 * levels.size())
        return consumeTyped(input, 16);
    const corvane::DifficultyLevel &level = levels[pick / 2];
    return pick % 2 == 0 ? QString::fromUtf8(level.russian) : level.english.toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    corvane::CreateSetup setup;
    // A draw of -1 leaves the mode unset, so a setup with no mode chosen reaches the checks too.
    const int mode = input.ConsumeIntegralInRange<int>(-1, int(corvane::gameModes().size()) - 1);
    if (mode >= 0)
        setup.mode = corvane::gameModes()[std::size_t(mode)].id;
    setup.map = consumeTyped(input);
    setup.mutation = consumeTyped(input);
    setup.difficulty = corvane::difficultyOfLabel(consumeDifficultyLabel(input));
    setup.port = consumeTyped(input, 8);
    setup.slots = consumeTyped(input, 4);
    if (input.ConsumeBool())
        setup.password = consumeTyped(input, 16);
    setup.options = corvane::fuzz::consumeStartOptions(input);
    corvane::SelectionGaps gaps;
    // By the next byte, the map may be given a missing line in map.txt with a value from 0 to 3,
    // so the check also sees selections that carry a gap.
    if (input.ConsumeBool())
        gaps.map = corvane::MissingLine{QStringLiteral("map.txt"), input.ConsumeIntegralInRange<int>(0, 3)};

    // The mutation is held to one token only in Mutations mode; it is the only mode whose checks
    // below look for the mutation in the line.
    const bool mutations = setup.mode == corvane::GameModeId::Mutations;
    // Every refusal must carry text for the player. A refused setup ends the run, so all checks
    // after this apply only to setups that passed.
    if (const auto refusal = corvane::checkCreateServer(setup, gaps)) {
        FUZZ_CHECK(!refusal->text.isEmpty(), shown(setup.mutation));
        return 0;
    }
    FUZZ_CHECK(corvane::isPlainToken(setup.map), shown(setup.map));
    if (mutations)
        FUZZ_CHECK(corvane::isPlainToken(setup.mutation), shown(setup.mutation));
    FUZZ_CHECK(corvane::isPortText(setup.port) && corvane::isSlotsText(setup.slots),
        shown(setup.port + u'/' + setup.slots));
    const QString password = setup.password.value_or(QString());
    FUZZ_CHECK(!password.contains(u'"'), shown(password));
    const QString parameters = corvane::createServerParameters(setup);

    FUZZ_CHECK(parameters.startsWith(u' '), shown(parameters));
    FUZZ_CHECK(parameters.contains(QStringLiteral(" +map ") + setup.map), shown(parameters));
    FUZZ_CHECK(parameters.contains(QStringLiteral(" +port ") + setup.port), shown(parameters));
    FUZZ_CHECK(
        parameters.contains(QStringLiteral(" +maxplayers ") + setup.slots), shown(parameters));
    // In Mutations mode the mutation itself follows +mp_gamemode; any other chosen mode must show
    // its own command piece, and with no mode neither check runs.
    if (mutations)
        FUZZ_CHECK(
            parameters.contains(QStringLiteral(" +mp_gamemode ") + setup.mutation), shown(parameters));
    else if (setup.mode)
        FUZZ_CHECK(parameters.contains(corvane::gameMode(*setup.mode).commandPiece), shown(parameters));
    if (!password.isEmpty())
        FUZZ_CHECK(parameters.contains(
                       QStringLiteral(" +sv_password ") + corvane::commandArgument(password)),
            shown(parameters));
    // Whatever label was drawn, the difficulty that difficultyOfLabel returned must show its piece
    // in the line.
    FUZZ_CHECK(parameters.contains(corvane::difficultyPiece(setup.difficulty)), shown(parameters));

    // The extra text ends the line and never runs into the value before it.
    const QString &extra = setup.options.extra;
    FUZZ_CHECK(parameters.endsWith(extra), shown(parameters));
    // A non-empty extra must be set apart by a space, its own or one before it. With extra
    // "-novid", "+port 27015 -novid" passes and "+port 27015-novid" aborts.
    if (!extra.isEmpty())
        FUZZ_CHECK(extra.front() == u' ' || parameters.chopped(extra.size()).endsWith(u' '),
            shown(parameters));
    return 0;
}
