#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace corvane {

// One line of the difficulty box, in the order the box lists them.
struct DifficultyLevel {
    QStringView russian;
    QStringView english;
    QStringView level; // the value of z_difficulty
};

std::span<const DifficultyLevel> difficultyLevels();

// " +z_difficulty <level>" for a label in either language, matched whole and
// case-sensitively; empty when no level has that label.
QString difficultyPiece(QStringView label);

} // namespace corvane
