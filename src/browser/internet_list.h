#pragma once

#include "browser/source_list.h"

class QLabel;
class QLineEdit;

namespace corvane {

class LinkLabel;
class MasterServerSource;
class NetworkTransport;
class WebApiSource;

// The Internet's servers: from Steam's Web API with the player's key, typed
// above the list, else from the legacy master server.
class InternetList : public SourceList {
    Q_OBJECT
public:
    // settings: the browser's, read at every search.
    InternetList(NetworkTransport &network, const BrowserSettings &settings, QWidget *window);

    QString title() const override;
    QWidget *page() const override { return page_; }
    void settingsChanged() override;
    bool searchesByMap() const override { return true; }

    MasterServerSource &masterSource() { return *master_; }
    WebApiSource &webApiSource() { return *webApi_; }
    QLineEdit *keyEdit() const { return keyEdit_; }
    LinkLabel *keyHelp() const { return keyHelp_; }

Q_SIGNALS:
    // The player typed another key (empty: none).
    void keyChanged(const QString &key);
    void keyHelpRequested();

protected:
    void search() override;

private:
    const BrowserSettings &settings_;
    MasterServerSource *master_;
    WebApiSource *webApi_;
    QLabel *keyLabel_;
    QLineEdit *keyEdit_;
    LinkLabel *keyHelp_;
    QWidget *page_;
};

} // namespace corvane
