#pragma once

#include "campaigns/campaign_entries.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace corvane {

// The maps each mode's internal file holds, to tell which maps of a
// campaign are there already. Names are compared as the game's file system
// compares them, without regard to case.
class CatalogueMaps {
public:
    // Reads the internal files of the five map modes. A file that cannot be
    // read holds nothing here; error() names the first.
    static CatalogueMaps read();

    bool holds(CampaignMode mode, QStringView map) const;
    const QString &error() const { return error_; }

private:
    std::array<QSet<QString>, kCampaignModes.size()> maps_;
    QString error_;
};

// What Add did for one mode.
struct ModeAddition {
    CampaignMode mode;
    QStringList added; // the maps appended, in chapter order
    QStringList present; // the maps its internal file held already
};

struct CampaignAddResult {
    QString title;
    QList<ModeAddition> modes; // every mode the campaign supports, in table order
    QList<CatalogueEntry> refused; // each refused chapter once
    // When a mode that would gain maps has files of different lengths, the
    // whole Add is refused and this names them; nothing is written then.
    QString outOfStep;

    bool addedAny() const;
};

// Appends, for every mode the campaign supports, each of its maps that the
// mode's internal file does not hold yet: the map to the internal file and
// its shown name to both display files. Every file is read afresh first and
// all of them are replaced together or none is. Refused chapters are left
// out. throws Failure when a file cannot be read or written.
CampaignAddResult addCampaign(const CampaignEntries &campaign);

// The summary shown after Add: what each mode gained and what was left out.
QString additionSummary(const CampaignAddResult &result);

} // namespace corvane
