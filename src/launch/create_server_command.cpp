#include "launch/create_server_command.h"

#include "launch/command_token.h"
#include "launch/difficulty.h"

namespace corvane {

namespace {

QString modePiece(const CreateServerInputs &inputs)
{
    if (!inputs.mutationListEnabled)
        return inputs.modePiece;
    return QStringLiteral(" +mp_gamemode ") + inputs.mutationIndexLine;
}

QString passwordPiece(const QString &password)
{
    if (password.isEmpty())
        return {};
    return QStringLiteral(" +sv_password ") + commandArgument(password);
}

QString extraPiece(const QString &extra)
{
    // Without the blank the extra text would run into the value before it.
    if (extra.isEmpty() || extra.front() == u' ')
        return extra;
    return u' ' + extra;
}

} // namespace

QString createServerParameters(const CreateServerInputs &inputs)
{
    const StartOptions &options = inputs.options;
    return consolePiece(options)
        + noIntroPiece(options)
        + QStringLiteral(" +map ") + inputs.mapName
        + modePiece(inputs)
        + QStringLiteral(" +port ") + inputs.port
        + difficultyPiece(inputs.difficultyLabel)
        + QStringLiteral(" +maxplayers ") + inputs.slots
        + passwordPiece(inputs.password)
        + lanLobbyPiece(options)
        + extraPiece(options.extra);
}

} // namespace corvane
