#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace corvane {

// The launcher's own emblem, drawn rather than shipped: a radar screen with a
// sweep and a few contacts, for the create tab and the About group. At the
// create tab's size it comes from the pixels kept of an earlier painting.
QPixmap drawEmblem(QSize size);

// Paints the emblem, every time.
QImage paintEmblem(QSize size);

// A small padlock, for a server that wants a password.
QPixmap drawLock(QSize size);

// Three bars, for a button that opens a menu. At the setups button's size it
// comes from the pixels kept of an earlier painting.
QPixmap drawMenuGlyph(QSize size);

// Paints the three bars, every time.
QImage paintMenuGlyph(QSize size);

} // namespace corvane
