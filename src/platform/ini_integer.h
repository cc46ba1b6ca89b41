#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace corvane {

// A whole number as the profile functions take it from a setting's text:
// leading spaces, one optional sign, then decimal digits that fit a signed
// 32-bit number, or a hexadecimal number of up to 32 bits marked by "$", "x"
// or "0x" (either case), whose bits wrap into the sign ("$FFFFFFFF" is -1).
// Empty for anything else, a trailing blank included, so the caller's
// default takes over.
std::optional<qint32> parseIniInteger(QStringView text);

} // namespace corvane
