#include "update/download_check.h"

#include "common/list_file.h"

#include <algorithm>

namespace corvane {

namespace {

QString refusal(const QString &fileName, bool english, const QString &englishReason,
                const QString &russianReason)
{
    return english ? QStringLiteral("The update server's file %1 was refused: %2. No file was changed")
                         .arg(fileName, englishReason)
                   : QStringLiteral("Файл %1 с сервера обновлений отклонён: %2. Ни один файл не изменён")
                         .arg(fileName, russianReason);
}

} // namespace

std::optional<QString> downloadRefusal(const QByteArray &body, DownloadKind kind,
                                       const QString &fileName, bool english)
{
    if (!readsBackWhole(body))
        return refusal(fileName, english,
                       QStringLiteral("it is not text (it holds a NUL byte or bytes that are not "
                                      "valid in its encoding)"),
                       QStringLiteral("это не текст (в нём нулевой байт или байты, недопустимые в "
                                      "его кодировке)"));
    const QStringList lines = decodeListFile(body);
    if (lines.size() > kMaxDownloadedLines)
        return refusal(fileName, english,
                       QStringLiteral("it has more than %1 lines").arg(kMaxDownloadedLines),
                       QStringLiteral("в нём больше %1 строк").arg(kMaxDownloadedLines));
    const bool blank = std::all_of(lines.begin(), lines.end(),
                                   [](const QString &line) { return line.trimmed().isEmpty(); });
    if (kind == DownloadKind::List && blank)
        return refusal(fileName, english, QStringLiteral("it is empty"), QStringLiteral("он пуст"));
    return std::nullopt;
}

} // namespace corvane
