#include "setups/setup_list.h"

#include "catalogue/data_files.h"
#include "common/base_folder.h"
#include "common/failure.h"
#include "common/file_read.h"
#include "common/safe_write.h"
#include "common/text_excerpt.h"
#include "forms/one_line_field.h"
#include "platform/protected_secret.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace corvane {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SetupList)
};

// A few setups take a few kilobytes; anything near this is not ours.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

struct ModeKey {
    GameModeId id;
    QLatin1StringView key;
};
constexpr ModeKey kModeKeys[] = {
    {GameModeId::Campaign, QLatin1StringView("campaign")},
    {GameModeId::Versus, QLatin1StringView("versus")},
    {GameModeId::Survival, QLatin1StringView("survival")},
    {GameModeId::Realism, QLatin1StringView("realism")},
    {GameModeId::Scavenge, QLatin1StringView("scavenge")},
    {GameModeId::Mutations, QLatin1StringView("mutations")},
};

QString modeKey(GameModeId id)
{
    for (const ModeKey &mode : kModeKeys)
        if (mode.id == id)
            return mode.key;
    return {};
}

std::optional<GameModeId> modeOfKey(const QString &key)
{
    for (const ModeKey &mode : kModeKeys)
        if (mode.key == key)
            return mode.id;
    return std::nullopt;
}

QString text(const QJsonObject &object, QLatin1StringView key)
{
    return oneLine(object.value(key).toString());
}

// The plain values go in under their names; the mode by its key; the
// mutation only for Mutations.
QJsonObject toJson(const SavedSetup &saved)
{
    const CreateSetup &setup = saved.setup;
    const GameModeId mode = setup.mode.value_or(GameModeId::Campaign);
    QJsonObject object{
        {QStringLiteral("name"), saved.name},
        {QStringLiteral("mode"), modeKey(mode)},
    };
    forEachPlainValue(setup, [&](const char *key, const auto &value) {
        object.insert(QLatin1StringView(key), value);
    });
    if (mode == GameModeId::Mutations)
        object.insert(QStringLiteral("mutation"), setup.mutation);
    // A remembered password is kept at rest as other secrets are: sealed for
    // the player on Windows, in a file of the owner's alone on Linux.
    if (setup.password)
        object.insert(QStringLiteral("password"), protectSecret(*setup.password));
    return object;
}

void readValue(const QJsonObject &object, const char *key, QString &value)
{
    value = text(object, QLatin1StringView(key));
}

void readValue(const QJsonObject &object, const char *key, bool &value)
{
    value = object.value(QLatin1StringView(key)).toBool();
}

std::optional<SavedSetup> fromJson(const QJsonObject &object)
{
    SavedSetup saved;
    saved.name = setupName(object.value(QLatin1StringView("name")).toString());
    const std::optional<GameModeId> mode = modeOfKey(text(object, QLatin1StringView("mode")));
    if (saved.name.isEmpty() || !mode)
        return std::nullopt;
    CreateSetup &setup = saved.setup;
    setup.mode = mode;
    forEachPlainValue(setup, [&](const char *key, auto &value) { readValue(object, key, value); });
    if (setup.mode == GameModeId::Mutations)
        setup.mutation = text(object, QLatin1StringView("mutation"));
    // One sealed for another account or machine reads as not remembered.
    if (object.value(QLatin1StringView("password")).isString())
        setup.password = unprotectSecret(text(object, QLatin1StringView("password")));
    return saved;
}

} // namespace

QString setupName(const QString &typed)
{
    return cutAtCharacter(oneLine(typed).trimmed(), kKeptNameLength).trimmed();
}

QByteArray SetupList::toBytes(const std::vector<SavedSetup> &setups, const UnreadSetups &unread)
{
    QJsonArray list;
    for (const SavedSetup &setup : setups)
        list.append(toJson(setup));
    for (qsizetype at = unread.from; at < unread.entries.size(); ++at)
        list.append(unread.entries.at(at));
    return QJsonDocument(QJsonObject{{QStringLiteral("setups"), list}}).toJson(QJsonDocument::Indented);
}

std::vector<SavedSetup> SetupList::fromBytes(const QByteArray &bytes, UnreadSetups *unread)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue list = document.object().value(QLatin1StringView("setups"));
    if (error.error != QJsonParseError::NoError || !list.isArray()) {
        throw Failure(Texts::tr("Файл наборов \"%1\" повреждён: в нём нет списка наборов")
                          .arg(fullFileName(setupListFile())));
    }
    std::vector<SavedSetup> setups;
    QSet<QString> names;
    const QJsonArray entries = list.toArray();
    for (qsizetype at = 0; at < entries.size(); ++at) {
        if (qsizetype(setups.size()) == kMaxSetups) {
            if (unread)
                *unread = {entries, at};
            break;
        }
        const std::optional<SavedSetup> setup = fromJson(entries.at(at).toObject());
        if (setup && !names.contains(setup->name)) {
            names.insert(setup->name);
            setups.push_back(*setup);
        }
    }
    return setups;
}

void SetupList::load()
{
    const FileReading reading = readRegularFile(setupListFile(), kMaxFileBytes);
    if (reading.missing) {
        setups_.clear();
        unread_ = {};
        return;
    }
    if (!reading.bytes)
        throw Failure(cannotOpenText(setupListFile(), reading.reason));
    UnreadSetups unread;
    setups_ = fromBytes(*reading.bytes, &unread);
    unread_ = std::move(unread);
}

void SetupList::save() const
{
    const bool holdsPassword = std::any_of(setups_.begin(), setups_.end(),
        [](const SavedSetup &saved) { return saved.setup.password.has_value(); })
        || std::any_of(unread_.entries.begin() + unread_.from, unread_.entries.end(),
                       [](const QJsonValue &entry) {
                           return entry.toObject().contains(QLatin1StringView("password"));
                       });
    // A remembered password makes the file the owner's alone from its
    // creation, never readable by others for a moment.
    writeFileBytes(setupListFile(), toBytes(setups_, unread_),
                   holdsPassword ? FileRights(kOwnerOnly) : FileRights());
}

const SavedSetup *SetupList::find(const QString &name) const
{
    const auto found = std::find_if(setups_.begin(), setups_.end(),
                                    [&](const SavedSetup &setup) { return setup.name == name; });
    return found == setups_.end() ? nullptr : &*found;
}

bool SetupList::put(const SavedSetup &setup)
{
    for (SavedSetup &existing : setups_) {
        if (existing.name == setup.name) {
            existing = setup;
            return true;
        }
    }
    if (full())
        return false;
    setups_.push_back(setup);
    return true;
}

bool SetupList::rename(const QString &from, const QString &to)
{
    const QString name = setupName(to);
    if (name.isEmpty() || (name != from && find(name)))
        return false;
    for (SavedSetup &setup : setups_)
        if (setup.name == from)
            setup.name = name;
    return true;
}

void SetupList::remove(const QString &name)
{
    std::erase_if(setups_, [&](const SavedSetup &setup) { return setup.name == name; });
}

} // namespace corvane
