#pragma once

#include "launch/create_setup.h"
#include "launch/join_request.h"
#include "launch/launch_refusal.h"

#include <optional>

namespace corvane {

// A line of a list file that the create tab's selection points at but that
// holds nothing: the file as the message names it, and the line from 0.
struct MissingLine {
    QString file;
    int line = 0;
};

// Why the create tab's setup has no map or mutation although one is
// selected; nothing when the setup did not come from the tab.
struct SelectionGaps {
    std::optional<MissingLine> map;
    std::optional<MissingLine> mutation;
};

// The first reason a setup cannot start the game, in the order port, slots,
// password, map, mutation (Mutations only); none when it can.
std::optional<LaunchRefusal> checkCreateServer(const CreateSetup &setup, const SelectionGaps &gaps = {});

// The same for a join, whose address was read already: its password.
std::optional<LaunchRefusal> checkJoin(const JoinRequest &request);

} // namespace corvane
