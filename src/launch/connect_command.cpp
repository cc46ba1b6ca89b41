#include "launch/connect_command.h"

#include "launch/command_token.h"

namespace corvane {

QString connectParameters(const JoinRequest &request, const StartOptions &options)
{
    QString parameters;
    if (request.password && !request.password->isEmpty())
        parameters += QStringLiteral(" +password ") + commandArgument(*request.password);
    // The blank before the extra text is always there, so it never runs into
    // the address or an option value.
    parameters += consolePiece(options)
        + noIntroPiece(options)
        + QStringLiteral(" +connect ") + request.address.text()
        + lanLobbyPiece(options)
        + u' ' + options.extra;
    return parameters;
}

QString chooseAddress(const QString &typed, const QString &listed)
{
    return typed.isEmpty() ? listed : typed;
}

} // namespace corvane
