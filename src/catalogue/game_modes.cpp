#include "catalogue/game_modes.h"

namespace corvane {

bool GameMode::matches(QStringView label) const
{
    return label == russian || label == english;
}

const std::vector<GameMode> &gameModes()
{
    static const std::vector<GameMode> modes{
        {ModeRow::Campaign, QStringLiteral("Кооператив"), QStringLiteral("Campaign"),
         QStringLiteral(" +mp_gamemode coop"), QStringLiteral("coop")},
        {ModeRow::Versus, QStringLiteral("Сражение"), QStringLiteral("Versus"),
         QStringLiteral(" +mp_gamemode versus"), QStringLiteral("vs")},
        {ModeRow::Survival, QStringLiteral("Выживание"), QStringLiteral("Survival"),
         QStringLiteral(" +mp_gamemode survival"), QStringLiteral("sv")},
        {ModeRow::Realism, QStringLiteral("Реализм"), QStringLiteral("Realism"),
         QStringLiteral(" +mp_gamemode realism"), QStringLiteral("real")},
        {ModeRow::Scavenge, QStringLiteral("Сбор"), QStringLiteral("Scavenge"),
         QStringLiteral(" +mp_gamemode scavenge"), QStringLiteral("sbor")},
        // Mutations share the Campaign map files.
        {ModeRow::Mutations, QStringLiteral("Мутации"), QStringLiteral("Mutations"),
         QStringLiteral(" +mp_gamemode "), QStringLiteral("coop")},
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

QString internalMapFile(const QString &stem)
{
    return QStringLiteral("launcher_config/map_%1_ori.txt").arg(stem);
}

QString displayMapFile(const QString &stem, bool english)
{
    return english ? QStringLiteral("launcher_config/map_%1_eng.txt").arg(stem)
                   : QStringLiteral("launcher_config/map_%1.txt").arg(stem);
}

} // namespace corvane
