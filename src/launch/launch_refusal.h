#pragma once

#include <QString>

namespace corvane {

// Why a launch does not go ahead, in the interface's language.
struct LaunchRefusal {
    enum class Box {
        Warning, // the launcher's own warning: a field or a choice the player can fix
        Error, // the standard error box: a value from a file that is not plain
    };
    Box box;
    QString text;
};

} // namespace corvane
