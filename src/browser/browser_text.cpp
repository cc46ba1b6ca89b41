#include "browser/browser_text.h"

#include "query/a2s_info.h"

#include <algorithm>
#include <cmath>

namespace corvane {

QString failureText(QueryFailure failure, bool english)
{
    switch (failure) {
    case QueryFailure::NotAnAddress:
        return pickText(english, "Это не адрес сервера", "Not a server address");
    case QueryFailure::HostNotFound:
        return pickText(english, "Имя сервера не найдено", "Server name not found");
    case QueryFailure::NetworkError:
        return pickText(english, "Ошибка сети", "Network error");
    case QueryFailure::NoAnswer:
        return pickText(english, "Нет ответа", "No answer");
    case QueryFailure::IncompleteAnswer:
        return pickText(english, "Ответ пришёл не полностью", "The answer arrived incomplete");
    case QueryFailure::UnreadableAnswer:
        return pickText(english, "Ответ не удалось прочитать", "The answer cannot be read");
    case QueryFailure::EndlessChallenges:
        return pickText(english, "Сервер без конца просит подтверждение",
            "The server keeps asking for a new challenge");
    }
    return pickText(english, "Нет ответа", "No answer");
}

QString playersText(const ServerInfo &info, bool english)
{
    QString text = QStringLiteral("%1/%2").arg(info.humans()).arg(info.maxPlayers);
    if (info.bots > 0)
        text += pickText(english, ", ботов: %1", ", bots: %1").arg(info.bots);
    return text;
}

QString durationText(double seconds, bool english)
{
    // A server may send any float; a year on one server is plenty.
    constexpr double kLongest = 366.0 * 24 * 3600;
    const qint64 total
        = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, kLongest)) : 0;
    if (total < 60)
        return pickText(english, "%1 с", "%1 s").arg(total);
    const qint64 hours = total / 3600;
    const qint64 minutes = total / 60 % 60;
    const qint64 rest = total % 60;
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

} // namespace corvane
