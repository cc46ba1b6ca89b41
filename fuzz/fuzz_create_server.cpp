// The create tab turns whatever the player typed, and lines of downloaded
// files, into the game's command line; none of it may crash the launcher, and
// nothing that passes the checks may split into further commands: map and
// mutation lines are single tokens, port and slots digits, and the password
// one argument.

#include "fuzz_check.h"
#include "fuzz_launch_input.h"
#include "launch/command_token.h"
#include "launch/difficulty.h"
#include "launch/launch_checks.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

using corvane::fuzz::consumeTyped;
using corvane::fuzz::shown;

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
    corvane::CreateServerInputs inputs;
    inputs.modePiece = consumeTyped(input);
    inputs.mapName = consumeTyped(input);
    inputs.mapLine = input.ConsumeIntegralInRange<int>(-1, 3);
    inputs.mutationListEnabled = input.ConsumeBool();
    inputs.mutationIndexLine = consumeTyped(input);
    inputs.mutationLine = input.ConsumeIntegralInRange<int>(-1, 3);
    inputs.difficultyLabel = consumeDifficultyLabel(input);
    inputs.port = consumeTyped(input, 8);
    inputs.slots = consumeTyped(input, 4);
    inputs.password = consumeTyped(input, 16);
    inputs.options = corvane::fuzz::consumeStartOptions(input);

    const QString &mutation = inputs.mutationIndexLine;
    if (const auto refusal = corvane::checkCreateServer(inputs)) {
        FUZZ_CHECK(!refusal->text.isEmpty(), shown(mutation));
        return 0;
    }
    FUZZ_CHECK(corvane::isPlainToken(inputs.mapName), shown(inputs.mapName));
    if (inputs.mutationListEnabled)
        FUZZ_CHECK(corvane::isPlainToken(mutation), shown(mutation));
    FUZZ_CHECK(corvane::isPortText(inputs.port) && corvane::isSlotsText(inputs.slots),
        shown(inputs.port + u'/' + inputs.slots));
    FUZZ_CHECK(!inputs.password.contains(u'"'), shown(inputs.password));
    const QString parameters = corvane::createServerParameters(inputs);

    FUZZ_CHECK(parameters.startsWith(u' '), shown(parameters));
    FUZZ_CHECK(parameters.contains(QStringLiteral(" +map ") + inputs.mapName), shown(parameters));
    FUZZ_CHECK(parameters.contains(QStringLiteral(" +port ") + inputs.port), shown(parameters));
    FUZZ_CHECK(
        parameters.contains(QStringLiteral(" +maxplayers ") + inputs.slots), shown(parameters));
    if (inputs.mutationListEnabled)
        FUZZ_CHECK(
            parameters.contains(QStringLiteral(" +mp_gamemode ") + mutation), shown(parameters));
    else
        FUZZ_CHECK(parameters.contains(inputs.modePiece), shown(parameters));
    if (!inputs.password.isEmpty())
        FUZZ_CHECK(parameters.contains(
                       QStringLiteral(" +sv_password ") + corvane::commandArgument(inputs.password)),
            shown(parameters));
    const QString difficulty = corvane::difficultyPiece(inputs.difficultyLabel);
    FUZZ_CHECK(parameters.contains(difficulty), shown(parameters));

    // The extra text ends the line and never runs into the value before it.
    const QString &extra = inputs.options.extra;
    FUZZ_CHECK(parameters.endsWith(extra), shown(parameters));
    if (!extra.isEmpty())
        FUZZ_CHECK(extra.front() == u' ' || parameters.chopped(extra.size()).endsWith(u' '),
            shown(parameters));
    return 0;
}
