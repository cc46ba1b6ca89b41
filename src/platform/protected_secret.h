#pragma once

#include <QString>

#include <optional>

// A secret the player gave the launcher (a Web API key, a server password)
// as config.ini keeps it at rest.
namespace corvane {

// On Windows the secret is sealed for the current user (DPAPI,
// CryptProtectData) and written as "dpapi:" and base64; no other account or
// machine can read it. On Linux there is no keyring to rely on: the value is
// kept as given, and the file that holds it is written as the owner's alone
// (kOwnerOnly, common/safe_write.h).
QString protectSecret(const QString &secret);

// The secret back from what protectSecret gave; nullopt when it cannot be
// unsealed (another user's or machine's, or damaged). A value without the
// "dpapi:" mark is taken as the secret itself, as a player may have typed it.
std::optional<QString> unprotectSecret(const QString &stored);

} // namespace corvane
