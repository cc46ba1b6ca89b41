#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// Tooltips take any text that looks like markup for markup; this one shows
// outside text (a server's name, a file's line) exactly as it is.
QString plainToolTip(QStringView text);

// Outside text for one line of a cell or a label: line breaks and other
// control characters become blanks.
QString oneLine(QStringView text);

} // namespace corvane
