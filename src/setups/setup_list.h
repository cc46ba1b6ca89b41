#pragma once

#include "launch/create_setup.h"

#include <QJsonArray>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

// The create tab as the player saved it under a name. Its password is there
// only when the player asked to remember it.
struct SavedSetup {
    QString name;
    CreateSetup setup;

    friend bool operator==(const SavedSetup &, const SavedSetup &) = default;
};

// The entries of a setups file past the setups read from it, written back
// after the setups as they were.
struct UnreadSetups {
    QJsonArray entries; // the file's whole list, shared, not copied
    qsizetype from = 0; // the first one not read
};

// The saved setups, in the order they were first saved, in
// launcher_config/setups.json. Names are unique, compared as written.
class SetupList {
public:
    // More than a person picks from a menu: a file with more (written by
    // another program) has the first ones read, the rest kept as they are.
    static constexpr qsizetype kMaxSetups = 500;

    // A missing file is an empty list. throws "Cannot open file ..." for one
    // that cannot be read or is over 1 MiB, and a failure naming the file for
    // one that is not a list of setups. Entries without a name or with a
    // repeated name are skipped; text values keep to one line, names to
    // kKeptNameLength. Entries past the first kMaxSetups setups are not read:
    // they are written back after them, unchanged.
    void load();
    // Written whole and safely. throws "Cannot create file ...".
    void save() const;

    // No new setup can be put while the list holds kMaxSetups.
    bool full() const { return qsizetype(setups_.size()) >= kMaxSetups; }

    const std::vector<SavedSetup> &setups() const { return setups_; }
    const SavedSetup *find(const QString &name) const;
    // Replaces the setup of the same name in its place, else appends unless
    // the list is full. False when it was not put.
    bool put(const SavedSetup &setup);
    // False when the new name is empty or taken by another setup.
    bool rename(const QString &from, const QString &to);
    void remove(const QString &name);

    // The file's text for these setups, and the setups of a file's bytes.
    static QByteArray toBytes(const std::vector<SavedSetup> &setups, const UnreadSetups &unread = {});
    static std::vector<SavedSetup> fromBytes(const QByteArray &bytes, UnreadSetups *unread = nullptr); // throws

private:
    std::vector<SavedSetup> setups_;
    UnreadSetups unread_;
};

// The name as a setup is saved under: on one line, without blanks around it,
// at most kKeptNameLength long.
QString setupName(const QString &typed);

} // namespace corvane
