#include "settings/launcher_settings.h"

#include "platform/ini_file.h"

namespace corvane {

namespace {

const QString kConfig = QStringLiteral("config");
const QString kSave = QStringLiteral("save");

} // namespace

void readConfigSettings(const IniSnapshot &file, ConfigSettings &s)
{
    s.showSettings = file.readBool(kConfig, QStringLiteral("show_settings"), s.showSettings);
    s.showUpdate = file.readBool(kConfig, QStringLiteral("show_update"), s.showSettings);
    const QString buttons = QStringLiteral("show_connect_buttons");
    s.addServerEnabled = file.readBool(kConfig, buttons, s.addServerEnabled);
    s.clearListEnabled = file.readBool(kConfig, buttons, s.clearListEnabled);
    s.changeServerEnabled = file.readBool(kConfig, buttons, s.changeServerEnabled);
    s.console = file.readBool(kConfig, QStringLiteral("Concol"), s.console);
    s.lan = file.readBool(kConfig, QStringLiteral("sv_lan"), s.lan);
    s.autoExit = file.readBool(kConfig, QStringLiteral("close"), s.autoExit);
    s.noIntro = file.readBool(kConfig, QStringLiteral("Video"), s.noIntro);
    s.lobby = file.readBool(kConfig, QStringLiteral("lobby"), s.lobby);
    s.mutationsMod = file.readBool(kConfig, QStringLiteral("mutations_mod"), s.mutationsMod);
    s.extraParameters = file.readString(kConfig, QStringLiteral("ap"), s.extraParameters);
    s.gameExe = file.readString(kConfig, QStringLiteral("gameexe"), s.gameExe);
    s.updateUrl = file.readString(kConfig, QStringLiteral("update_url"), s.updateUrl);
}

void readSavedValues(const IniSnapshot &file, SavedValues &v)
{
    v.difficulty = file.readInteger(kSave, QStringLiteral("slo"), v.difficulty);
    v.person = file.readInteger(kSave, QStringLiteral("person"), v.person);
    v.port = file.readString(kSave, QStringLiteral("port"), v.port);
    v.slots = file.readString(kSave, QStringLiteral("slot"), v.slots);
}

void writeConfigSettings(const IniFile &file, const ConfigSettings &s)
{
    file.writeBool(kConfig, QStringLiteral("Concol"), s.console);
    file.writeBool(kConfig, QStringLiteral("sv_lan"), s.lan);
    file.writeBool(kConfig, QStringLiteral("close"), s.autoExit);
    file.writeBool(kConfig, QStringLiteral("Video"), s.noIntro);
    file.writeBool(kConfig, QStringLiteral("lobby"), s.lobby);
    file.writeString(kConfig, QStringLiteral("ap"), s.extraParameters);
}

void writeSavedValues(const IniFile &file, const SavedValues &v)
{
    file.writeInteger(kSave, QStringLiteral("slo"), v.difficulty);
    file.writeInteger(kSave, QStringLiteral("person"), v.person);
    file.writeString(kSave, QStringLiteral("port"), v.port);
    file.writeString(kSave, QStringLiteral("slot"), v.slots);
}

} // namespace corvane
