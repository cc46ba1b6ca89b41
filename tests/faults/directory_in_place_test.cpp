// A folder where a data file should be: whenever the launcher reads that file
// it shows "Cannot open file ..." and goes on.

#include "fault_fixture.h"

#include "maps/add_map_dialog.h"
#include "support/named_cases.h"

#include <QComboBox>

using namespace corvane;
using namespace corvane::test;

namespace {

enum class Moment {
    StartUp, // both windows read their lists while being built
    ModeSwitch, // the main window's mode list
    AddMapModeSwitch, // the add-map dialog's mode list
};

struct DirectoryCase {
    const char *name;
    const char *file;
    Moment moment;
    GameModeId mode = GameModeId::Campaign; // picked for the mode switches
    bool russian = false;
    bool mutationsMod = false;
};

using corvane::test::PrintTo;

class DirectoryInPlace : public LauncherFaultTest,
                         public ::testing::WithParamInterface<DirectoryCase> {
protected:
    QString file() const { return QString::fromLatin1(GetParam().file); }
    void replaceByDirectory()
    {
        folder.remove(file());
        folder.makeDir(file());
    }
};

} // namespace

TEST_P(DirectoryInPlace, IsReportedAsAFileThatCannotBeOpened)
{
    const DirectoryCase &c = GetParam();
    if (c.russian)
        folder.makeRussian();
    if (c.mutationsMod)
        folder.write(
            QStringLiteral("launcher_config/config.ini"), "[config]\r\nmutations_mod=1\r\n");
    if (c.moment == Moment::StartUp)
        replaceByDirectory();
    start();
    if (c.moment != Moment::StartUp) {
        ASSERT_TRUE(errorTexts().isEmpty()) << errorTexts().join(u'\n').toStdString();
        replaceByDirectory();
        pickMode(c.moment == Moment::ModeSwitch ? child<QComboBox>(form, "ComboBox5")
                                                : launcher->addMapDialog().ComboBox1,
            c.mode);
    }

    const QString expected
        = QStringLiteral("Cannot open file \"%1\". Is a directory.").arg(shownPath(folder, file()));
    EXPECT_TRUE(errorTexts().contains(expected)) << errorTexts().join(u'\n').toStdString();
    // Still usable: the add-map dialog opens and the other modes load.
    form->Button5Click();
    EXPECT_TRUE(launcher->addMapDialog().isVisible());
    const GameModeId other = c.mode == GameModeId::Survival ? GameModeId::Scavenge : GameModeId::Survival;
    const qsizetype errorsBefore = errorTexts().size();
    pickMode(child<QComboBox>(form, "ComboBox5"), other);
    EXPECT_EQ(errorTexts().size(), errorsBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, DirectoryInPlace,
    ::testing::Values(
        DirectoryCase { "MutationList", "launcher_config/mutations_eng.txt", Moment::StartUp },
        DirectoryCase { "RussianMutationList", "launcher_config/mutations.txt", Moment::StartUp,
            GameModeId::Campaign, true },
        DirectoryCase { "ModMutationList", "launcher_config/mutations_mod.txt", Moment::StartUp,
            GameModeId::Campaign, false, true },
        DirectoryCase { "MutationIndex", "launcher_config/mut_index.txt", Moment::StartUp },
        DirectoryCase { "ModMutationIndex", "launcher_config/mut_index_mod.txt", Moment::StartUp,
            GameModeId::Campaign, false, true },
        DirectoryCase { "ServerList", "launcher_config/server.txt", Moment::StartUp },
        DirectoryCase { "CampaignNames", "launcher_config/map_coop_eng.txt", Moment::StartUp },
        DirectoryCase { "RussianCampaignNames", "launcher_config/map_coop.txt", Moment::StartUp,
            GameModeId::Campaign, true },
        DirectoryCase { "CampaignMaps", "launcher_config/map_coop_ori.txt", Moment::StartUp },
        DirectoryCase {
            "VersusNames", "launcher_config/map_vs_eng.txt", Moment::ModeSwitch, GameModeId::Versus },
        DirectoryCase { "SurvivalMaps", "launcher_config/map_sv_ori.txt", Moment::ModeSwitch,
            GameModeId::Survival },
        DirectoryCase { "RussianRealismNames", "launcher_config/map_real.txt", Moment::ModeSwitch,
            GameModeId::Realism, true },
        DirectoryCase { "MutationsModeMaps", "launcher_config/map_coop_ori.txt", Moment::ModeSwitch,
            GameModeId::Mutations },
        DirectoryCase { "DialogScavengeMaps", "launcher_config/map_sbor_ori.txt",
            Moment::AddMapModeSwitch, GameModeId::Scavenge },
        DirectoryCase { "DialogVersusNames", "launcher_config/map_vs_eng.txt",
            Moment::AddMapModeSwitch, GameModeId::Versus },
        DirectoryCase { "DialogRussianSurvivalNames", "launcher_config/map_sv.txt",
            Moment::AddMapModeSwitch, GameModeId::Survival, true }),
    caseName);
