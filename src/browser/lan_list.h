#pragma once

#include "browser/source_list.h"

namespace corvane {

class LanSearch;
class NetworkTransport;

// The local network's servers, found by a broadcast to the game's ports.
class LanList : public SourceList {
    Q_OBJECT
public:
    // settings: the browser's, read at every search.
    LanList(NetworkTransport &network, const BrowserSettings &settings, QWidget *window);

    QString title() const override;
    LanSearch &lanSearch() { return *lan_; }

protected:
    void search() override;

private:
    const BrowserSettings &settings_;
    LanSearch *lan_;
};

} // namespace corvane
