#include "catalogue/game_modes.h"

namespace corvane {

bool GameMode::matches(QStringView label) const
{
    return label == russian || label == english;
}

const std::vector<GameMode> &gameModes()
{
    static const std::vector<GameMode> modes{
        {GameModeId::Campaign, QStringLiteral("Кооператив"), QStringLiteral("Campaign"),
         QStringLiteral(" +mp_gamemode coop"), QStringLiteral("coop")},
        {GameModeId::Versus, QStringLiteral("Сражение"), QStringLiteral("Versus"),
         QStringLiteral(" +mp_gamemode versus"), QStringLiteral("vs")},
        {GameModeId::Survival, QStringLiteral("Выживание"), QStringLiteral("Survival"),
         QStringLiteral(" +mp_gamemode survival"), QStringLiteral("sv")},
        {GameModeId::Realism, QStringLiteral("Реализм"), QStringLiteral("Realism"),
         QStringLiteral(" +mp_gamemode realism"), QStringLiteral("real")},
        {GameModeId::Scavenge, QStringLiteral("Сбор"), QStringLiteral("Scavenge"),
         QStringLiteral(" +mp_gamemode scavenge"), QStringLiteral("sbor")},
        // Mutations share the Campaign map files.
        {GameModeId::Mutations, QStringLiteral("Мутации"), QStringLiteral("Mutations"),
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

} // namespace corvane
