#include "launch/start_options.h"

namespace corvane {

QString consolePiece(const StartOptions &options)
{
    return options.console ? QStringLiteral(" -console") : QString();
}

QString noIntroPiece(const StartOptions &options)
{
    return options.noIntro ? QStringLiteral(" -novid") : QString();
}

QString lanLobbyPiece(const StartOptions &options)
{
    QString piece;
    if (options.lan)
        piece += QStringLiteral(" +sv_lan 1");
    // Ends in a blank on purpose: the command lines players already know
    // have it, and text they append is written against that.
    if (options.lobby)
        piece += QStringLiteral(" +sv_allow_lobby_connect_only 0 ");
    return piece;
}

} // namespace corvane
