#pragma once

#include "addons/addon_scan.h"

#include <QFuture>
#include <QString>

#include <vector>

namespace corvane {

using AddonScan = std::vector<AddonScanEntry>;

// scanAddons on a thread of the global pool: a cold scan of a few hundred
// packages takes long enough to be seen, so windows start it, paint, and
// take the result through a QFutureWatcher. The root is resolved here, on
// the caller's thread, as scanAddons would resolve an empty one.
QFuture<AddonScan> startAddonScan(const QString &gameRoot);

} // namespace corvane
