#include "app/server_status_panel.h"

#include "forms/art.h"
#include "forms/error_box.h"
#include "query/a2s_info.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace corvane {

ServerStatusPanel::ServerStatusPanel(Desktop &desktop, std::function<QString()> address,
                                     QWidget *parent)
    : QGroupBox(parent)
    , desktop_(desktop)
    , address_(std::move(address))
    , name_(new QLabel(this))
    , details_(new QLabel(this))
    , status_(new QLabel(this))
    , lock_(new QLabel(this))
    , refresh_(new QToolButton(this))
{
    setObjectName(QStringLiteral("serverStatusGroup"));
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
    refresh_->setAutoRaise(true);
    connect(refresh_, &QToolButton::clicked, this, &ServerStatusPanel::askNow);
    pause_.setSingleShot(true);
    pause_.setInterval(600);
    connect(&pause_, &QTimer::timeout, this, &ServerStatusPanel::askNow);
    connect(&query_, &ServerQuery::answered, this, &ServerStatusPanel::showAnswer);
    connect(&query_, &ServerQuery::noAnswer, this, &ServerStatusPanel::showNoAnswer);
    setEnglish(false);
}

// The style looks its icons up in the desktop's icon theme, which takes long
// enough to be left until the connect tab is first shown.
void ServerStatusPanel::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    if (refresh_->icon().isNull())
        refresh_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
}

void ServerStatusPanel::follow(const QAbstractItemModel *model)
{
    connect(model, &QAbstractItemModel::dataChanged, this, &ServerStatusPanel::askSoon);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ServerStatusPanel::askSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ServerStatusPanel::askSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &ServerStatusPanel::askSoon);
}

void ServerStatusPanel::askSoon()
{
    pause_.start();
}

void ServerStatusPanel::askNow()
{
    pause_.stop();
    if (!isVisibleTo(window()))
        return;
    guarded(desktop_, window(), [this] {
        const QString address = address_();
        if (address.trimmed().isEmpty()) {
            query_.cancel();
            showNoServer();
            return;
        }
        showQuerying(address);
        query_.query(address);
    });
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
