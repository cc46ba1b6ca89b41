#include "catalogue/game_modes.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvane {

bool GameMode::matches(QStringView label) const
{
    // A third language's list shows its own labels.
    return label == russian || label == english
        || label == QCoreApplication::translate(kGameModeContext, russian.toUtf8().constData());
}

const std::vector<GameMode> &gameModes()
{
    static const std::vector<GameMode> modes {
        { GameModeId::Campaign, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Кооператив")),
            QStringLiteral("Campaign"), QStringLiteral(" +mp_gamemode coop"),
            QStringLiteral("coop") },
        { GameModeId::Versus, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Сражение")),
            QStringLiteral("Versus"), QStringLiteral(" +mp_gamemode versus"),
            QStringLiteral("vs") },
        { GameModeId::Survival, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Выживание")),
            QStringLiteral("Survival"), QStringLiteral(" +mp_gamemode survival"),
            QStringLiteral("sv") },
        { GameModeId::Realism, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Реализм")),
            QStringLiteral("Realism"), QStringLiteral(" +mp_gamemode realism"),
            QStringLiteral("real") },
        { GameModeId::Scavenge, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Сбор")),
            QStringLiteral("Scavenge"), QStringLiteral(" +mp_gamemode scavenge"),
            QStringLiteral("sbor") },
        // Mutations share the Campaign map files.
        { GameModeId::Mutations, QString::fromUtf8(QT_TRANSLATE_NOOP("GameModes", "Мутации")),
            QStringLiteral("Mutations"), QStringLiteral(" +mp_gamemode "), QStringLiteral("coop") },
    };
    return modes;
}

const GameMode *findGameMode(QStringView label)
{
    for (const GameMode &mode : gameModes()) {
        if (mode.matches(label))
            return &mode;
    }
    return nullptr;
}

const GameMode &gameMode(GameModeId id)
{
    const std::vector<GameMode> &modes = gameModes();
    return *std::find_if(modes.begin(), modes.end(), [id](const GameMode &mode) { return mode.id == id; });
}

} // namespace corvane
