#pragma once

#include "browser/browser_settings.h"
#include "browser/server_rows.h"

#include <QObject>
#include <QString>

class QTableView;
class QWidget;

namespace corvane {

// One list of the server browser, on a tab of its own: where its servers come
// from and the search for them, the line that says how the search went, and
// its rows with their filter and table. The window asks the list it shows.
class BrowserList : public QObject {
    Q_OBJECT
public:
    // name: what its settings are kept under (its sort: sort_<name>).
    // window: the browser, whose opening starts the searches.
    BrowserList(QString name, ServerRows *rows, QWidget *window);

    const QString &name() const { return name_; }
    virtual QString title() const = 0;
    // What its tab shows: the table, and whatever the list puts around it.
    virtual QWidget *page() const;
    ServerRows &rows() const { return *rows_; }
    ServerFilter &filter() const { return *filter_; }
    QTableView *table() const { return table_; }
    // The order it has until the player sorts.
    virtual BrowserSettings::Sort defaultSort() const { return {}; }
    // The browser's settings were replaced.
    virtual void settingsChanged() { }

    // The window opened: the list searches again when it is next shown.
    void windowOpened() { searched_ = false; }
    // Shown in the open window: searches once in each opening.
    void shown();
    // Searches afresh, or asks every server again.
    void refresh();
    // Stops the search and the queries; the rows stay as they are.
    void stop();
    bool searched() const { return searched_; }

    virtual bool isSearching() const { return false; }
    // The source's line below the tabs: whether the list has one, its text.
    virtual bool showsStatus() const { return false; }
    virtual QString statusText() const { return {}; }
    // Whether the count tells of rows still waiting for an answer.
    virtual bool showsWaiting() const;
    // Whether its servers may be offered to the saved list.
    virtual bool offersSave() const { return true; }
    // Whether its source takes the map filter: Enter in the map field searches again.
    virtual bool searchesByMap() const { return false; }

    // Asks whoever opened the browser to join the server, or to wait for a slot on it.
    virtual void join(const ServerRows::Row &server);
    virtual void waitForSlot(const ServerRows::Row &server);

Q_SIGNALS:
    void joinRequested(int listRow);
    void waitRequested(int listRow);
    void joinAddressRequested(const QString &address, const QString &name);
    void waitAddressRequested(const QString &address, const QString &name);
    // What the window shows of the list changed: its line, its chosen row.
    void changed();

protected:
    // What showing it first in an opening does.
    virtual void search() = 0;
    // What Refresh does: the same by default.
    virtual void searchAgain() { search(); }
    virtual void stopSource() { }
    QWidget *window() const { return window_; }

private:
    QTableView *makeTable();

    QString name_;
    QWidget *window_;
    ServerRows *rows_;
    ServerFilter *filter_;
    QTableView *table_;
    bool searched_ = false; // since the window opened
};

} // namespace corvane
