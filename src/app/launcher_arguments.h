#pragma once

#include "app/command_line.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace corvane {

// The program's arguments, split before QApplication is made: the launcher's
// own options and their values are taken out of what Qt reads, so that a
// value of ours is never one of Qt's options ("--create -reverse" names a
// setup, and Qt does not turn the window round).
class LauncherArguments {
public:
    // `decoded`: argv as text, one for each argument (decodedArguments).
    LauncherArguments(int argc, char **argv, QStringList decoded);

    // For QApplication, which takes its own options out of them: the
    // program and every argument that is not the launcher's.
    int &qtArgc() { return qtArgc_; }
    char **qtArgv() { return qtArgv_.data(); }

    // Once Qt has read its options: the launcher's command line, whatever
    // neither of them took being an unknown option.
    CommandLine commandLine() const;

private:
    QStringList decoded_;
    std::vector<char *> argv_;
    QList<bool> own_;
    std::vector<char *> qtArgv_;
    int qtArgc_ = 0;
};

// argv as text: on Windows from the wide command line, which holds every
// character whatever the code page, when it splits into as many arguments;
// else in the system's 8-bit encoding.
QStringList decodedArguments(int argc, char **argv);

} // namespace corvane
