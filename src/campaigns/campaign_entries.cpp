#include "campaigns/campaign_entries.h"

#include "catalogue/game_modes.h"
#include "launch/command_token.h"

#include <QCoreApplication>
#include <QSet>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CampaignEntries)
};

GameModeId gameModeId(CampaignMode mode)
{
    switch (mode) {
    case CampaignMode::Coop:
        return GameModeId::Campaign;
    case CampaignMode::Versus:
        return GameModeId::Versus;
    case CampaignMode::Survival:
        return GameModeId::Survival;
    case CampaignMode::Realism:
        return GameModeId::Realism;
    case CampaignMode::Scavenge:
        return GameModeId::Scavenge;
    }
    return GameModeId::Campaign;
}

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

bool hasControlCharacter(QStringView text)
{
    for (const QChar c : text) {
        if (isControl(c))
            return true;
    }
    return false;
}

// A name the player can read: not empty and not a key of the game's
// translation files.
QString usableName(const QString &text)
{
    const QString name = text.trimmed();
    return name.startsWith(u'#') ? QString() : name;
}

QString refusal(const QString &map, const QString &displayName)
{
    if (!isPlainToken(map)) {
        return Texts::tr("в имени карты допустимы только латинские буквы, цифры, "
                         "\"_\", \"-\" и \".\", и оно не может начинаться с \"-\" "
                         "или \"+\"");
    }
    if (map.size() > kMaxMapNameLength) {
        return (Texts::tr("имя карты длиннее %1 символов")).arg(kMaxMapNameLength);
    }
    if (hasControlCharacter(displayName)) {
        return Texts::tr("в названии есть перенос строки или другой управляющий "
                         "символ");
    }
    if (displayName.size() > kMaxShownNameLength) {
        return (Texts::tr("название длиннее %1 символов")).arg(kMaxShownNameLength);
    }
    return QString();
}

} // namespace

const GameMode &catalogueMode(CampaignMode mode)
{
    const GameModeId id = gameModeId(mode);
    for (const GameMode &row : gameModes()) {
        if (row.id == id)
            return row;
    }
    return gameModes().front();
}

const QList<CatalogueEntry> &CampaignEntries::entries(CampaignMode mode) const
{
    return modes[modeIndex(mode)];
}

QList<CampaignMode> CampaignEntries::supportedModes() const
{
    QList<CampaignMode> supported;
    for (const CampaignMode mode : kCampaignModes) {
        if (supports(mode))
            supported.append(mode);
    }
    return supported;
}

QList<CatalogueEntry> CampaignEntries::distinctMaps() const
{
    QList<CatalogueEntry> maps;
    QSet<QString> seen;
    for (const QList<CatalogueEntry> &list : modes) {
        for (const CatalogueEntry &entry : list) {
            if (!seen.contains(entry.map)) {
                seen.insert(entry.map);
                maps.append(entry);
            }
        }
    }
    return maps;
}

CampaignEntries campaignEntries(
    const MissionDescription &mission, const QString &addonTitle, const QString &packageName)
{
    CampaignEntries campaign;
    campaign.title = usableName(mission.displayTitle);
    if (campaign.title.isEmpty())
        campaign.title = usableName(addonTitle);
    if (campaign.title.isEmpty())
        campaign.title = packageName;
    for (const CampaignMode mode : kCampaignModes) {
        QList<CatalogueEntry> &list = campaign.modes[modeIndex(mode)];
        for (const Chapter &chapter : mission.chapters(mode)) {
            QString name = usableName(chapter.displayName);
            if (name.isEmpty())
                name = chapter.map;
            CatalogueEntry entry;
            entry.map = chapter.map;
            entry.displayName = campaign.title + QStringLiteral(" - ") + name;
            entry.refusal = refusal(entry.map, entry.displayName);
            list.append(entry);
        }
    }
    return campaign;
}

QString visibleText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (isControl(c))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace corvane
