#pragma once

#include "common/server_address.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

// The servers the player joined through the launcher, newest first, one
// entry per server, kept in launcher_config\history.txt as lines of
// "<seconds since 1970 UTC> <address> <name>".
class PlayHistory : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxEntries = 200;

    struct Entry {
        ServerAddress address;
        QString name; // as the server or the list named it; may be empty
        QDateTime played; // UTC
    };

    explicit PlayHistory(QObject *parent = nullptr);

    // Reads the file's first MiB (the launcher writes far less); a missing
    // file is an empty history. Lines that do not read, addresses longer than
    // kKeptNameLength and all but a server's latest play are left out (and
    // dropped at the next write); the newest kMaxEntries are kept, their
    // names cut to kKeptNameLength. throws Failure "Cannot open file ..."
    // when the file is there but cannot be read.
    void load();
    // Reads the file unless it was read already: the history is read when
    // first wanted, not at start.
    void loadOnce();
    const std::vector<Entry> &entries() const { return entries_; }

    // Puts the server first with this time, dropping its earlier entry and
    // the oldest beyond kMaxEntries, and writes the file. A file that cannot
    // be read is left as it is. throws Failure "Cannot open file ..." or
    // "Cannot create file ...".
    void record(const ServerAddress &address, const QString &name,
        const QDateTime &played = QDateTime::currentDateTimeUtc());
    // Servers of another history with the times they were played: an entry
    // already here keeps the later time. Returns how many entries changed.
    int merge(const std::vector<Entry> &servers);

    // Encoding of the file, for the tests.
    static std::vector<Entry> readLines(const QStringList &lines);
    static QStringList writeLines(const std::vector<Entry> &entries);

Q_SIGNALS:
    void changed();

private:
    void read();
    void put(Entry entry);
    void save();

    std::vector<Entry> entries_;
    bool loaded_ = false;
};

// Where the player joins a server that the launcher created on this machine
// with this port: loopback, which reaches it whatever network the machine is
// on; none when the port is none.
std::optional<ServerAddress> ownServerAddress(const QString &port);

} // namespace corvane
