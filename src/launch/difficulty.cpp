#include "launch/difficulty.h"

#include <QCoreApplication>

#include <array>

namespace corvane {

namespace {

constexpr std::array<DifficultyLevel, 4> kLevels { {
    { QT_TRANSLATE_NOOP("Difficulty", "Легко"), u"Easy", u"Easy" },
    { QT_TRANSLATE_NOOP("Difficulty", "Нормально"), u"Normal", u"Normal" },
    { QT_TRANSLATE_NOOP("Difficulty", "Мастер"), u"Hard", u"Hard" },
    { QT_TRANSLATE_NOOP("Difficulty", "Эксперт"), u"Impossible", u"Impossible" },
} };

} // namespace

std::span<const DifficultyLevel> difficultyLevels()
{
    return kLevels;
}

QStringList difficultyLabels()
{
    QStringList labels;
    for (const DifficultyLevel &level : kLevels)
        labels.append(QCoreApplication::translate(kDifficultyContext, level.russian));
    return labels;
}

QString difficultyOfLabel(QStringView label)
{
    for (const DifficultyLevel &level : kLevels) {
        if (label == QString::fromUtf8(level.russian) || label == level.english
            || label == QCoreApplication::translate(kDifficultyContext, level.russian))
            return level.level.toString();
    }
    return {};
}

int difficultyPosition(QStringView level)
{
    for (std::size_t at = 0; at < kLevels.size(); ++at)
        if (kLevels[at].level == level)
            return int(at);
    return -1;
}

QString difficultyPiece(QStringView level)
{
    if (difficultyPosition(level) < 0)
        return {};
    return QStringLiteral(" +z_difficulty ") + level.toString();
}

} // namespace corvane
