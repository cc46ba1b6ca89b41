#include "app/command_line.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An option that takes a value: "--name VALUE" or "--name=VALUE". The value
// is the next argument whatever it looks like, and is the option's.
bool takeValue(const QStringList &arguments, qsizetype &at, QStringView name,
               std::optional<QString> &value, CommandLine &line, QList<bool> &own)
{
    const QString &argument = arguments.at(at);
    if (argument.startsWith(name) && argument.size() > name.size()
        && argument.at(name.size()) == u'=') {
        value = argument.mid(name.size() + 1);
        own[at] = true;
        return true;
    }
    if (argument != name)
        return false;
    own[at] = true;
    if (at + 1 >= arguments.size()) {
        if (line.problem == CommandLine::Problem::None) {
            line.problem = CommandLine::Problem::MissingValue;
            line.problemArgument = argument;
        }
        return true;
    }
    value = arguments.at(++at);
    own[at] = true;
    return true;
}

// Reads the options; `own` marks the places they and their values take.
CommandLine readCommandLine(const QStringList &arguments, QList<bool> &own)
{
    own = QList<bool>(arguments.size(), false);
    CommandLine line;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (takeValue(arguments, at, u"--game-folder", line.gameFolder, line, own)
            || takeValue(arguments, at, u"--create", line.createSetup, line, own)
            || takeValue(arguments, at, u"--connect", line.connectAddress, line, own)
            || takeValue(arguments, at, u"--password", line.password, line, own))
            continue;
        if (arguments.at(at) == u"--help") {
            line.help = true;
            own[at] = true;
            continue;
        }
        if (line.problem == CommandLine::Problem::None) {
            line.problem = CommandLine::Problem::UnknownOption;
            line.problemArgument = arguments.at(at);
        }
    }
    if (line.problem == CommandLine::Problem::None) {
        if (line.createSetup && line.connectAddress)
            line.problem = CommandLine::Problem::CreateAndConnect;
        else if (line.password && !line.connectAddress)
            line.problem = CommandLine::Problem::PasswordAlone;
    }
    return line;
}

} // namespace

QString CommandLine::problemText() const
{
    switch (problem) {
    case Problem::None:
        return {};
    case Problem::UnknownOption:
        return Texts::tr("Неизвестный параметр командной строки: %1").arg(problemArgument);
    case Problem::MissingValue:
        return Texts::tr("После параметра командной строки %1 нет значения").arg(problemArgument);
    case Problem::CreateAndConnect:
        return Texts::tr("Параметры командной строки --create и --connect нельзя указать вместе");
    case Problem::PasswordAlone:
        return Texts::tr("Параметр командной строки --password действует только вместе с --connect");
    }
    return {};
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QList<bool> own;
    return readCommandLine(arguments, own);
}

QList<bool> ownArguments(const QStringList &arguments)
{
    QList<bool> own;
    readCommandLine(arguments, own);
    return own;
}

QString commandLineHelp()
{
    return Texts::tr("Параметры командной строки:\n\n"
                     "--create \"Название\"\n"
                     "    создать сервер с сохранённым набором настроек\n"
                     "--connect АДРЕС\n"
                     "    подключиться к серверу\n"
                     "--password ПАРОЛЬ\n"
                     "    пароль сервера для --connect\n"
                     "--game-folder ПАПКА\n"
                     "    папка игры, если программа лежит не в ней\n"
                     "--help\n"
                     "    этот список\n\n"
                     "После --create и --connect программа закрывается сама, "
                     "если включён автоматический выход.");
}

} // namespace corvane
