/*
 * Reads which maps each mode's internal map list holds, and appends a campaign's missing maps to
 * those lists while keeping each mode's internal, Russian and English files line for line.
 * addCampaign loads all three files of every supported mode, skips refused and already held maps,
 * and appends the rest to all three files in the same order. If any mode that would gain maps has
 * files of unequal line counts, nothing is written; otherwise every changed file goes to
 * writeFilesTogether in one call. additionSummary turns the result into the message shown
 * afterwards.
 */
#include "campaigns/campaign_add.h"

#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/failure.h"
#include "common/safe_write.h"
#include "common/text_encoding.h"
#include "common/text_lines.h"

#include <QCoreApplication>

#include <vector>

namespace corvane {

namespace {

// Gives the free functions a tr() with the CampaignAdd translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CampaignAdd)
};

// Key for comparing map names: trimmed and lower-cased, so " C1M1_Hotel " and "c1m1_hotel" match.
QString mapKey(QStringView map)
{
    return map.trimmed().toString().toLower();
}

// The three files of one mode, read afresh.
struct ModeFiles {
    QString internalName;
    QString russianName;
    QString englishName;
    TextLines internal;
    TextLines russian;
    TextLines english;

    // A load that fails throws Failure out of the constructor, which ends the whole addCampaign
    // before anything is written.
    explicit ModeFiles(CampaignMode mode)
    {
        const QString &stem = catalogueMode(mode).stem;
        internalName = internalMapFile(stem);
        russianName = displayMapFile(stem, false);
        englishName = displayMapFile(stem, true);
        internal.load(internalName);
        russian.load(russianName);
        english.load(englishName);
    }

    bool inStep() const
    {
        // Line i of the internal file names the map that line i of each display file titles, so
        // equal counts are what keep the three files paired.
        return internal.lineCount() == russian.lineCount()
            && internal.lineCount() == english.lineCount();
    }

    QString describe(const QString &label) const
    {
        const QString file = Texts::tr("\"%1\" (строк: %2)");
        return label + QStringLiteral(": ")
            + QStringList { file.arg(shownFileName(internalName)).arg(internal.lineCount()),
                  file.arg(shownFileName(russianName)).arg(russian.lineCount()),
                  file.arg(shownFileName(englishName)).arg(english.lineCount()) }
                  .join(QStringLiteral(", "));
    }
};

} // namespace

CatalogueMaps CatalogueMaps::read()
{
    CatalogueMaps maps;
    for (const CampaignMode mode : kCampaignModes) {
        TextLines internal;
        try {
            internal.load(internalMapFile(catalogueMode(mode).stem));
        } catch (const Failure &failure) {
            // Only the first unreadable file is reported; that mode's set stays empty, so none of
            // its maps count as held.
            if (maps.error_.isEmpty())
                maps.error_ = failure.text();
            continue;
        }
        QSet<QString> &set = maps.maps_[modeIndex(mode)];
        for (const QString &line : internal.lines())
            set.insert(mapKey(line));
    }
    return maps;
}

bool CatalogueMaps::holds(CampaignMode mode, QStringView map) const
{
    return maps_[modeIndex(mode)].contains(mapKey(map));
}

bool CampaignAddResult::addedAny() const
{
    for (const ModeAddition &mode : modes) {
        if (!mode.added.isEmpty())
            return true;
    }
    return false;
}

CampaignAddResult addCampaign(const CampaignEntries &campaign)
{
    CampaignAddResult result;
    result.title = campaign.title;
    // Keyed by map and shown name together, so a chapter refused in several modes is listed once.
    QSet<QString> refusedSeen;
    QStringList outOfStep;
    std::vector<FileContent> files;
    for (const CampaignMode mode : campaign.supportedModes()) {
        ModeFiles lists(mode);
        // Lines already out of step would pair the new maps with other maps'
        // names, so such a mode is named before anything is appended.
        const QString stepError = lists.inStep() ? QString() : lists.describe(modeLabel(catalogueMode(mode)));
        ModeAddition addition { mode, {}, {} };
        QSet<QString> held;
        // Every line of the internal file becomes a key, compared without regard to case as in
        // CatalogueMaps.
        for (const QString &line : lists.internal.lines())
            held.insert(mapKey(line));
        for (const CatalogueEntry &entry : campaign.entries(mode)) {
            if (!entry.refusal.isEmpty()) {
                const QString key = entry.map + u'\n' + entry.displayName;
                if (!refusedSeen.contains(key)) {
                    refusedSeen.insert(key);
                    result.refused.append(entry);
                }
                continue;
            }
            // A held map is recorded in present once; a repeat of a map just appended for this
            // mode is only skipped, because its key is already in held but it is in added.
            if (held.contains(mapKey(entry.map))) {
                if (!addition.added.contains(entry.map) && !addition.present.contains(entry.map))
                    addition.present.append(entry.map);
                continue;
            }
            // Adding the key now means a campaign that lists the same map twice appends it only
            // once.
            held.insert(mapKey(entry.map));
            addition.added.append(entry.map);
            lists.internal.append(entry.map);
            lists.russian.append(entry.displayName);
            lists.english.append(entry.displayName);
        }
        // Files are kept only for modes that gain maps, so an out-of-step mode with nothing to add
        // does not block the Add.
        if (!addition.added.isEmpty()) {
            if (!stepError.isEmpty())
                outOfStep.append(stepError);
            files.push_back({ lists.internalName, encodeFileText(lists.internal.text()) });
            files.push_back({ lists.russianName, encodeFileText(lists.russian.text()) });
            files.push_back({ lists.englishName, encodeFileText(lists.english.text()) });
        }
        result.modes.append(addition);
    }
    if (!outOfStep.isEmpty()) {
        result.outOfStep = Texts::tr("В списках карт этих режимов разное число строк, и новые "
                                     "карты не совпали бы со своими названиями:\n%1\nНичего не "
                                     "добавлено.")
                               .arg(outOfStep.join(u'\n'));
        // Clearing added makes addedAny false and keeps the summary from reporting anything as
        // added, while present is kept.
        for (ModeAddition &mode : result.modes)
            mode.added.clear();
        return result;
    }
    // When every map was already held or refused, no file is touched.
    if (!files.empty())
        writeFilesTogether(files);
    return result;
}

QString additionSummary(const CampaignAddResult &result)
{
    QStringList lines;
    const QString title = visibleText(result.title);
    // The first line distinguishes three cases: something added, every map already present, or
    // nothing added while some chapters were refused.
    if (result.addedAny()) {
        lines.append(Texts::tr("Кампания \"%1\" добавлена в списки карт.").arg(title));
    } else if (result.refused.isEmpty()) {
        lines.append(Texts::tr("Все карты кампании \"%1\" уже есть в списках; ничего не добавлено.")
                         .arg(title));
    } else {
        lines.append(Texts::tr("Из кампании \"%1\" ничего не добавлено.").arg(title));
    }
    for (const ModeAddition &mode : result.modes) {
        QStringList parts;
        if (!mode.added.isEmpty()) {
            parts.append(Texts::tr("добавлено карт: %n", nullptr, int(mode.added.size())));
        }
        if (!mode.present.isEmpty()) {
            parts.append(Texts::tr("уже были: %n", nullptr, int(mode.present.size())));
        }
        // A mode with neither added nor present maps, for example one whose chapters were all
        // refused, gets no line.
        if (parts.isEmpty())
            continue;
        lines.append(
            modeLabel(catalogueMode(mode.mode)) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) + u'.');
    }
    if (!result.refused.isEmpty()) {
        lines.append(Texts::tr("Не добавлены:"));
        for (const CatalogueEntry &entry : result.refused) {
            lines.append(
                QStringLiteral("- \"%1\" (%2): %3.")
                    .arg(visibleText(entry.displayName), visibleText(entry.map), entry.refusal));
        }
    }
    return lines.join(u'\n');
}

} // namespace corvane
