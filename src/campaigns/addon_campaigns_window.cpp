/*
 * Lists the campaigns found in installed addon packages and adds a selected one to the map lists
 * of its modes. Showing the window starts a background scan through watcher_; takeScan stores the
 * result, and fillTree rebuilds the tree from it, reading into held_ which maps each mode's list
 * already holds. Rows carry an index into campaigns_ under CampaignRole and their full text under
 * DetailsRole, which selection, the details label and the buttons read back. After Add, the tree
 * is rebuilt from the kept scan so the counts show the new maps.
 */
#include "campaigns/addon_campaigns_window.h"

#include "catalogue/data_files.h"
#include "catalogue/game_modes.h"
#include "common/text_excerpt.h"
#include "forms/error_box.h"
#include "forms/warning_box.h"
#include "forms/window_setup.h"
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSet>
#include <QShowEvent>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>

namespace corvane {

namespace {

// CampaignRole holds the index into campaigns_, set only on campaign and map rows; DetailsRole
// holds the text the details label shows.
enum ItemRole { CampaignRole = Qt::UserRole, DetailsRole };

// Columns: name, file or map, then one per mode in table order.
constexpr int kFirstModeColumn = 2;

// A package's texts as one row of the tree shows them: a title of a
// megabyte would be laid out whole at every paint.
constexpr ShownLength kRowText { 1, 200, true };

// Takes the visible text first, then cuts it to kRowText's bounds, so row text stays bounded
// whatever the package holds.
QString rowText(const QString &text)
{
    return excerpt(visibleText(text), kRowText);
}

} // namespace

AddonCampaignsWindow::AddonCampaignsWindow(Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window), desktop_(desktop)
{
    setupUi(this);
    setMinimumSize(560, 300);
    // Names, titles and errors come from the packages: shown as they are.
    detailsLabel->setTextFormat(Qt::PlainText);
    statusLabel->setTextFormat(Qt::PlainText);
    // One line a row: the tree then lays out thousands of rows without
    // measuring each one, when it is filled and whenever the details below
    // change its height.
    campaignTree->setUniformRowHeights(true);
    campaignTree->setColumnWidth(0, 240);
    campaignTree->setColumnWidth(1, 160);
    for (int column = kFirstModeColumn; column < campaignTree->columnCount(); ++column)
        campaignTree->setColumnWidth(column, 68);
    campaignTree->header()->setStretchLastSection(true);
    setTexts();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    // Connected once here: each rescan only sets a new future on the same watcher.
    QObject::connect(&watcher_, &QFutureWatcher<AddonScan>::finished, this, [this] { takeScan(); });
    // Details and the Add button follow the current row, whether it is changed by the user or by
    // selectCampaign.
    QObject::connect(campaignTree, &QTreeWidget::currentItemChanged, this, [this] {
        showDetails();
        updateButtons();
    });
    connectHandler(desktop_, this, rescanButton, &QPushButton::clicked, [this] { rescan(); });
    connectHandler(
        desktop_, this, addButton, &QPushButton::clicked, [this] { addSelectedCampaign(); });
    connectHandler(desktop_, this, closeButton, &QPushButton::clicked, [this] { hide(); });
    updateButtons();
}

// A scan still running when the window goes is told to stop: the program
// waits for the pool's threads when it ends.
AddonCampaignsWindow::~AddonCampaignsWindow()
{
    // Disconnecting first keeps takeScan from running on a window being destroyed if the cancelled
    // future reports finished.
    watcher_.disconnect(this);
    watcher_.cancel();
}

QString AddonCampaignsWindow::modeLabel(CampaignMode mode) const
{
    return corvane::modeLabel(catalogueMode(mode));
}

QString AddonCampaignsWindow::modeList(const QList<CampaignMode> &modes) const
{
    QStringList labels;
    for (const CampaignMode mode : modes)
        labels.append(modeLabel(mode));
    return labels.isEmpty() ? QStringLiteral("—") : labels.join(QStringLiteral(", "));
}

void AddonCampaignsWindow::setTexts()
{
    setWindowTitle(tr("Кампании из аддонов"));
    QStringList headers = { tr("Название"), tr("Файл или карта") };
    for (const CampaignMode mode : kCampaignModes)
        headers.append(modeLabel(mode));
    campaignTree->setHeaderLabels(headers);
    rescanButton->setText(tr("Обновить"));
    addButton->setText(tr("Добавить кампанию"));
    addButton->setToolTip(tr("Добавить карты кампании в списки карт каждого её режима"));
    closeButton->setText(tr("Закрыть"));
    padButtons(this);
    // A mode's column is as wide as its title at least ("Кооператив").
    for (int column = kFirstModeColumn; column < campaignTree->columnCount(); ++column) {
        // The header's hint is read after the labels are set, and a column never gets narrower
        // than the 68 pixels given in the constructor.
        campaignTree->setColumnWidth(column,
            std::max(68, campaignTree->header()->sectionSizeHint(column)));
    }
}

bool AddonCampaignsWindow::scanning() const
{
    return scanning_;
}

void AddonCampaignsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program asks for starts a scan; spontaneous shows from the window system
    // keep the rows, and a scan already running is not restarted.
    if (!event->spontaneous() && !scanning())
        rescan();
}

void AddonCampaignsWindow::rescan()
{
    // A second call while scanning does nothing, so only one scan runs on the watcher.
    if (scanning())
        return;
    // Old results and rows go before the scan starts, so nothing stale is selectable while it
    // runs, and scanning_ keeps Add and Rescan disabled.
    scan_.reset();
    campaigns_.clear();
    campaignTree->clear();
    detailsLabel->clear();
    statusLabel->setText(tr("Поиск аддонов…"));
    scanning_ = true;
    watcher_.setFuture(startAddonScan(QString()));
    updateButtons();
}

void AddonCampaignsWindow::takeScan()
{
    // Cleared before the rows are filled, so updateButtons and scanFinished listeners see the scan
    // as over.
    scanning_ = false;
    statusLabel->clear();
    guarded(desktop_, this, [this] {
        // A cancelled future has no result to take; scan_ then stays empty from rescan, and
        // fillTree leaves the tree empty.
        if (!watcher_.isCanceled())
            scan_ = watcher_.result();
        fillTree();
    });
    updateButtons();
    Q_EMIT scanFinished();
}

void AddonCampaignsWindow::fillTree()
{
    campaignTree->clear();
    campaigns_.clear();
    detailsLabel->clear();
    if (!scan_)
        return;
    // Re-read on each fill, so the columns reflect the files as they are now, including maps Add
    // just wrote.
    held_ = CatalogueMaps::read();
    for (const AddonScanEntry &package : *scan_)
        addPackage(package);
    campaignTree->expandAll();

    QString status;
    if (scan_->empty()) {
        status = tr("В папках %1 и %2 нет аддонов.")
                     .arg(shownFileName(addonFolder()), shownFileName(workshopAddonFolder()));
    } else {
        status = tr("Аддонов: %n", nullptr, int(scan_->size())) + QStringLiteral(", ")
            + tr("кампаний: %n", nullptr, int(campaigns_.size())) + u'.';
    }
    // An unreadable map list is reported after the counts; its mode then shows none of its maps as
    // held.
    if (!held_.error().isEmpty())
        status += u' ' + held_.error();
    statusLabel->setText(status);
}

void AddonCampaignsWindow::addPackage(const AddonScanEntry &package)
{
    // A package without a description could not be read; its error becomes both a details line and
    // a child row.
    const AddonDescription *addon = package.description ? &*package.description : nullptr;
    const QString fileName = QFileInfo(package.relativeName).fileName();
    const QString title = addon ? addon->title.trimmed() : QString();

    auto *item = new QTreeWidgetItem(campaignTree);
    item->setText(0, rowText(title.isEmpty() ? fileName : title));
    item->setText(1, rowText(fileName));
    QString details = tr("Файл: ") + package.relativeName;
    if (!title.isEmpty())
        details += u'\n' + tr("Название: ") + visibleText(title);
    // Read past as the game reads past it; the rest of the package is listed.
    if (addon) {
        for (const QString &skipped : addon->skipped)
            details += u'\n' + tr("Пропущено при чтении: ") + visibleText(skipped);
    }

    // Note rows span every column and carry the package details plus their own line; they have no
    // CampaignRole, so Add stays disabled on them.
    auto note = [&](const QString &line) {
        auto *row = new QTreeWidgetItem(item);
        row->setText(0, excerpt(line, kRowText));
        row->setData(0, DetailsRole, details + u'\n' + line);
        row->setFirstColumnSpanned(true);
    };
    if (!addon) {
        details += u'\n' + package.error;
        note(tr("Ошибка: ") + package.error);
    } else if (addon->missions.isEmpty()) {
        note(addon->maps.isEmpty() ? tr("Нет ни кампании, ни карт.")
                                   : tr("Кампании нет; карты: %1.")
                                         .arg(visibleText(addon->maps.join(QStringLiteral(", ")))));
    }
    // Set after the notes are built, so the package row's details include the error line appended
    // above.
    item->setData(0, DetailsRole, details);
    if (!addon)
        return;
    for (const MissionDescription &mission : addon->missions) {
        // Each mission is one campaign, and its position in campaigns_ is what the rows store, so
        // campaigns_ must not be reordered while the tree shows them.
        campaigns_.push_back(
            { campaignEntries(mission, addon->title, QFileInfo(fileName).completeBaseName()),
                package.relativeName, mission.file });
        addCampaignRows(item, int(campaigns_.size()) - 1);
    }
}

// A campaign row counts, per mode, the maps its list holds of those Add
// would put there; a map row says for each mode whether its list holds the
// map, whether Add would add it, or that it is refused.
void AddonCampaignsWindow::addCampaignRows(QTreeWidgetItem *parent, int campaignIndex)
{
    const Campaign &campaign = campaigns_[size_t(campaignIndex)];
    const CampaignEntries &entries = campaign.entries;

    auto *row = new QTreeWidgetItem(parent);
    row->setText(0, rowText(entries.title));
    row->setText(1, rowText(campaign.missionFile));
    row->setData(0, CampaignRole, campaignIndex);
    QStringList counts;
    // Example: a mode whose list holds 2 of the campaign's 5 unrefused maps shows "2/5"; refused
    // entries count in neither number, and unsupported modes leave the cell blank.
    for (int i = 0; i < int(kCampaignModes.size()); ++i) {
        const CampaignMode mode = kCampaignModes[size_t(i)];
        if (!entries.supports(mode))
            continue;
        int held = 0;
        int total = 0;
        for (const CatalogueEntry &entry : entries.entries(mode)) {
            if (!entry.refusal.isEmpty())
                continue;
            ++total;
            if (held_.holds(mode, entry.map))
                ++held;
        }
        row->setText(kFirstModeColumn + i, QStringLiteral("%1/%2").arg(held).arg(total));
        counts.append(QStringLiteral("%1 %2/%3").arg(modeLabel(mode)).arg(held).arg(total));
    }
    row->setData(0, DetailsRole,
        tr("Файл: ") + campaign.packageName + QStringLiteral(", ")
            + visibleText(campaign.missionFile) + u'\n' + tr("Кампания: ")
            + visibleText(entries.title) + u'\n' + tr("Уже в списках карт: ")
            + (counts.isEmpty() ? QStringLiteral("—") : counts.join(QStringLiteral(", "))));

    // Each mode's maps once, looked up for every map below.
    std::array<QSet<QString>, kCampaignModes.size()> modeMaps;
    // Refused entries go into the sets too, so a refused map still appears in its modes' columns,
    // marked as refused.
    for (size_t i = 0; i < kCampaignModes.size(); ++i) {
        for (const CatalogueEntry &entry : entries.entries(kCampaignModes[i]))
            modeMaps[i].insert(entry.map);
    }
    for (const CatalogueEntry &map : entries.distinctMaps()) {
        auto *chapter = new QTreeWidgetItem(row);
        chapter->setText(0, rowText(map.displayName));
        chapter->setText(1, rowText(map.map));
        chapter->setData(0, CampaignRole, campaignIndex);
        QList<CampaignMode> listing;
        QList<CampaignMode> holding;
        for (int i = 0; i < int(kCampaignModes.size()); ++i) {
            const CampaignMode mode = kCampaignModes[size_t(i)];
            if (!modeMaps[size_t(i)].contains(map.map))
                continue;
            listing.append(mode);
            QString state;
            // Refusal wins over being held: a refused map is shown as refused even if its list
            // already has it.
            if (!map.refusal.isEmpty()) {
                state = tr("отклонена");
            } else if (held_.holds(mode, map.map)) {
                state = tr("есть");
                holding.append(mode);
            } else {
                state = tr("добавится");
            }
            chapter->setText(kFirstModeColumn + i, state);
        }
        QString details = tr("Карта: ") + visibleText(map.map) + u'\n' + tr("Название в списках: ")
            + visibleText(map.displayName) + u'\n' + tr("Режимы: ") + modeList(listing) + u'\n'
            + tr("Уже в списках карт: ") + modeList(holding);
        if (!map.refusal.isEmpty())
            details += u'\n' + tr("Не будет добавлена: ") + map.refusal + u'.';
        chapter->setData(0, DetailsRole, details);
    }
}

int AddonCampaignsWindow::selectedIndex() const
{
    const QTreeWidgetItem *item = campaignTree->currentItem();
    const QVariant index = item ? item->data(0, CampaignRole) : QVariant();
    // Package and note rows carry no CampaignRole and give -1.
    return index.isValid() ? index.toInt() : -1;
}

const CampaignEntries *AddonCampaignsWindow::selectedCampaign() const
{
    const int index = selectedIndex();
    return index >= 0 && size_t(index) < campaigns_.size() ? &campaigns_[size_t(index)].entries
                                                           : nullptr;
}

void AddonCampaignsWindow::selectCampaign(int index)
{
    // Walks the rows depth-first and selects the first with that index, which is the campaign row
    // because it comes before its map rows; if no row matches, the current row is left unchanged.
    for (QTreeWidgetItemIterator it(campaignTree); *it; ++it) {
        const QVariant data = (*it)->data(0, CampaignRole);
        if (data.isValid() && data.toInt() == index) {
            campaignTree->setCurrentItem(*it);
            return;
        }
    }
}

// A long detail is shown as its beginning: a word-wrapped label lays out all
// it holds.
void AddonCampaignsWindow::showDetails()
{
    const QTreeWidgetItem *item = campaignTree->currentItem();
    detailsLabel->setText(item ? excerpt(item->data(0, DetailsRole).toString()) : QString());
}

void AddonCampaignsWindow::updateButtons()
{
    rescanButton->setEnabled(!scanning());
    const CampaignEntries *campaign = selectedCampaign();
    // Add needs a finished scan, a selected campaign or map row, and a campaign that supports at
    // least one mode.
    addButton->setEnabled(!scanning() && campaign && !campaign->supportedModes().isEmpty());
}

void AddonCampaignsWindow::addSelectedCampaign()
{
    // The index is read before fillTree, which rebuilds the rows and loses the selection.
    const int index = selectedIndex();
    const CampaignEntries *campaign = selectedCampaign();
    if (!campaign)
        return;
    const CampaignAddResult result = addCampaign(*campaign);
    // Out-of-step files mean nothing was written, so only the warning is shown and the tree is
    // left as it is.
    if (!result.outOfStep.isEmpty()) {
        showWarning(desktop_, this, result.outOfStep);
        return;
    }
    // Each stem is collected once, and only for modes that actually gained maps.
    QStringList stems;
    for (const ModeAddition &mode : result.modes) {
        const QString &stem = catalogueMode(mode.mode).stem;
        if (!mode.added.isEmpty() && !stems.contains(stem))
            stems.append(stem);
    }
    // The rows now show the maps as held.
    fillTree();
    selectCampaign(index);
    if (!stems.isEmpty())
        Q_EMIT mapListsChanged(stems);
    desktop_.showMessage(this, additionSummary(result), windowTitle(), MessageIcon::Information);
}

} // namespace corvane
