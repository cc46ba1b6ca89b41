#include "launch/create_server_command.h"

#include "launch/command_token.h"
#include "launch/difficulty.h"

namespace corvane {

namespace {

QString modePiece(const CreateSetup &setup)
{
    if (!setup.mode)
        return {};
    if (*setup.mode == GameModeId::Mutations)
        return QStringLiteral(" +mp_gamemode ") + setup.mutation;
    return gameMode(*setup.mode).commandPiece;
}

QString passwordPiece(const std::optional<QString> &password)
{
    if (!password || password->isEmpty())
        return {};
    return QStringLiteral(" +sv_password ") + commandArgument(*password);
}

QString extraPiece(const QString &extra)
{
    // Without the blank the extra text would run into the value before it.
    if (extra.isEmpty() || extra.front() == u' ')
        return extra;
    return u' ' + extra;
}

} // namespace

QString createServerParameters(const CreateSetup &setup)
{
    const StartOptions &options = setup.options;
    return consolePiece(options)
        + noIntroPiece(options)
        + QStringLiteral(" +map ") + setup.map
        + modePiece(setup)
        + QStringLiteral(" +port ") + setup.port
        + difficultyPiece(setup.difficulty)
        + QStringLiteral(" +maxplayers ") + setup.slots
        + passwordPiece(setup.password)
        + lanLobbyPiece(options)
        + extraPiece(options.extra);
}

} // namespace corvane
