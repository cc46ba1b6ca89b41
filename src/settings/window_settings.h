#pragma once

#include "common/launcher_state.h"
#include "launch/start_options.h"
#include "platform/ini_file.h"
#include "settings/launcher_settings.h"

#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace corvane {

// The main window's controls that config.ini sets at start and gets back at
// close, by role (the main window's names after them). These are made with
// the window.
struct SettingsControls {
    QTabWidget *pages = nullptr;          // PageControl1
    QWidget *settingsPage = nullptr;      // TabSheet3: shown or hidden
    QWidget *updateLink = nullptr;        // Label16: shown or hidden
    QComboBox *difficulty = nullptr;      // ComboBox3
    QComboBox *person = nullptr;          // ComboBox4
    QLineEdit *port = nullptr;            // Edit1
    QLineEdit *slots = nullptr;           // Edit2
};

// The connect page's buttons that config.ini enables or not.
struct ServerButtonControls {
    QWidget *addServer = nullptr;         // Button2
    QWidget *clearList = nullptr;         // Button3
    QWidget *changeServer = nullptr;      // Button6
};

// The settings page's start options.
struct StartOptionControls {
    QAbstractButton *console = nullptr;   // CheckBox1
    QAbstractButton *lan = nullptr;       // CheckBox2
    QAbstractButton *autoExit = nullptr;  // CheckBox3
    QAbstractButton *noIntro = nullptr;   // CheckBox6
    QAbstractButton *lobby = nullptr;     // CheckBox7
    QLineEdit *extraParameters = nullptr; // Edit5
};

// The settings file through those controls. The start-up reads it in two
// steps from one opening of the file, each key defaulting to what its control
// shows; every close writes it back. The connect and settings pages are made
// when first opened: until a page is attached, its values are kept here, as
// its controls would show them, and read and written from here.
class WindowSettings {
public:
    WindowSettings(const SettingsControls &controls, LauncherState &state);

    // Opens the file and applies its `config` keys, each before the next is
    // read; the run's values (mod mutations, game executable, update server)
    // go into the state.
    void readConfig();
    // The create tab's saved values, from the same opening. A list index the
    // list cannot show leaves it without a selection.
    void readSaved();
    // The start-up is done with the file.
    void close();

    // A page made now: its controls take the values kept so far and are
    // where the values are from then on.
    void attach(const ServerButtonControls &controls);
    void attach(const StartOptionControls &controls);

    // The start options and the automatic exit as the settings page shows
    // them, made or not.
    StartOptions startOptions() const;
    void setStartOptions(const StartOptions &options);
    bool autoExit() const;

    // The writable keys from the controls, in their order, each its own
    // update of the file. The create tab's values only once the start-up has
    // read them: until then closing must not write form defaults over them.
    // Returns the keys whose values the file could not hold (their old values
    // stay); throws "Unable to write to ..." when the file cannot be written.
    QStringList write() const;

private:
    ConfigSettings configFromControls() const;
    SavedValues savedFromControls() const;
    void applyServerButtons() const;
    void applyStartOptions() const;

    SettingsControls controls_;
    std::optional<ServerButtonControls> serverButtons_;
    std::optional<StartOptionControls> startControls_;
    // The values of the pages not made yet.
    ConfigSettings kept_;
    LauncherState &state_;
    std::optional<IniSnapshot> file_;
    bool savedValuesRead_ = false;
};

} // namespace corvane
