// The connect tab, made when it is first shown: the server grid over the list
// the start-up loaded, the live status of the server to join, and the grid's
// menu with the server browser behind it.

#include "app/main_window.h"

#include "app/server_status_panel.h"
#include "browser/browser_host.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/lazy_page.h"
#include "servers/server_grid.h"

#include <QGuiApplication>

using namespace corvane;

namespace {

// Shift held while the copy is chosen shows the password.
bool shiftHeld()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

void TForm1::makeConnectPage(ConnectPage &page)
{
    page.setupUi(TabSheet2);
    setUpServerGrid(page.ValueListEditor1, servers_);
    setUpServerStatus(page);
    setUpServerBrowser(page);
    setUpLaidOutPage(TabSheet2);
    settings_->attach(ServerButtonControls{page.Button2, page.Button3, page.Button6});
    connectHandler(desktop_, this, page.Button4, &QPushButton::clicked, [this] { Button4Click(); });
    connectHandler(desktop_, this, page.Button3, &QPushButton::clicked, [this] { Button3Click(); });
    connectHandler(desktop_, this, page.Button2, &QPushButton::clicked, [this] { Button2Click(); });
    connectHandler(desktop_, this, page.Button6, &QPushButton::clicked, [this] { Button6Click(); });
    QObject::connect(page.ValueListEditor1->selectionModel(), &QItemSelectionModel::currentChanged,
                     this, [this](const QModelIndex &current) {
                         if (current.isValid())
                             guarded(desktop_, this, [&] {
                                 ValueListEditor1SelectCell(current.column(), current.row() + 1);
                             });
                         statusPanel_->askSoon();
                     });
}

// The panel sits in the free space right of the password group and moves
// nothing; it asks again a moment after anything its address depends on changed.
void TForm1::setUpServerStatus(const ConnectPage &page)
{
    statusPanel_ = new ServerStatusPanel(desktop_, [this] { return connectAddress(); }, TabSheet2);
    statusPanel_->setGeometry(240, 258, 193, 62);
    statusPanel_->follow(&servers_);
    QObject::connect(page.Edit7, &QLineEdit::textChanged, statusPanel_, &ServerStatusPanel::askSoon);
    QObject::connect(PageControl1, &QTabWidget::currentChanged, statusPanel_,
                     &ServerStatusPanel::askNow);
    QObject::connect(this, &TForm1::closed, statusPanel_, &ServerStatusPanel::stop);
}

void TForm1::setUpServerBrowser(const ConnectPage &page)
{
    // A server joined from the browser is the one the player chose there: a
    // typed address does not stand in for it.
    browser_ = new BrowserHost(desktop_, servers_, history_, page.ValueListEditor1, this);
    QObject::connect(browser_, &BrowserHost::joinRequested, this, [this](const JoinRequest &request) {
        guarded(desktop_, this, [&] { join(request); });
    });
    QObject::connect(browser_, &BrowserHost::commandLineRequested, this,
                     [this](const JoinRequest &request) {
                         guarded(desktop_, this, [&] { copyJoinCommandLine(request, shiftHeld()); });
                     });
    QObject::connect(statusPanel_, &ServerStatusPanel::browserRequested, browser_,
                     &BrowserHost::openBrowser);
    QObject::connect(this, &TForm1::closed, browser_, &BrowserHost::shutDown);
}

int TForm1::currentServerRow() const
{
    return connectPage_.built() ? currentGridRow(connectPage_.get().ValueListEditor1) : 0;
}

// A page is finished when first shown; one made only now has missed the
// tab change that makes the status panel ask.
void TForm1::finishPage(QWidget *page)
{
    if (page == TabSheet2 && !connectPage_.built()) {
        connectPage_.get();
        statusPanel_->askNow();
    } else if (page == TabSheet3) {
        QLabel *picture = settingsPage_.get().Image4;
        picture->setPixmap(drawEmblem(picture->size()));
    }
}
