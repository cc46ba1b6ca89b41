#pragma once

#include "browser/slot_watch.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvane {

// "Join when a slot frees": shows which server is waited for, its players,
// and the time left, with Cancel. Closing the window cancels too.
class SlotWaitWindow : public QWidget {
    Q_OBJECT
public:
    explicit SlotWaitWindow(NetworkTransport &network, QWidget *parent = nullptr);
    SlotWatch &watch() { return watch_; }

    // Starts waiting for the server, in place of any earlier wait.
    void wait(const QString &address, const QString &name);
    // Stops waiting and hides the window.
    void cancel();
    bool isWaiting() const { return watch_.isWaiting(); }

    QString serverText() const;
    QString statusText() const;
    QString countdownText() const;
    QPushButton *cancelButton() const { return cancel_; }

Q_SIGNALS:
    // A slot is free on the server waited for: time to join it.
    void slotFree(const QString &address);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showCountdown();

    SlotWatch watch_;
    QLabel *heading_;
    QLabel *server_;
    QLabel *addressLabel_;
    QLabel *status_;
    QLabel *countdown_;
    QPushButton *cancel_;
    QString address_;
    QString name_;
};

} // namespace corvane
