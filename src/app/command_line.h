#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The launcher's command-line options, all read in one place:
//
//     --game-folder PATH   the game's folder, in place of looking for it
//     --create NAME        starts a server with the saved setup of that name
//     --connect ADDRESS    joins the server
//     --password TEXT      the server's password, with --connect
//     --help               lists the options
//
// An option that takes a value may also be written --name=VALUE; the
// argument after --name is its value whatever it looks like, "-reverse" too.
namespace corvane {

struct CommandLine {
    std::optional<QString> gameFolder;
    std::optional<QString> createSetup;
    std::optional<QString> connectAddress;
    std::optional<QString> password;
    bool help = false;

    // The first argument that could not be taken, and why; the rest is read
    // as far as it can be. With a problem, nothing is started.
    enum class Problem { None, UnknownOption, MissingValue, CreateAndConnect, PasswordAlone };
    Problem problem = Problem::None;
    QString problemArgument;

    // The error box's text for the problem, in the interface language.
    QString problemText() const;
};

// `arguments` as the program was given them, the program first.
CommandLine parseCommandLine(const QStringList &arguments);

// For each of `arguments`, whether it is one of the launcher's options or the
// value of one; what is left is Qt's to read (launcher_arguments.h).
QList<bool> ownArguments(const QStringList &arguments);

// What --help shows, in the interface language.
QString commandLineHelp();

} // namespace corvane
