#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// Outside text (a key, a file name inside a package) quoted in one of our
// messages: on one line, and cut short when long.
QString messageExcerpt(QStringView text, qsizetype maxChars = 60);

} // namespace corvane
