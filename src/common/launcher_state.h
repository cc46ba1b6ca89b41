#pragma once

#include <QString>

namespace corvane {

// Values that every window reads and that are decided once per run: the
// interface language at start, the other three from the settings file.
struct LauncherState {
    bool englishInterface = false;
    bool mutationsMod = false;
    QString gameExe;
    QString updateUrl; // empty: the built-in default
};

} // namespace corvane
