#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starting a saved setup from outside the launcher: the menu entry of a Linux
// desktop and the shortcut on a Windows desktop, both running
// "<launcher> --create=<name>".
namespace corvane {

// The launcher's arguments that start the setup.
QStringList createSetupArguments(const QString &setupName);

// The Exec value of a desktop entry that runs the program with exactly these
// arguments: quoted where the entry format wants it, "%" doubled, and the
// whole escaped as a string value.
QString desktopEntryExec(const QString &program, const QStringList &arguments);

// A desktop entry for the setup, and its file name, one per setup name.
QByteArray setupDesktopEntry(const QString &setupName, const QString &program,
                             const QStringList &arguments);
QString setupDesktopEntryName(const QString &setupName);

// Writes the entry into the player's applications folder
// ($XDG_DATA_HOME/applications) and returns its path. throws "Cannot create
// file ...".
QString addSetupToApplicationsMenu(const QString &setupName, const QString &program,
                                   const QStringList &arguments);
// Takes the setup's entry out of the menu again, when there is one.
void removeSetupFromApplicationsMenu(const QString &setupName);
// Whether the setup has an entry in the menu.
bool isSetupInApplicationsMenu(const QString &setupName);

// One argument as Windows programs split a command line
// (CommandLineToArgvW): quoted when it holds a blank or a quote, a quote
// escaped, and backslashes doubled only before a quote.
QString windowsArgument(const QString &argument);

#ifdef Q_OS_WIN
// A shortcut to the program with these arguments, made through IShellLinkW
// and saved at `linkPath` (a .lnk file). throws "Cannot create file ...".
void writeWindowsShortcut(const QString &linkPath, const QString &program,
                          const QStringList &arguments, const QString &description);
// The desktop shortcut of a setup: its file on the player's desktop.
QString setupShortcutPath(const QString &setupName);
#endif

} // namespace corvane
