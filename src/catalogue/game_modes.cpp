#include "catalogue/game_modes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace corvane {

bool GameMode::matches(QStringView label) const
{
    // A third language's list shows its own labels.
    return label == russian || label == english || label == modeLabel(*this);
}

QString modeLabel(const GameMode &mode)
{
    return QCoreApplication::translate(kGameModeContext, mode.russian.toUtf8().constData());
}

QStringList modeListLabels(bool withMutations)
{
    static constexpr std::array<GameModeId, 6> kGamesOrder{GameModeId::Campaign, GameModeId::Versus,
        GameModeId::Survival, GameModeId::Scavenge, GameModeId::Realism, GameModeId::Mutations};
    const GameMode &first = gameModes().front();
    const bool translated = modeLabel(first) != first.russian;
    QStringList labels;
    for (std::size_t at = 0; at < kGamesOrder.size(); ++at) {
        const GameModeId id = translated ? kGamesOrder[at] : gameModes()[at].id;
        if (withMutations || id != GameModeId::Mutations)
            labels.append(modeLabel(gameMode(id)));
    }
    return labels;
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
