#include "app/main_window.h"

#include "campaigns/addon_campaigns_window.h"
#include "forms/error_box.h"
#include "forms/window_setup.h"

using namespace corvane;

void TForm1::openAddonCampaigns()
{
    if (!addonCampaigns_) {
        addonCampaigns_ = new AddonCampaignsWindow(desktop_, this);
        QObject::connect(addonCampaigns_, &AddonCampaignsWindow::mapListsChanged, this,
            [this](const QStringList &stems) {
                guarded(desktop_, this, [&] { reloadMapLists(stems); });
            });
    }
    showModeless(addonCampaigns_);
}

// The player who just added a campaign looks at the create tab next; its
// list would otherwise show the new maps only after the mode is picked
// again. Maps are only ever appended, so the selected one keeps its place.
void TForm1::reloadMapLists(const QStringList &stems)
{
    showMaps(createTab_.reloadMaps(stems), ComboBox2->currentIndex());
}
