#include "settings/window_settings.h"

#include "catalogue/data_files.h"
#include "forms/one_line_field.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace corvane {

WindowSettings::WindowSettings(const SettingsControls &controls, LauncherState &state)
    : controls_(controls), state_(state)
{
}

ConfigSettings WindowSettings::configFromControls() const
{
    const SettingsControls &c = controls_;
    ConfigSettings settings = kept_;
    settings.showSettings = c.pages->isTabVisible(c.pages->indexOf(c.settingsPage));
    settings.showUpdate = !c.updateLink->isHidden();
    if (serverButtons_) {
        settings.addServerEnabled = serverButtons_->addServer->isEnabled();
        settings.clearListEnabled = serverButtons_->clearList->isEnabled();
        settings.changeServerEnabled = serverButtons_->changeServer->isEnabled();
    }
    if (startControls_) {
        const StartOptionControls &s = *startControls_;
        settings.console = s.console->isChecked();
        settings.lan = s.lan->isChecked();
        settings.autoExit = s.autoExit->isChecked();
        settings.noIntro = s.noIntro->isChecked();
        settings.lobby = s.lobby->isChecked();
        settings.extraParameters = s.extraParameters->text();
    }
    settings.mutationsMod = state_.mutationsMod;
    settings.gameExe = state_.gameExe;
    settings.updateUrl = state_.updateUrl;
    return settings;
}

SavedValues WindowSettings::savedFromControls() const
{
    SavedValues values;
    values.difficulty = controls_.difficulty->currentIndex();
    values.person = controls_.person->currentIndex();
    values.port = controls_.port->text();
    values.slots = controls_.slots->text();
    return values;
}

void WindowSettings::readConfig()
{
    file_.emplace(IniFile(settingsFile()));
    ConfigSettings settings = configFromControls();
    readConfigSettings(*file_, settings);

    const SettingsControls &c = controls_;
    c.pages->setTabVisible(c.pages->indexOf(c.settingsPage), settings.showSettings);
    c.updateLink->setVisible(settings.showUpdate);
    kept_ = settings;
    // As the field would keep it.
    kept_.extraParameters = oneLine(settings.extraParameters);
    applyServerButtons();
    applyStartOptions();
    state_.mutationsMod = settings.mutationsMod;
    state_.gameExe = settings.gameExe;
    state_.updateUrl = settings.updateUrl;
}

void WindowSettings::attach(const ServerButtonControls &controls)
{
    serverButtons_ = controls;
    applyServerButtons();
}

void WindowSettings::attach(const StartOptionControls &controls)
{
    startControls_ = controls;
    applyStartOptions();
}

void WindowSettings::applyServerButtons() const
{
    if (!serverButtons_)
        return;
    serverButtons_->addServer->setEnabled(kept_.addServerEnabled);
    serverButtons_->clearList->setEnabled(kept_.clearListEnabled);
    serverButtons_->changeServer->setEnabled(kept_.changeServerEnabled);
}

void WindowSettings::applyStartOptions() const
{
    if (!startControls_)
        return;
    const StartOptionControls &s = *startControls_;
    s.console->setChecked(kept_.console);
    s.lan->setChecked(kept_.lan);
    s.autoExit->setChecked(kept_.autoExit);
    s.noIntro->setChecked(kept_.noIntro);
    s.lobby->setChecked(kept_.lobby);
    s.extraParameters->setText(kept_.extraParameters);
}

StartOptions WindowSettings::startOptions() const
{
    const ConfigSettings settings = configFromControls();
    StartOptions options;
    options.console = settings.console;
    options.noIntro = settings.noIntro;
    options.lan = settings.lan;
    options.lobby = settings.lobby;
    options.extra = settings.extraParameters;
    return options;
}

void WindowSettings::setStartOptions(const StartOptions &options)
{
    kept_ = configFromControls();
    kept_.console = options.console;
    kept_.noIntro = options.noIntro;
    kept_.lan = options.lan;
    kept_.lobby = options.lobby;
    kept_.extraParameters = oneLine(options.extra);
    applyStartOptions();
}

bool WindowSettings::autoExit() const
{
    return startControls_ ? startControls_->autoExit->isChecked() : kept_.autoExit;
}

void WindowSettings::readSaved()
{
    SavedValues values = savedFromControls();
    readSavedValues(*file_, values);

    const auto select = [](QComboBox *list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    };
    select(controls_.difficulty, values.difficulty);
    select(controls_.person, values.person);
    controls_.port->setText(values.port);
    controls_.slots->setText(values.slots);
    savedValuesRead_ = true;
}

void WindowSettings::close()
{
    file_.reset();
}

QStringList WindowSettings::write() const
{
    const IniFile file(settingsFile());
    QStringList refused = writeConfigSettings(file, configFromControls());
    if (savedValuesRead_)
        refused += writeSavedValues(file, savedFromControls());
    return refused;
}

} // namespace corvane
