#pragma once

#include "addons/addon_campaign.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace corvane {

struct GameMode;

// The row of the game mode table whose map files a mission file's mode goes
// to: coop to Campaign, and so on. Mutations play the Campaign files.
const GameMode &catalogueMode(CampaignMode mode);

// One chapter as the map lists would get it.
struct CatalogueEntry {
    QString map; // the internal name, as the mission file has it
    QString displayName; // "<campaign title> - <chapter name>", both lists alike
    // Why the chapter cannot go into the lists; empty when it can.
    QString refusal;
    bool operator==(const CatalogueEntry &) const = default;
};

// What adding a campaign would append to each mode's lists, chapter by
// chapter, before looking at what the lists hold.
struct CampaignEntries {
    QString title;
    std::array<QList<CatalogueEntry>, kCampaignModes.size()> modes; // in kCampaignModes order

    const QList<CatalogueEntry> &entries(CampaignMode mode) const;
    bool supports(CampaignMode mode) const { return !entries(mode).isEmpty(); }
    QList<CampaignMode> supportedModes() const;
    // Each map once, in the order the modes list them (coop first).
    QList<CatalogueEntry> distinctMaps() const;
};

// The title is the mission's display title, else the addon's, else the
// package's file name. A "#token" names a text in the game's own language
// files, which the launcher cannot read, so it counts as no name: a chapter
// without a usable name is shown by its map name.
//
// A map name must be one plain token (it goes on the game's command line)
// and a shown name must be one line (it is one line of a list file); a
// chapter that fails either is refused with the reason, never cleaned up
// into something the author did not write. Names longer than any real map's
// or chapter's are refused too: they would only fill the map list.
inline constexpr qsizetype kMaxMapNameLength = 128;
inline constexpr qsizetype kMaxShownNameLength = 256;
CampaignEntries campaignEntries(
    const MissionDescription &mission, const QString &addonTitle, const QString &packageName);

// A text with its control characters made visible ("\n", "\t", "\x01"), for
// naming a refused value in a message.
QString visibleText(QStringView text);

} // namespace corvane
