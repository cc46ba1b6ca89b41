#pragma once

#include "catalogue/game_modes.h"
#include "launch/start_options.h"

#include <QString>

#include <optional>

namespace corvane {

// The create tab's choices, kept by what they mean to the game, not by their
// place in a list or their label: the tab reads itself into one and is filled
// from one, the create-server parameters are built from one, and a saved
// setup is one under a name. So a setup fills the tab in either language and
// after the lists changed.
struct CreateSetup {
    std::optional<GameModeId> mode; // none: the mode list shows no mode
    QString mutation;   // the mutation's "+mp_gamemode" value; Mutations only
    QString map;        // the internal map name
    QString difficulty; // the z_difficulty level ("Normal"); empty for none
    QString port;       // port and slots as typed
    QString slots;
    // None: not given (a saved setup that does not remember it).
    std::optional<QString> password;
    StartOptions options;

    friend bool operator==(const CreateSetup &, const CreateSetup &) = default;
};

// The setup's plain values by the names a saved setup keeps them under: a new
// option of that kind is one more line here. The mode, the mutation and the
// password are kept by rules of their own.
template <typename Setup, typename Visit>
void forEachPlainValue(Setup &setup, Visit &&visit)
{
    visit("map", setup.map);
    visit("difficulty", setup.difficulty);
    visit("port", setup.port);
    visit("slots", setup.slots);
    visit("console", setup.options.console);
    visit("noIntro", setup.options.noIntro);
    visit("lan", setup.options.lan);
    visit("lobby", setup.options.lobby);
    visit("extra", setup.options.extra);
}

} // namespace corvane
