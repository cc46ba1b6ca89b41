#pragma once

#include <QString>

#include <optional>

// What the player is told after an update; every one is shown with the
// information icon.
namespace corvane {

struct UpdateMessage {
    QString text;
    QString title;
};

// This program's version, the one a version note is compared with.
QString programVersion();

// The version a note announces: its first line without the blanks around
// it; empty when the note has none.
QString announcedVersion(const QString &note);

// The note is version.txt's text as loaded. It tells of a new version when
// it announces one other than programVersion() (a letter's case counts; a
// line break after the number does not); an empty note announces nothing.
std::optional<UpdateMessage> newVersionMessage(const QString &note);

// Compares the number of mutations listed before and after the update: how
// many were added, or removed, or that there are none new.
UpdateMessage mutationCountMessage(qsizetype oldCount, qsizetype newCount);

} // namespace corvane
