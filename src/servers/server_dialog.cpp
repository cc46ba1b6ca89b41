#include "servers/server_dialog.h"

#include "common/server_address.h"
#include "forms/error_box.h"
#include "forms/warning_box.h"
#include "forms/window_setup.h"
#include "servers/server_list.h"

#include <QPushButton>
#include <QShowEvent>

namespace corvane {

ServerDialog::ServerDialog(Desktop &desktop, const LauncherState &state, ServerList &servers,
                           QWidget *parent)
    : QWidget(parent, fixedWindowFlags(Qt::Tool)), desktop_(desktop), state_(state),
      servers_(servers)
{
}

void ServerDialog::finishSetUp(QPushButton *button1, QPushButton *button2)
{
    setUpFixedWindow(this);
    connectHandler(desktop_, this, button1, &QPushButton::clicked, [this] { Button1Click(); });
    connectHandler(desktop_, this, button2, &QPushButton::clicked, [this] { Button2Click(); });
}

void ServerDialog::Button2Click()
{
    hide();
}

void ServerDialog::saveAfterEdit()
{
    if (!servers_.inSyncWithFile())
        return;
    guarded(desktop_, this, [this] { servers_.save(); });
}

bool ServerDialog::nameRefused(const QString &name)
{
    if (!name.contains(u'='))
        return false;
    const bool english = state_.englishInterface;
    showWarning(desktop_, this,
                english ? QStringLiteral("Server name: the \"=\" sign is not allowed!")
                        : QStringLiteral("Название сервера: знак \"=\" не допускается!"),
                english);
    return true;
}

bool ServerDialog::addressRefused(const QString &address)
{
    if (address.isEmpty() || isServerAddress(address))
        return false;
    const bool english = state_.englishInterface;
    showWarning(desktop_, this,
                english ? QStringLiteral("Server address: only a host name, an IPv4 address or an "
                                         "IPv6 address in brackets is allowed, optionally "
                                         "followed by \":\" and a port!")
                        : QStringLiteral("Адрес сервера: допускается только имя хоста, адрес IPv4 "
                                         "или адрес IPv6 в квадратных скобках, за которыми может "
                                         "следовать \":\" и порт!"),
                english);
    return true;
}

void ServerDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        guarded(desktop_, this, [this] { FormShow(); });
}

} // namespace corvane
