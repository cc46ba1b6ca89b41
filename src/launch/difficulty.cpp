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

QString difficultyPiece(QStringView label)
{
    for (const DifficultyLevel &level : kLevels) {
        if (label == QString::fromUtf8(level.russian) || label == level.english
            || label == QCoreApplication::translate(kDifficultyContext, level.russian))
            return QStringLiteral(" +z_difficulty ") + level.level.toString();
    }
    return {};
}

} // namespace corvane
