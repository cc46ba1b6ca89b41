#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace corvane {

// Files without a byte-order mark are in the system code page: the ANSI code
// page on Windows, the locale's encoding elsewhere. Tests stand in another one
// (for example "windows-1251") by name; an empty name restores the system's.
void setSystemCodePageOverride(const QByteArray &name);
QByteArray systemCodePageName();

QString decodeSystemCodePage(QByteArrayView bytes);

// Empty when some character of the text has no place in the code page.
std::optional<QByteArray> encodeSystemCodePage(QStringView text);

} // namespace corvane
