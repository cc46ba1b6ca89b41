#pragma once

#include "launch/start_options.h"

#include <QString>

namespace corvane {

// What the create tab holds when the player starts a server.
struct CreateServerInputs {
    // Already matched from the mode label, e.g. " +mp_gamemode coop"; empty
    // when the label matched no fixed mode.
    QString modePiece;
    QString mapName; // the internal name at the selected position; empty when none
    bool mutationListEnabled = false;
    QString mutationIndexLine; // empty when the selection is past the end of the index
    QString difficultyLabel;
    QString port;     // port, slots and password go in exactly as typed
    QString slots;
    QString password;
    StartOptions options;
};

// The game's parameters for a new server. Throws Failure when the mutation
// index line is in use and is neither empty nor a plain token.
QString createServerParameters(const CreateServerInputs &inputs);

} // namespace corvane
