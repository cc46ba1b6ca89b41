/*
 * Turns query results into interface text, translated under the tr context BrowserTexts that the
 * local Texts struct declares. failureText gives one sentence per QueryFailure, playersText gives
 * the player count, and durationText gives time on a server.
 */
#include "browser/browser_text.h"

#include "query/a2s_info.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BrowserTexts)
};

} // namespace

QString failureText(QueryFailure failure)
{
    switch (failure) {
    case QueryFailure::NotAnAddress:
        return Texts::tr("Это не адрес сервера");
    case QueryFailure::HostNotFound:
        return Texts::tr("Имя сервера не найдено");
    case QueryFailure::NetworkError:
        return Texts::tr("Ошибка сети");
    case QueryFailure::NoAnswer:
        return Texts::tr("Нет ответа");
    case QueryFailure::IncompleteAnswer:
        return Texts::tr("Ответ пришёл не полностью");
    case QueryFailure::UnreadableAnswer:
        return Texts::tr("Ответ не удалось прочитать");
    case QueryFailure::EndlessChallenges:
        return Texts::tr("Сервер без конца просит подтверждение");
    }
    // A value outside the listed enumerators falls back to the no-answer text.
    return Texts::tr("Нет ответа");
}

QString playersText(const ServerInfo &info)
{
    // Humans over maxPlayers; the bot count is appended as a plural form only when above zero.
    QString text = QStringLiteral("%1/%2").arg(info.humans()).arg(info.maxPlayers);
    if (info.bots > 0)
        text += Texts::tr(", ботов: %n", nullptr, info.bots);
    return text;
}

QString durationText(double seconds)
{
    // A server may send any float; a year on one server is plenty.
    constexpr double kLongest = 366.0 * 24 * 3600;
    // NaN, infinity, zero and negatives all become 0, and large values are capped at a year before
    // conversion, so the cast to qint64 cannot overflow.
    const qint64 total
        = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, kLongest)) : 0;
    if (total < 60)
        return Texts::tr("%1 с").arg(total);
    const qint64 hours = total / 3600;
    const qint64 minutes = total / 60 % 60;
    const qint64 rest = total % 60;
    // 725 s gives minutes 12 and rest 5, so "12:05"; 3725 s gives hours 1, minutes 2 and rest 5,
    // so "1:02:05" with two-digit padding.
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

} // namespace corvane
