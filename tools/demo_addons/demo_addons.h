#pragma once

#include <QString>
#include <QStringList>

namespace corvane::demo {

// The demo game folder's two addons, written by the tests' VPK writer:
//   left4dead2/addons/corvane_lighthouse_run.vpk      a campaign for every mode
//   left4dead2/addons/workshop/1000000001.vpk          a survival map alone
// Returns the files written. throws std::runtime_error when one cannot be.
QStringList writeDemoAddons(const QString &gameFolder);

} // namespace corvane::demo
