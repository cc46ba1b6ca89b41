#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

struct MutationFilesCase {
    bool mutationsMod;
    bool english;
    const char *list;
    const char *index;
};

const MutationFilesCase kMutationCases[] = {
    {true, true, "launcher_config\\mutations_mod.txt", "launcher_config\\mut_index_mod.txt"},
    {true, false, "launcher_config\\mutations_mod.txt", "launcher_config\\mut_index_mod.txt"},
    {false, true, "launcher_config\\mutations_eng.txt", "launcher_config\\mut_index.txt"},
    {false, false, "launcher_config\\mutations.txt", "launcher_config\\mut_index.txt"},
};

TEST(DataFiles, MutationFilesByModAndLanguage)
{
    for (const MutationFilesCase &c : kMutationCases) {
        SCOPED_TRACE(std::string("mod ") + (c.mutationsMod ? "on" : "off") + ", "
                     + (c.english ? "English" : "Russian"));
        const MutationFiles files = mutationFiles(c.mutationsMod, c.english);
        EXPECT_EQ(files.list.toStdString(), c.list);
        EXPECT_EQ(files.index.toStdString(), c.index);
    }
}

struct MapFileCase {
    const char16_t *stem;
    const char *internal;
    const char *english;
    const char *russian;
};

const MapFileCase kMapFiles[] = {
    {u"coop", "launcher_config\\map_coop_ori.txt", "launcher_config\\map_coop_eng.txt",
     "launcher_config\\map_coop.txt"},
    {u"vs", "launcher_config\\map_vs_ori.txt", "launcher_config\\map_vs_eng.txt",
     "launcher_config\\map_vs.txt"},
    {u"sv", "launcher_config\\map_sv_ori.txt", "launcher_config\\map_sv_eng.txt",
     "launcher_config\\map_sv.txt"},
    {u"real", "launcher_config\\map_real_ori.txt", "launcher_config\\map_real_eng.txt",
     "launcher_config\\map_real.txt"},
    {u"sbor", "launcher_config\\map_sbor_ori.txt", "launcher_config\\map_sbor_eng.txt",
     "launcher_config\\map_sbor.txt"},
};

TEST(DataFiles, MapFileNamesPerStemAndLanguage)
{
    for (const MapFileCase &c : kMapFiles) {
        const QString stem = QString::fromUtf16(c.stem);
        SCOPED_TRACE("stem " + stem.toStdString());
        EXPECT_EQ(internalMapFile(stem).toStdString(), c.internal);
        EXPECT_EQ(displayMapFile(stem, true).toStdString(), c.english);
        EXPECT_EQ(displayMapFile(stem, false).toStdString(), c.russian);
    }
}

TEST(DataFiles, EveryModeStemHasItsFileNames)
{
    for (const GameMode &mode : gameModes()) {
        SCOPED_TRACE(mode.english.toStdString());
        const auto it = std::find_if(std::begin(kMapFiles), std::end(kMapFiles),
                                     [&](const MapFileCase &c) {
                                         return mode.stem == QString::fromUtf16(c.stem);
                                     });
        ASSERT_NE(it, std::end(kMapFiles)) << "unknown stem " << mode.stem.toStdString();
        EXPECT_EQ(internalMapFile(mode.stem).toStdString(), it->internal);
    }
}

} // namespace
} // namespace corvane
