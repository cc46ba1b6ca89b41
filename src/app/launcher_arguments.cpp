#include "app/launcher_arguments.h"

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace corvane {

LauncherArguments::LauncherArguments(int argc, char **argv, QStringList decoded)
    : decoded_(std::move(decoded)), argv_(argv, argv + argc)
{
    own_ = ownArguments(decoded_);
    for (int at = 0; at < argc; ++at) {
        if (!own_.value(at))
            qtArgv_.push_back(argv_[at]);
    }
    qtArgc_ = int(qtArgv_.size());
    // Qt, as the C runtime, expects the list to end in a null.
    qtArgv_.push_back(nullptr);
}

CommandLine LauncherArguments::commandLine() const
{
    // Qt moves what it leaves to the front of its list; the same words, in
    // their first order, are read again with ours.
    const auto leftByQt = [this](const char *argument) {
        return std::find(qtArgv_.begin() + 1, qtArgv_.begin() + qtArgc_, argument)
            != qtArgv_.begin() + qtArgc_;
    };
    QStringList arguments{decoded_.value(0)};
    for (qsizetype at = 1; at < decoded_.size() && at < qsizetype(argv_.size()); ++at) {
        if (own_.value(at) || leftByQt(argv_[size_t(at)]))
            arguments.append(decoded_.at(at));
    }
    return parseCommandLine(arguments);
}

QStringList decodedArguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        if (count == argc) {
            for (int at = 0; at < count; ++at)
                arguments.append(QString::fromWCharArray(wide[at]));
        }
        LocalFree(wide);
        if (count == argc)
            return arguments;
    }
#endif
    for (int at = 0; at < argc; ++at)
        arguments.append(QString::fromLocal8Bit(argv[at]));
    return arguments;
}

} // namespace corvane
