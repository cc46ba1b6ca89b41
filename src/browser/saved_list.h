#pragma once

#include "browser/browser_list.h"

#include <QList>

namespace corvane {

class NetworkTransport;
class ServerList;

// The saved servers, a row per entry of the list, asked at every opening of
// the window and followed while it is open. A server is named to whoever
// opened the browser by its entry's grid row.
class SavedList : public BrowserList {
    Q_OBJECT
public:
    SavedList(const ServerList &list, NetworkTransport &network, QWidget *window);

    QString title() const override;
    // Its rows wait for the next asking even while no query runs.
    bool showsWaiting() const override { return true; }
    bool offersSave() const override { return false; }
    void join(const ServerRows::Row &server) override;
    void waitForSlot(const ServerRows::Row &server) override;

    // Makes the row with this grid row current; false when it is not shown.
    bool selectListRow(int listRow);
    // Grid rows of the selected rows, in list order.
    QList<int> selectedListRows() const;

protected:
    void search() override;

private:
    QString keptAddress_; // the current row's, across a re-read of the list
};

} // namespace corvane
