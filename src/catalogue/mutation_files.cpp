#include "catalogue/mutation_files.h"

namespace corvane {

MutationFiles mutationFiles(bool mutationsMod, bool english)
{
    if (mutationsMod)
        return {QStringLiteral("launcher_config/mutations_mod.txt"),
                QStringLiteral("launcher_config/mut_index_mod.txt")};
    return {english ? QStringLiteral("launcher_config/mutations_eng.txt")
                    : QStringLiteral("launcher_config/mutations.txt"),
            QStringLiteral("launcher_config/mut_index.txt")};
}

} // namespace corvane
