#include "browser/slot_wait_window.h"

#include "browser/browser_text.h"
#include "forms/one_line_field.h"
#include "forms/plain_text.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {

QString minutesAndSeconds(std::chrono::milliseconds time)
{
    const qint64 seconds = (time.count() + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

SlotWaitWindow::SlotWaitWindow(NetworkTransport &network, QWidget *parent)
    : QWidget(parent, Qt::Window), watch_(network, this), heading_(new QLabel(this)),
      server_(new QLabel(this)), addressLabel_(new QLabel(this)), status_(new QLabel(this)),
      countdown_(new QLabel(this)), cancel_(new QPushButton(this))
{
    setObjectName(QStringLiteral("slotWaitWindow"));
    for (QLabel *label : { heading_, server_, addressLabel_, status_, countdown_ })
        label->setTextFormat(Qt::PlainText);
    QFont bold = server_->font();
    bold.setBold(true);
    server_->setFont(bold);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(server_);
    layout->addWidget(addressLabel_);
    layout->addWidget(status_);
    layout->addWidget(countdown_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    connect(cancel_, &QPushButton::clicked, this, &SlotWaitWindow::cancel);
    connect(&watch_, &SlotWatch::tick, this, &SlotWaitWindow::showCountdown);
    connect(&watch_, &SlotWatch::stillFull, this, [this](const ServerInfo &info) {
        status_->setText(tr("Мест нет: игроков %1").arg(playersText(info)));
        showCountdown();
    });
    connect(&watch_, &SlotWatch::noAnswer, this, [this](QueryFailure failure) {
        status_->setText(failureText(failure) + tr(", спросим снова"));
    });
    connect(&watch_, &SlotWatch::slotFree, this, [this] {
        const QString address = address_;
        hide();
        Q_EMIT slotFree(address);
    });
    connect(&watch_, &SlotWatch::gaveUp, this, [this] {
        status_->setText(tr("За %1 место не освободилось, ожидание прекращено.")
                             .arg(minutesAndSeconds(watch_.timing().limit)));
        countdown_->clear();
        cancel_->setText(tr("Закрыть"));
    });
    setWindowTitle(tr("Подключиться, когда освободится место"));
    heading_->setText(tr("Ждём свободное место на сервере:"));
    cancel_->setText(tr("Отмена"));
}

void SlotWaitWindow::wait(const QString &address, const QString &name)
{
    address_ = address;
    name_ = name;
    const QString shown = oneLine(name.isEmpty() ? address : name);
    server_->setText(shown);
    addressLabel_->setText(oneLine(address));
    status_->setText(tr("Опрос…"));
    cancel_->setText(tr("Отмена"));
    watch_.start(address);
    showCountdown();
}

void SlotWaitWindow::cancel()
{
    watch_.cancel();
    hide();
}

void SlotWaitWindow::showCountdown()
{
    if (!watch_.isWaiting())
        return;
    countdown_->setText(
        tr("Ожидание закончится через %1").arg(minutesAndSeconds(watch_.remaining())));
}

void SlotWaitWindow::closeEvent(QCloseEvent *event)
{
    watch_.cancel();
    QWidget::closeEvent(event);
}

QString SlotWaitWindow::serverText() const
{
    return server_->text();
}

QString SlotWaitWindow::statusText() const
{
    return status_->text();
}

QString SlotWaitWindow::countdownText() const
{
    return countdown_->text();
}

} // namespace corvane
