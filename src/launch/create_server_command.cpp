#include "launch/create_server_command.h"

#include "common/failure.h"
#include "launch/command_token.h"
#include "launch/difficulty.h"

namespace corvane {

namespace {

QString modePiece(const CreateServerInputs &inputs)
{
    if (!inputs.mutationListEnabled)
        return inputs.modePiece;
    // The index comes from a downloaded file; a line like "x +exec cfg"
    // would otherwise smuggle further commands into the game.
    const QString &value = inputs.mutationIndexLine;
    if (!value.isEmpty() && !isPlainToken(value))
        throw Failure(notPlainTokenText(u"mutation", value));
    return QStringLiteral(" +mp_gamemode ") + value;
}

QString passwordPiece(const QString &password)
{
    return password.isEmpty() ? QString() : QStringLiteral(" +sv_password ") + password;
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
