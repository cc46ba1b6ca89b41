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

// The note is version.txt's text as loaded; any difference from
// programVersion(), even a line break or a letter's case, means a new version.
std::optional<UpdateMessage> newVersionMessage(const QString &note, bool english);

// Compares the number of mutations listed before and after the update.
UpdateMessage mutationCountMessage(qsizetype oldCount, qsizetype newCount, bool english);

} // namespace corvane
