// The create-server parameter string, built on each press of the button.
#include "launch/create_server_command.h"

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

CreateSetup typicalInputs(bool mutation)
{
    CreateSetup inputs;
    inputs.mode = mutation ? GameModeId::Mutations : GameModeId::Campaign;
    inputs.map = QStringLiteral("c1m1_hotel");
    inputs.mutation = QStringLiteral("mutation12");
    inputs.difficulty = QStringLiteral("Impossible");
    inputs.port = QStringLiteral("27015");
    inputs.slots = QStringLiteral("8");
    inputs.password = QStringLiteral("secret");
    inputs.options.console = true;
    inputs.options.noIntro = true;
    inputs.options.lan = true;
    inputs.options.extra = QStringLiteral("+sv_cheats 0 +exec server.cfg");
    return inputs;
}

void BM_CreateServerParameters(benchmark::State &state, bool mutation)
{
    const CreateSetup inputs = typicalInputs(mutation);
    for (auto _ : state) {
        QString parameters = createServerParameters(inputs);
        benchmark::DoNotOptimize(parameters.constData());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(BM_CreateServerParameters, mode, false);
// The mutation's index line takes the place of the mode piece.
BENCHMARK_CAPTURE(BM_CreateServerParameters, mutation, true);
