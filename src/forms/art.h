#pragma once

#include <QPixmap>
#include <QSize>

namespace corvane {

// The launcher's own emblem, a radar screen with a sweep and a few contacts,
// as the forms show it: at the create tab's size (113x100) and the About
// group's (70x70), twice as fine where a screen's pixels are smaller than
// the forms' (the picture then says so in its device pixel ratio). Of any
// other size there is none: a null pixmap. The pictures are drawn by
// tools/emblem.
QPixmap drawEmblem(QSize size);

// The same for screens whose device pixel ratio is `ratio`.
QPixmap drawEmblem(QSize size, qreal ratio);

// A small padlock, for a server that wants a password.
QPixmap drawLock(QSize size);

// Three bars, for a button that opens a menu.
QPixmap drawMenuGlyph(QSize size);

} // namespace corvane
