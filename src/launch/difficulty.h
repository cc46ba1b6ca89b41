#pragma once

#include <QString>
#include <QStringList>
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

// The difficulty box's entries in the interface language, easiest first.
QStringList difficultyLabels();

// The level ("Normal") of a label in either language (or the Russian label's
// translation), matched whole and case-sensitively; empty when no level has
// that label.
QString difficultyOfLabel(QStringView label);

// The position of a level in the box; -1 for none.
int difficultyPosition(QStringView level);

// " +z_difficulty <level>" for one of the levels; empty for any other text.
QString difficultyPiece(QStringView level);

} // namespace corvane
