#include "launch/difficulty.h"

#include <array>

namespace corvane {

namespace {

constexpr std::array<DifficultyLevel, 4> kLevels{{
    {u"Легко", u"Easy", u"Easy"},
    {u"Нормально", u"Normal", u"Normal"},
    {u"Мастер", u"Hard", u"Hard"},
    {u"Эксперт", u"Impossible", u"Impossible"},
}};

} // namespace

std::span<const DifficultyLevel> difficultyLevels()
{
    return kLevels;
}

QString difficultyPiece(QStringView label)
{
    for (const DifficultyLevel &level : kLevels) {
        if (label == level.russian || label == level.english)
            return QStringLiteral(" +z_difficulty ") + level.level.toString();
    }
    return {};
}

} // namespace corvane
