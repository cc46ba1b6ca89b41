#include "launch/game_start.h"

#include "common/base_folder.h"
#include "common/failure.h"
#include "forms/error_box.h"
#include "forms/warning_box.h"
#include "launch/connect_command.h"
#include "launch/create_server_command.h"
#include "launch/game_executable.h"
#include "platform/desktop.h"
#include "servers/play_history.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#ifdef Q_OS_LINUX
#include "linux/steam_command.h"
#endif

namespace corvane {

namespace {

// Shown in place of a password on a copied command line.
const QString kHiddenPassword = QStringLiteral("********");

std::optional<QString> shownPassword(const std::optional<QString> &password, bool reveal)
{
    if (reveal || !password || password->isEmpty())
        return password;
    return kHiddenPassword;
}

QString quotedWhenBlank(const QString &argument)
{
    return argument.contains(u' ') ? u'"' + argument + u'"' : argument;
}

} // namespace

GameStart::GameStart(Desktop &desktop, const LauncherState &state, PlayHistory &history,
                     QWidget *window, std::function<bool()> exitAsked)
    : desktop_(desktop), state_(state), history_(history), window_(window),
      exitAsked_(std::move(exitAsked))
{
}

bool passesCheck(Desktop &desktop, QObject *owner, const std::optional<LaunchRefusal> &refusal)
{
    if (!refusal)
        return true;
    if (refusal->box == LaunchRefusal::Box::Error)
        throw Failure(refusal->text);
    showWarning(desktop, owner, refusal->text);
    return false;
}

std::optional<JoinRequest> joinRequestFor(Desktop &desktop, QObject *owner, const QString &address,
                                          const QString &name, JoinRequest::From from)
{
    const auto read = readJoinAddress(address, from);
    if (const auto *refusal = std::get_if<LaunchRefusal>(&read)) {
        passesCheck(desktop, owner, *refusal);
        return std::nullopt;
    }
    return JoinRequest{std::get<ServerAddress>(read), name, std::nullopt, from};
}

bool GameStart::passes(const std::optional<LaunchRefusal> &refusal)
{
    return passesCheck(desktop_, window_, refusal);
}

bool GameStart::start(const std::optional<LaunchRefusal> &refusal,
                      const std::function<QString()> &parameters,
                      const std::optional<PlayedServer> &played)
{
    const QString program = gameExecutable(state_.gameExe);
    if (!passes(refusal))
        return false;
    desktop_.startProgram(window_, program, parameters());
    if (played)
        guarded(desktop_, window_, [&] { history_.record(played->address, played->name); });
    if (exitAsked_ && exitAsked_())
        window_->close();
    return true;
}

bool GameStart::join(const JoinRequest &request, const StartOptions &options)
{
    return start(checkJoin(request), [&] { return connectParameters(request, options); },
                 PlayedServer{request.address, request.name});
}

bool GameStart::create(const CreateSetup &setup, const SelectionGaps &gaps,
                       const std::optional<PlayedServer> &played)
{
    return start(checkCreateServer(setup, gaps), [&] { return createServerParameters(setup); }, played);
}

void GameStart::copyLine(const QString &parameters)
{
    QGuiApplication::clipboard()->setText(gameCommandLine(state_, parameters));
}

bool GameStart::copyJoinLine(const JoinRequest &request, const StartOptions &options,
                             bool revealPassword)
{
    if (!passes(checkJoin(request)))
        return false;
    JoinRequest shown = request;
    shown.password = shownPassword(request.password, revealPassword);
    copyLine(connectParameters(shown, options));
    return true;
}

bool GameStart::copyCreateLine(const CreateSetup &setup, const SelectionGaps &gaps,
                               bool revealPassword)
{
    if (!passes(checkCreateServer(setup, gaps)))
        return false;
    CreateSetup shown = setup;
    shown.password = shownPassword(setup.password, revealPassword);
    copyLine(createServerParameters(shown));
    return true;
}

QString gameCommandLine(const LauncherState &state, const QString &parameters)
{
    const QString path = localFileName(gameExecutable(state.gameExe));
#ifdef Q_OS_LINUX
    if (!QFileInfo(path).isFile()) {
        if (const std::optional<SteamCommand> steam = findSteamCommand()) {
            QStringList words{quotedWhenBlank(steam->program)};
            for (const QString &argument : steam->arguments)
                words.append(quotedWhenBlank(argument));
            return words.join(u' ') + parameters;
        }
    }
#endif
    return quotedWhenBlank(QDir::toNativeSeparators(path)) + parameters;
}

} // namespace corvane
