#include "launch/launch_checks.h"

#include "common/interface_text.h"
#include "common/server_address.h"
#include "common/text_excerpt.h"
#include "launch/command_token.h"

namespace corvane {

namespace {

LaunchRefusal warning(QString text)
{
    return { LaunchRefusal::Box::Warning, std::move(text) };
}

// A value read from a file is named in the box, cut so that a whole file
// on one line cannot fill the screen.
LaunchRefusal notPlainValue(
    bool english, const char *englishWhat, const char *russianWhat, const QString &value)
{
    const QString text = english
        ? QStringLiteral("Invalid %1 value \"%2\". Only letters, digits, \"_\", \"-\" and \".\" "
                         "are allowed, and the value may not begin with \"-\" or \"+\".")
        : QStringLiteral("Недопустимое значение %1 \"%2\". Допускаются только латинские буквы, "
                         "цифры, \"_\", \"-\" и \".\", и значение не может начинаться с \"-\" "
                         "или \"+\".");
    return { LaunchRefusal::Box::Error,
        text.arg(QString::fromUtf8(english ? englishWhat : russianWhat), excerpt(value)) };
}

bool holdsQuote(const QString &text)
{
    return text.contains(u'"');
}

std::optional<LaunchRefusal> checkPassword(const QString &password, bool english)
{
    if (holdsQuote(password))
        return warning(pickText(english, "Пароль: двойная кавычка (\") не допускается!",
            "Password: the double quote (\") is not allowed!"));
    return std::nullopt;
}

// A line that is there but empty is as missing as one past the end.
std::optional<LaunchRefusal> checkMap(const CreateServerInputs &in, bool english)
{
    if (in.mapLine < 0)
        return warning(pickText(english, "Не выбрана карта!", "No map is selected!"));
    if (in.mapName.isEmpty())
        return warning(
            pickText(english, "В файле \"%1\" нет имени для выбранной карты (строка %2)!",
                "The file \"%1\" has no name for the selected map (line %2)!")
                .arg(in.mapFile, QString::number(in.mapLine + 1)));
    if (!isPlainToken(in.mapName))
        return notPlainValue(english, "map", "карты", in.mapName);
    return std::nullopt;
}

std::optional<LaunchRefusal> checkMutation(const CreateServerInputs &in, bool english)
{
    if (!in.mutationListEnabled)
        return std::nullopt;
    if (in.mutationLine < 0)
        return warning(pickText(english, "Не выбрана мутация!", "No mutation is selected!"));
    if (in.mutationIndexLine.isEmpty())
        return warning(
            pickText(english, "В файле \"%1\" нет строки для выбранной мутации (строка %2)!",
                "The file \"%1\" has no line for the selected mutation (line %2)!")
                .arg(in.mutationIndexFile, QString::number(in.mutationLine + 1)));
    // The index comes from a downloaded file; a line like "x +exec cfg"
    // would otherwise smuggle further commands into the game.
    if (!isPlainToken(in.mutationIndexLine))
        return notPlainValue(english, "mutation", "мутации", in.mutationIndexLine);
    return std::nullopt;
}

} // namespace

std::optional<LaunchRefusal> checkCreateServer(const CreateServerInputs &inputs, bool english)
{
    if (!isPortText(inputs.port))
        return warning(pickText(english, "Порт: допускаются только цифры, не больше 65535!",
            "Port: only digits are allowed, up to 65535!"));
    if (!isSlotsText(inputs.slots))
        return warning(pickText(
            english, "Слоты: допускаются только цифры!", "Slots: only digits are allowed!"));
    if (auto refusal = checkPassword(inputs.password, english))
        return refusal;
    if (auto refusal = checkMap(inputs, english))
        return refusal;
    return checkMutation(inputs, english);
}

std::optional<LaunchRefusal> checkConnect(const ConnectInputs &inputs, bool english)
{
    if (auto refusal = checkPassword(inputs.password, english))
        return refusal;
    const QString &address = inputs.address;
    if (inputs.addressTyped) {
        // The player's own text, like the extra parameters; only a quote,
        // which would swallow what follows it, is refused.
        if (holdsQuote(address))
            return warning(
                pickText(english, "Быстрое соединение: двойная кавычка (\") не допускается!",
                    "Fast connection: the double quote (\") is not allowed!"));
        return std::nullopt;
    }
    // An empty list gives no address, and the game then starts unconnected.
    if (!address.isEmpty() && !isServerAddress(address)) {
        const QString text = english
            ? QStringLiteral("Invalid server address \"%1\". Only a host name, an IPv4 address or "
                             "an IPv6 address in brackets is allowed, optionally followed by "
                             "\":\" and a port.")
            : QStringLiteral("Недопустимый адрес сервера \"%1\". Допускается только имя хоста, "
                             "адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может "
                             "следовать \":\" и порт.");
        return LaunchRefusal { LaunchRefusal::Box::Error, text.arg(excerpt(address)) };
    }
    return std::nullopt;
}

} // namespace corvane
