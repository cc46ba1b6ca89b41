#include "launch/join_request.h"

#include "common/text_excerpt.h"

#include <QCoreApplication>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LaunchChecks)
};

} // namespace

bool typedByPlayer(JoinRequest::From from)
{
    return from == JoinRequest::From::FastConnection || from == JoinRequest::From::CommandLine;
}

std::variant<ServerAddress, LaunchRefusal> readJoinAddress(const QString &text, JoinRequest::From from)
{
    const QString address = text.trimmed();
    // Without an address the game would start and join nothing.
    if (address.isEmpty()) {
        return LaunchRefusal { LaunchRefusal::Box::Warning,
            Texts::tr("Не указан сервер: введите адрес в поле \"Быстрое соединение\" "
                      "или выберите в списке сервер с адресом!") };
    }
    // One word the game can neither split nor take for an option of its own.
    if (std::optional<ServerAddress> parsed = parseServerAddress(address))
        return *parsed;
    const QString refused
        = Texts::tr("Недопустимый адрес сервера \"%1\". Допускается только имя хоста, "
                    "адрес IPv4 или адрес IPv6 в квадратных скобках, за которыми может "
                    "следовать \":\" и порт.")
              .arg(excerpt(address));
    return LaunchRefusal { typedByPlayer(from) ? LaunchRefusal::Box::Warning : LaunchRefusal::Box::Error,
        refused };
}

} // namespace corvane
