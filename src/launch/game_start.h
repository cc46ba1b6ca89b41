#pragma once

#include "common/launcher_state.h"
#include "launch/create_setup.h"
#include "launch/join_request.h"
#include "launch/launch_checks.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace corvane {

class Desktop;
class PlayHistory;

// A server the game was started for, as the history keeps it.
struct PlayedServer {
    ServerAddress address;
    QString name;
};

// Starting the game, the same few steps for every place that starts it
// (Create server, Connect, the server browser, the slot wait, the command
// line, saved setups): check, start, record in the history, close the
// launcher if the player asked for that.
//
// Nothing starts while a check refuses: a field the player can put right
// gets the launcher's warning, a value from a file that is not plain is a
// failure for the error box (thrown). A start that fails throws, and the
// launcher then stays open. A history that cannot be written is reported and
// the steps go on.
class GameStart {
public:
    // `window` owns the boxes and the started game, and is closed after a
    // start while `exitAsked` says the player wants that.
    GameStart(Desktop &desktop, const LauncherState &state, PlayHistory &history, QWidget *window,
              std::function<bool()> exitAsked);

    // Returns whether the game started.
    bool join(const JoinRequest &request, const StartOptions &options);
    // `played`: the server as the history is to show it; none for a port
    // that is no port.
    bool create(const CreateSetup &setup, const SelectionGaps &gaps,
                const std::optional<PlayedServer> &played);

    // The line a start would run put on the clipboard, after the same
    // checks; the password shows as ******** unless `revealPassword`.
    // Returns whether the line was copied.
    bool copyJoinLine(const JoinRequest &request, const StartOptions &options, bool revealPassword);
    bool copyCreateLine(const CreateSetup &setup, const SelectionGaps &gaps, bool revealPassword);

private:
    bool passes(const std::optional<LaunchRefusal> &refusal);
    bool start(const std::optional<LaunchRefusal> &refusal, const std::function<QString()> &parameters,
               const std::optional<PlayedServer> &played);
    void copyLine(const QString &parameters);

    Desktop &desktop_;
    const LauncherState &state_;
    PlayHistory &history_;
    QWidget *window_;
    std::function<bool()> exitAsked_;
};

// Reports a refusal as a start does: a warning, or a Failure thrown for the
// error box. True when there is none.
bool passesCheck(Desktop &desktop, QObject *owner, const std::optional<LaunchRefusal> &refusal);

// The request to join the address, read once here (readJoinAddress); none
// when it cannot be joined, the reason reported as a start reports it.
std::optional<JoinRequest> joinRequestFor(Desktop &desktop, QObject *owner, const QString &address,
                                          const QString &name, JoinRequest::From from);

// The program a start would run with these parameters, as one line: its
// full name, quoted when it holds a blank (on Linux, Steam's command when the
// native game is started through it), then the parameters.
QString gameCommandLine(const LauncherState &state, const QString &parameters);

} // namespace corvane
