#pragma once

#include "platform/desktop.h"

#include <functional>

class QObject;

namespace corvane {

// Runs a closing window's save through the handler guard. When it fails (its
// error box shown), the player chooses: try again, close without saving
// (what is on disk stays), or cancel and keep the window open, so that a full
// disk or a file that cannot be written never keeps the player from leaving.
// Returns whether the window may close.
bool saveBeforeClosing(Desktop &desktop, QObject *owner, const std::function<void()> &save);

} // namespace corvane
