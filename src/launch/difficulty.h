#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace corvane {

// The translation context of the difficulty labels.
inline constexpr char kDifficultyContext[] = "Difficulty";

// One line of the difficulty box, in the order the box lists them.
struct DifficultyLevel {
    const char *russian; // UTF-8, the source text of the label's translations
    QStringView english;
    QStringView level; // the value of z_difficulty
};

std::span<const DifficultyLevel> difficultyLevels();

// " +z_difficulty <level>" for a label in either language (or the Russian
// label's translation), matched whole and case-sensitively; empty when no
// level has that label.
QString difficultyPiece(QStringView label);

} // namespace corvane
