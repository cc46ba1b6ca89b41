#pragma once

#include <QString>

namespace corvane {

// The mutation catalogue the create-server tab reads: the list of
// "name=description" lines shown and the index file with each line's
// "+mp_gamemode" value, line for line. Names relative to the working
// directory, forward slashes.
struct MutationFiles {
    QString list;
    QString index;
};

// Mod on: launcher_config/mutations_mod.txt + mut_index_mod.txt (either language).
// Mod off: launcher_config/mutations_eng.txt (English) or mutations.txt
// (Russian), both with launcher_config/mut_index.txt.
MutationFiles mutationFiles(bool mutationsMod, bool english);

} // namespace corvane
