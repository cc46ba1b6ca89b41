#include "update/download_check.h"

#include "common/list_file.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DownloadCheck)
};

QString refusal(const QString &fileName, const QString &reason)
{
    return Texts::tr("Файл %1 с сервера обновлений отклонён: %2. Ни один файл не изменён")
        .arg(fileName, reason);
}

} // namespace

std::optional<QString> downloadRefusal(
    const QByteArray &body, DownloadKind kind, const QString &fileName)
{
    if (!readsBackWhole(body))
        return refusal(fileName,
            Texts::tr("это не текст (в нём нулевой байт или байты, "
                      "недопустимые в его кодировке)"));
    const QStringList lines = decodeListFile(body);
    if (lines.size() > kMaxDownloadedLines)
        return refusal(fileName, Texts::tr("в нём больше %1 строк").arg(kMaxDownloadedLines));
    const bool blank = std::all_of(lines.begin(), lines.end(),
                                   [](const QString &line) { return line.trimmed().isEmpty(); });
    if (kind == DownloadKind::List && blank)
        return refusal(fileName, Texts::tr("он пуст"));
    return std::nullopt;
}

} // namespace corvane
