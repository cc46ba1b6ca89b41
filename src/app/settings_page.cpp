// The settings tab, made when it is first shown: the start options as the
// start-up read them, the map buttons and the About group.

#include "app/main_window.h"

#include "forms/error_box.h"
#include "forms/lazy_page.h"
#include "forms/link_label.h"

using namespace corvane;

void TForm1::makeSettingsPage(SettingsPage &page)
{
    page.setupUi(TabSheet3);
    setUpLaidOutPage(TabSheet3);
    settings_->attach(StartOptionControls{page.CheckBox1, page.CheckBox2, page.CheckBox3,
                                          page.CheckBox6, page.CheckBox7, page.Edit5});
    connectHandler(desktop_, this, page.Button5, &QPushButton::clicked, [this] { Button5Click(); });
    connectHandler(desktop_, this, page.addonCampaignsButton, &QPushButton::clicked,
                   [this] { openAddonCampaigns(); });
    connectHandler(desktop_, this, page.Label9, &LinkLabel::clicked, [this] { Label9Click(); });
}
