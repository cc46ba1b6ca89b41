#pragma once

#include "query/server_info_query.h"

#include <QGroupBox>
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QLabel;
class QToolButton;

namespace corvane {

class Desktop;
struct ServerInfo;

// The connect tab's live status of the server the connect button would join:
// name, map, players, ping, password lock and VAC, or that it gave no answer.
class ServerStatusPanel : public QGroupBox {
    Q_OBJECT
public:
    // `address` reads the address to show whenever the panel asks; a failure
    // it throws is shown in the error box.
    ServerStatusPanel(Desktop &desktop, std::function<QString()> address, QWidget *parent);

    // Its texts in the language spoken now: the panel is made before the
    // interface language is known, and takes it before the first query.
    void setTexts();

    // Asks again a moment after the list's entries changed.
    void follow(const QAbstractItemModel *model);
    // Asks after a short pause, so typing or scrolling sends one query.
    void askSoon();
    // Asks now; nothing goes out while the panel is not on the tab shown.
    void askNow();
    // The launcher closes: nothing more is asked, not even what was due.
    void stop();

    void showNoServer();
    void showQuerying(const QString &address);
    void showAnswer(const ServerInfo &info, int pingMs);
    void showNoAnswer(const QString &reason, QueryFailure failure);

    // The whole texts, before they are cut to fit their labels.
    QString nameText() const;
    QString detailsText() const;
    QString statusText() const;
    bool showsLock() const;

    QToolButton *refreshButton() const { return refresh_; }
    QToolButton *browserButton() const { return browser_; }
    QLabel *nameLabel() const { return name_; }
    QLabel *detailsLabel() const { return details_; }
    QLabel *statusLabel() const { return status_; }

Q_SIGNALS:
    // The player wants the server browser.
    void browserRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool makeQuery();
    void showNetworkMissing();
    void setName(const QString &name);
    void setDetails(const QString &details);

    Desktop &desktop_;
    std::function<QString()> address_;
    std::unique_ptr<ServerInfoQuery> query_; // made at the first ask: it loads the network module
    QTimer pause_;
    QLabel *name_;
    QLabel *details_;
    QLabel *status_;
    QLabel *lock_;
    QToolButton *refresh_;
    QToolButton *browser_;
    QString shownName_;
    QString shownDetails_;
    QString networkFailure_; // the network module could not be loaded
};

} // namespace corvane
