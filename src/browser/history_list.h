#pragma once

#include "browser/browser_list.h"

namespace corvane {

class NetworkTransport;
class PlayHistory;

// The servers played on, the latest first, with when each was played.
class HistoryList : public BrowserList {
    Q_OBJECT
public:
    HistoryList(NetworkTransport &network, QWidget *window);

    QString title() const override;
    BrowserSettings::Sort defaultSort() const override;
    // Shows this history and follows its changes.
    void setHistory(PlayHistory *history);

protected:
    void search() override;
    void searchAgain() override;

private:
    PlayHistory *history_ = nullptr;
};

} // namespace corvane
