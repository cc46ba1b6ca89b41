#pragma once

#include <QPixmap>
#include <QSize>

namespace corvane {

// The launcher's own emblem, drawn rather than shipped: a radar screen with a
// sweep and a few contacts, for the create tab and the About group.
QPixmap drawEmblem(QSize size);

} // namespace corvane
