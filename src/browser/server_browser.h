#pragma once

#include "browser/server_rows.h"

#include <QWidget>

#include <chrono>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace corvane {

class NetworkTransport;
class PlayerList;
class ServerList;

// The saved servers with their live status, filled in as the servers answer:
// sortable by every column, filtered by a few words, with the players of the
// chosen server below. Joining, waiting for a slot, import and export are
// asked of whoever opened the window.
class ServerBrowser : public QWidget {
    Q_OBJECT
public:
    ServerBrowser(const ServerList &list, NetworkTransport &network, QWidget *parent = nullptr);
    void setQueryTimeout(std::chrono::milliseconds timeout);

    ServerRows &rows() { return *rows_; }
    ServerFilter &filter() { return *filter_; }
    QTableView *table() const { return table_; }
    QLineEdit *filterEdit() const { return filterEdit_; }
    PlayerList *players() const { return players_; }
    QPushButton *refreshButton() const { return refresh_; }
    QPushButton *joinButton() const { return join_; }
    QPushButton *waitButton() const { return wait_; }
    QPushButton *importButton() const { return import_; }
    QPushButton *exportButton() const { return export_; }
    QMenu *importMenu() const { return importMenu_; }
    QMenu *exportMenu() const { return exportMenu_; }
    QString countText() const;

    // The row of the rows model that is current, -1 when none.
    int currentRow() const;
    // Makes the row with this grid row current; false when it is not shown.
    bool selectListRow(int listRow);
    // Grid rows of the selected rows, in list order.
    QList<int> selectedListRows() const;

    // Asks every server again.
    void refresh();
    void join();
    void waitForSlot();

Q_SIGNALS:
    void joinRequested(int listRow);
    void waitRequested(int listRow);
    void importPlatformRequested();
    void importFileRequested();
    // Empty: the whole list.
    void exportRequested(const QList<int> &listRows);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void currentChanged();
    void updateButtons();
    void updateCount();
    void setTexts();

    const ServerList &list_;
    ServerRows *rows_;
    ServerFilter *filter_;
    QLabel *filterLabel_;
    QLineEdit *filterEdit_;
    QPushButton *refresh_;
    QTableView *table_;
    PlayerList *players_;
    QLabel *count_;
    QPushButton *join_;
    QPushButton *wait_;
    QPushButton *import_;
    QPushButton *export_;
    QPushButton *close_;
    QMenu *importMenu_;
    QMenu *exportMenu_;
    QAction *importPlatform_;
    QAction *importFile_;
    QAction *exportAll_;
    QAction *exportSelected_;
    QTimer *playersPause_;
    QString keptAddress_; // the current row's, across a re-read of the list
};

} // namespace corvane
