#pragma once

#include "addons/addon_scan_task.h"
#include "campaigns/campaign_add.h"

#include "ui_addon_campaigns_window.h"

#include <QFutureWatcher>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QTreeWidgetItem;

namespace corvane {

class Desktop;

// The campaigns of the installed addons, and Add, which puts one into the
// map lists of every mode it supports. Its controls:
//   campaignTree   packages, their campaigns, each campaign's maps; a column
//                  per mode says what its map list holds
//   detailsLabel   the selected row in full (file, error, refusal)
//   statusLabel    scanning, or what was found
//   rescanButton   looks at the addon folders again
//   addButton      adds the selected campaign
//   closeButton    hides the window
// The folders are scanned off the event loop each time the window is
// opened, so it paints at once and fills in.
class AddonCampaignsWindow : public QWidget, public Ui::AddonCampaignsWindow {
    Q_OBJECT
public:
    explicit AddonCampaignsWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~AddonCampaignsWindow() override;

    void rescan();
    // From rescan until the rows are filled in.
    bool scanning() const;
    void addSelectedCampaign();

    // The campaign of the selected row (a campaign or one of its maps).
    const CampaignEntries *selectedCampaign() const;

Q_SIGNALS:
    // The stems ("coop", "vs"...) whose files Add has just changed.
    void mapListsChanged(const QStringList &stems);
    void scanFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Campaign {
        CampaignEntries entries;
        QString packageName; // as shown: "left4dead2/addons/x.vpk"
        QString missionFile;
    };

    void setTexts();
    void takeScan();
    void fillTree();
    void addPackage(const AddonScanEntry &package);
    void addCampaignRows(QTreeWidgetItem *parent, int campaignIndex);
    int selectedIndex() const; // into campaigns_, -1 for none
    void selectCampaign(int index);
    void showDetails();
    void updateButtons();
    QString modeLabel(CampaignMode mode) const;
    QString modeList(const QList<CampaignMode> &modes) const;

    Desktop &desktop_;
    QFutureWatcher<AddonScan> watcher_;
    bool scanning_ = false;
    std::optional<AddonScan> scan_;
    std::vector<Campaign> campaigns_;
    CatalogueMaps held_;
};

} // namespace corvane
