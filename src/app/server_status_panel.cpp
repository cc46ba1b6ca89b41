#include "app/server_status_panel.h"

#include "browser/browser_text.h"
#include "common/failure.h"
#include "forms/art.h"
#include "forms/error_box.h"
#include "forms/one_line_field.h"
#include "forms/plain_text.h"
#include "language/interface_language.h"
#include "network_access/network_loader.h"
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
    , browser_(new QToolButton(this))
{
    setObjectName(QStringLiteral("serverStatusGroup"));
    // Fixed places, like the rest of the form: the panel fills the space to
    // the right of the password group and moves nothing.
    for (auto [label, place] : {std::pair{name_, QRect(8, 14, 177, 14)},
                                std::pair{details_, QRect(8, 28, 177, 14)},
                                std::pair{status_, QRect(8, 42, 120, 14)},
                                std::pair{lock_, QRect(129, 41, 14, 16)}}) {
        label->move(place.topLeft());
        label->setFixedSize(place.size()); // the texts are elided to fit instead
    }
    browser_->setGeometry(147, 39, 18, 18);
    refresh_->setGeometry(167, 39, 18, 18);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    lock_->setPixmap(drawLock(QSize(12, 14)));
    lock_->hide();
    refresh_->setAutoRaise(true);
    connect(refresh_, &QToolButton::clicked, this, &ServerStatusPanel::askNow);
    browser_->setObjectName(QStringLiteral("serverBrowserButton"));
    browser_->setAutoRaise(true);
    connect(browser_, &QToolButton::clicked, this, &ServerStatusPanel::browserRequested);
    pause_.setSingleShot(true);
    pause_.setInterval(600);
    connect(&pause_, &QTimer::timeout, this, &ServerStatusPanel::askNow);
    setTexts();
}

// The style looks its icons up in the desktop's icon theme, which takes long
// enough to be left until the connect tab is first shown.
void ServerStatusPanel::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    if (!refresh_->icon().isNull())
        return;
    refresh_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    browser_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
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

void ServerStatusPanel::stop()
{
    pause_.stop();
    if (query_)
        query_->cancel();
}

void ServerStatusPanel::askNow()
{
    pause_.stop();
    if (!isVisibleTo(window()))
        return;
    guarded(desktop_, window(), [this] {
        const QString address = address_();
        if (address.trimmed().isEmpty()) {
            if (query_)
                query_->cancel();
            showNoServer();
            return;
        }
        if (!query_ && !makeQuery())
            return;
        showQuerying(address);
        query_->query(address);
    });
}

// Without the network module the panel says so in its status line, the
// reason in its tooltip: the connect tab asks as soon as it is shown, and a
// box there would stand in the player's way at every start.
bool ServerStatusPanel::makeQuery()
{
    if (networkFailure_.isEmpty()) {
        try {
            query_ = std::make_unique<ServerInfoQuery>(networkTransport());
        } catch (const Failure &failure) {
            networkFailure_ = failure.text();
        }
    }
    if (!query_) {
        showNetworkMissing();
        return false;
    }
    connect(query_.get(), &ServerInfoQuery::answered, this, &ServerStatusPanel::showAnswer);
    connect(query_.get(), &ServerInfoQuery::noAnswer, this, &ServerStatusPanel::showNoAnswer);
    return true;
}

void ServerStatusPanel::showNetworkMissing()
{
    setName(QString());
    setDetails(QString());
    setPlainText(status_, tr("Сеть недоступна"));
    setPlainToolTip(status_, networkFailure_);
    lock_->hide();
}

void ServerStatusPanel::setTexts()
{
    setTitle(tr("Состояние сервера"));
    refresh_->setToolTip(tr("Опросить сервер снова"));
    browser_->setToolTip(tr("Браузер серверов: все серверы списка"));
    lock_->setToolTip(tr("Нужен пароль"));
    showNoServer();
}

void ServerStatusPanel::setName(const QString &name)
{
    // A server names itself, and its name, map and version are shown as
    // they are: in the labels and in their tooltips.
    // The label has room for one line.
    setPlainText(name_, name_->fontMetrics().elidedText(oneLine(name), Qt::ElideRight, name_->width()));
    setPlainToolTip(name_, name);
    shownName_ = name;
}

void ServerStatusPanel::showNoServer()
{
    setName(QString());
    setDetails(QString());
    setPlainText(status_, tr("Сервер не выбран"));
    setPlainToolTip(status_, QString());
    lock_->hide();
}

void ServerStatusPanel::showQuerying(const QString &address)
{
    setName(address);
    setDetails(QString());
    setPlainText(status_, tr("Опрос…"));
    setPlainToolTip(status_, QString());
    lock_->hide();
}

void ServerStatusPanel::showAnswer(const ServerInfo &info, int pingMs)
{
    setName(info.name);
    setDetails(QStringLiteral("%1 · %2").arg(info.map, playersText(info)));
    QString status = tr("Пинг %1 мс").arg(pingMs);
    if (info.vac)
        status += QStringLiteral(" · VAC");
    setPlainText(status_, status);
    const QString version = tr("Версия %1").arg(info.version);
    setPlainToolTip(status_, info.version.isEmpty() ? QString() : version);
    lock_->setVisible(info.password);
}

// The query's own reason is English and names the system's error; an
// interface in another language says why in its own words.
void ServerStatusPanel::showNoAnswer(const QString &reason, QueryFailure failure)
{
    setDetails(QString());
    setPlainText(status_, tr("Нет ответа"));
    setPlainToolTip(status_, spokenLanguage().readsEnglish() ? reason : failureText(failure));
    lock_->hide();
}

void ServerStatusPanel::setDetails(const QString &details)
{
    setPlainText(details_, details_->fontMetrics().elidedText(oneLine(details), Qt::ElideMiddle,
                                                              details_->width()));
    setPlainToolTip(details_, details);
    shownDetails_ = details;
}

QString ServerStatusPanel::nameText() const
{
    return shownName_;
}

QString ServerStatusPanel::detailsText() const
{
    return shownDetails_;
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
