#include "catalogue/mutation_files.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

struct MutationFilesCase {
    bool mutationsMod;
    bool english;
    const char *list;
    const char *index;
};

const MutationFilesCase kCases[] = {
    {true, true, "launcher_config/mutations_mod.txt", "launcher_config/mut_index_mod.txt"},
    {true, false, "launcher_config/mutations_mod.txt", "launcher_config/mut_index_mod.txt"},
    {false, true, "launcher_config/mutations_eng.txt", "launcher_config/mut_index.txt"},
    {false, false, "launcher_config/mutations.txt", "launcher_config/mut_index.txt"},
};

TEST(MutationFiles, ChoiceByModAndLanguage)
{
    for (const MutationFilesCase &c : kCases) {
        SCOPED_TRACE(std::string("mod ") + (c.mutationsMod ? "on" : "off") + ", "
                     + (c.english ? "English" : "Russian"));
        const MutationFiles files = mutationFiles(c.mutationsMod, c.english);
        EXPECT_EQ(files.list.toStdString(), c.list);
        EXPECT_EQ(files.index.toStdString(), c.index);
    }
}

} // namespace
} // namespace corvane
