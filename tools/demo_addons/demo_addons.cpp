#include "demo_addons.h"

#include "support/vpk_writer.h"

#include <QDir>

namespace corvane::demo {

namespace {

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

QStringList writeDemoAddons(const QString &gameFolder)
{
    const QDir root(gameFolder);
    using test::ChapterList;

    test::MissionModes lighthouse;
    const ChapterList chapters = { { qs("corvane_lighthouse_1"), qs("The Pier") },
        { qs("corvane_lighthouse_2"), qs("The Cliffs") },
        { qs("corvane_lighthouse_3"), qs("The Lighthouse") } };
    lighthouse.coop = chapters;
    lighthouse.versus = chapters;
    lighthouse.survival = { { qs("corvane_lighthouse_3"), qs("The Lighthouse") } };
    lighthouse.scavenge = { { qs("corvane_lighthouse_2"), qs("The Cliffs") } };
    QStringList written
        = test::writeVpk(root.filePath(qs("left4dead2/addons/corvane_lighthouse_run.vpk")),
            test::buildVpk(
                test::campaignFiles(qs("Lighthouse Run"), qs("lighthouse_run"), lighthouse)));

    // Workshop packages are named by their item number.
    test::MissionModes harbor;
    harbor.survival = { { qs("corvane_harbor_survival"), qs("The Harbor") } };
    written += test::writeVpk(root.filePath(qs("left4dead2/addons/workshop/1000000001.vpk")),
        test::buildVpk(test::campaignFiles(qs("Harbor Stand"), qs("harbor_stand"), harbor), 2));
    return written;
}

} // namespace corvane::demo
