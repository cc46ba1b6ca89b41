#pragma once

#include "launch/create_setup.h"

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

// The saved setups, in the order they were first saved, in
// launcher_config/setups.json. Names are unique, compared as written.
class SetupList {
public:
    // A missing file is an empty list. throws "Cannot open file ..." for one
    // that cannot be read, and a failure naming the file for one that is not
    // a list of setups. Entries without a name or with a repeated name are
    // skipped; text values keep to one line.
    void load();
    // Written whole and safely. throws "Cannot create file ...".
    void save() const;

    const std::vector<SavedSetup> &setups() const { return setups_; }
    const SavedSetup *find(const QString &name) const;
    // Replaces the setup of the same name in its place, else appends.
    void put(const SavedSetup &setup);
    // False when the new name is empty or taken by another setup.
    bool rename(const QString &from, const QString &to);
    void remove(const QString &name);

    // The file's text for these setups, and the setups of a file's bytes.
    static QByteArray toBytes(const std::vector<SavedSetup> &setups);
    static std::vector<SavedSetup> fromBytes(const QByteArray &bytes); // throws

private:
    std::vector<SavedSetup> setups_;
};

// The name as a setup is saved under: on one line, without blanks around it.
QString setupName(const QString &typed);

} // namespace corvane
