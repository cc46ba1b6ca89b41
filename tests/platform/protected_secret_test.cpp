#include "platform/protected_secret.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

TEST(ProtectedSecret, ComesBackAsGivenAndADamagedOneDoesNot)
{
    const QString key = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QString stored = protectSecret(key);
    EXPECT_EQ(unprotectSecret(stored), key);
#ifdef Q_OS_WIN
    EXPECT_TRUE(stored.startsWith(QStringLiteral("dpapi:")));
    EXPECT_FALSE(stored.contains(key));
#else
    EXPECT_EQ(stored, key); // no keyring: the file is the owner's instead
#endif
    // Sealed elsewhere, or broken: nothing comes back, never the stored text.
    EXPECT_EQ(unprotectSecret(QStringLiteral("dpapi:AAAA")), std::nullopt);
    EXPECT_EQ(unprotectSecret(QStringLiteral("dpapi:not base64!")), std::nullopt);
    // A key the player typed into the file is taken as it is.
    EXPECT_EQ(unprotectSecret(QStringLiteral("typed")), QStringLiteral("typed"));
    EXPECT_EQ(unprotectSecret(protectSecret(QString())), QString());
}


} // namespace
