#pragma once

#include "browser/browser_list.h"

#include <QList>

namespace corvane {

class ServerSource;
struct SourceEnd;

// A list of the servers that sources find: their addresses become rows as
// they come, and the line below the tabs says what is searched and how the
// search went.
class SourceList : public BrowserList {
    Q_OBJECT
public:
    using BrowserList::BrowserList;

    bool isSearching() const override;
    bool showsStatus() const override { return true; }
    QString statusText() const override;

protected:
    // The list takes what the source finds and says how it ended.
    void follow(ServerSource *source);
    // The name of what is searched, which begins every line.
    void setSourceName(const QString &name) { sourceName_ = name; }
    const QString &sourceName() const { return sourceName_; }
    void setStatus(const QString &text);
    void stopSource() override;

private:
    void finished(const SourceEnd &end, int count);

    QList<ServerSource *> sources_;
    QString sourceName_;
    QString status_;
};

} // namespace corvane
