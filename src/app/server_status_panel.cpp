#include "app/server_status_panel.h"

#include "forms/art.h"
#include "query/a2s_info.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace corvane {

ServerStatusPanel::ServerStatusPanel(QWidget *parent)
    : QGroupBox(parent)
    , name_(new QLabel(this))
    , details_(new QLabel(this))
    , status_(new QLabel(this))
    , lock_(new QLabel(this))
    , refresh_(new QToolButton(this))
{
    setObjectName(QStringLiteral("GroupBox15"));
    // Fixed places, like the rest of the form: the panel fills the space to
    // the right of the password group and moves nothing.
    for (auto [label, place] : {std::pair{name_, QRect(8, 14, 177, 14)},
                                std::pair{details_, QRect(8, 28, 177, 14)},
                                std::pair{status_, QRect(8, 42, 140, 14)},
                                std::pair{lock_, QRect(148, 41, 14, 16)}}) {
        label->setTextFormat(Qt::PlainText); // a server names itself
        label->move(place.topLeft());
        label->setFixedSize(place.size()); // the texts are elided to fit instead
    }
    refresh_->setGeometry(167, 39, 18, 18);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    lock_->setPixmap(drawLock(QSize(12, 14)));
    lock_->hide();
    refresh_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refresh_->setAutoRaise(true);
    connect(refresh_, &QToolButton::clicked, this, &ServerStatusPanel::refreshRequested);
    setEnglish(false);
}

QString ServerStatusPanel::text(const char *russian, const char *english) const
{
    return english_ ? QString::fromUtf8(english) : QString::fromUtf8(russian);
}

void ServerStatusPanel::setEnglish(bool english)
{
    english_ = english;
    setTitle(text("Состояние сервера", "Server status"));
    refresh_->setToolTip(text("Опросить сервер снова", "Ask the server again"));
    lock_->setToolTip(text("Нужен пароль", "Password required"));
    showNoServer();
}

void ServerStatusPanel::setName(const QString &name)
{
    name_->setText(name_->fontMetrics().elidedText(name, Qt::ElideRight, name_->width()));
    name_->setToolTip(name);
}

void ServerStatusPanel::showNoServer()
{
    setName(QString());
    details_->clear();
    status_->setText(text("Сервер не выбран", "No server chosen"));
    status_->setToolTip(QString());
    lock_->hide();
}

void ServerStatusPanel::showQuerying(const QString &address)
{
    setName(address);
    details_->clear();
    status_->setText(text("Опрос…", "Asking…"));
    status_->setToolTip(QString());
    lock_->hide();
}

void ServerStatusPanel::showAnswer(const ServerInfo &info, int pingMs)
{
    setName(info.name);
    QString players = QStringLiteral("%1/%2").arg(info.humans()).arg(info.maxPlayers);
    if (info.bots > 0)
        players += text(", ботов: %1", ", bots: %1").arg(info.bots);
    details_->setText(details_->fontMetrics().elidedText(
        QStringLiteral("%1 · %2").arg(info.map, players), Qt::ElideMiddle, details_->width()));
    details_->setToolTip(QStringLiteral("%1 · %2").arg(info.map, players));
    QString status = text("Пинг %1 мс", "Ping %1 ms").arg(pingMs);
    if (info.vac)
        status += QStringLiteral(" · VAC");
    status_->setText(status);
    status_->setToolTip(info.version.isEmpty() ? QString() : text("Версия %1", "Version %1").arg(info.version));
    lock_->setVisible(info.password);
}

void ServerStatusPanel::showNoAnswer(const QString &reason)
{
    details_->clear();
    status_->setText(text("Нет ответа", "No answer"));
    status_->setToolTip(reason);
    lock_->hide();
}

QString ServerStatusPanel::nameText() const
{
    return name_->toolTip();
}

QString ServerStatusPanel::detailsText() const
{
    return details_->toolTip().isEmpty() ? details_->text() : details_->toolTip();
}

QString ServerStatusPanel::statusText() const
{
    return status_->text();
}

bool ServerStatusPanel::showsLock() const
{
    return !lock_->isHidden();
}

} // namespace corvane
