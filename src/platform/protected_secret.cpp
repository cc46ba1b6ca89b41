/*
 * Turns a secret into the text config.ini keeps, and turns that text back into the secret. On
 * Windows the secret is sealed with the user's DPAPI key and stored as kSealedMark plus base64.
 * Elsewhere the secret stays as given, and only a value carrying the mark is refused.
 */
#include "platform/protected_secret.h"

#include <QByteArray>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dpapi.h>
#endif

namespace corvane {

namespace {

constexpr QLatin1StringView kSealedMark("dpapi:");

} // namespace

#ifdef Q_OS_WIN

QString protectSecret(const QString &secret)
{
    if (secret.isEmpty())
        return {};
    QByteArray plain = secret.toUtf8();
    DATA_BLOB in { DWORD(plain.size()), reinterpret_cast<BYTE *>(plain.data()) };
    DATA_BLOB out {};
    // If sealing fails, the result is empty, just as it is for an empty secret.
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return {};
    const QByteArray sealed(reinterpret_cast<const char *>(out.pbData), qsizetype(out.cbData));
    LocalFree(out.pbData);
    // The UTF-8 copy is wiped once it has been sealed, so the plain bytes do not linger in memory.
    plain.fill('\0');
    return kSealedMark + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> unprotectSecret(const QString &stored)
{
    if (!stored.startsWith(kSealedMark))
        return stored;
    QByteArray sealed = QByteArray::fromBase64(stored.mid(kSealedMark.size()).toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    // Text after the mark that is not valid base64, or no text after it at all, leaves nothing to
    // unseal.
    if (sealed.isEmpty())
        return std::nullopt;
    DATA_BLOB in { DWORD(sealed.size()), reinterpret_cast<BYTE *>(sealed.data()) };
    DATA_BLOB out {};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    const QString secret = QString::fromUtf8(reinterpret_cast<const char *>(out.pbData),
        qsizetype(out.cbData));
    // The unsealed bytes are wiped before the buffer is freed, because secret already holds its
    // decoded copy.
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return secret;
}

#else

QString protectSecret(const QString &secret)
{
    return secret;
}

std::optional<QString> unprotectSecret(const QString &stored)
{
    if (stored.startsWith(kSealedMark))
        return std::nullopt; // sealed on Windows, for another machine
    return stored;
}

#endif

} // namespace corvane
