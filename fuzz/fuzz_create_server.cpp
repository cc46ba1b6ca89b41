// The create tab turns whatever the player typed, and lines of downloaded
// files, into the game's command line; none of it may crash the launcher, and
// a mutation line must never get further commands past the token check.

#include "common/failure.h"
#include "fuzz_check.h"
#include "fuzz_launch_input.h"
#include "launch/command_token.h"
#include "launch/create_server_command.h"
#include "launch/difficulty.h"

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
    return (pick % 2 == 0 ? level.russian : level.english).toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    corvane::CreateServerInputs inputs;
    inputs.modePiece = consumeTyped(input);
    inputs.mapName = consumeTyped(input);
    inputs.mutationListEnabled = input.ConsumeBool();
    inputs.mutationIndexLine = consumeTyped(input);
    inputs.difficultyLabel = consumeDifficultyLabel(input);
    inputs.port = consumeTyped(input, 8);
    inputs.slots = consumeTyped(input, 4);
    inputs.password = consumeTyped(input, 16);
    inputs.options = corvane::fuzz::consumeStartOptions(input);

    const QString &mutation = inputs.mutationIndexLine;
    const bool refused
        = inputs.mutationListEnabled && !mutation.isEmpty() && !corvane::isPlainToken(mutation);
    QString parameters;
    try {
        parameters = corvane::createServerParameters(inputs);
    } catch (const corvane::Failure &failure) {
        FUZZ_CHECK(refused, failure.text());
        FUZZ_CHECK(!failure.text().isEmpty(), shown(mutation));
        return 0;
    }
    FUZZ_CHECK(!refused, shown(parameters));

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
        FUZZ_CHECK(parameters.contains(QStringLiteral(" +sv_password ") + inputs.password),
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
