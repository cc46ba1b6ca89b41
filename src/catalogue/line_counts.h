#pragma once

#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace corvane {

// A list file as it was just read: its name as the launcher uses it, and its
// number of lines.
struct ListFileLines {
    QString name;
    qsizetype lines = 0;
};

// Paired list files (a mode's display and internal map names, a mutation
// list and its index) are joined line by line, so when their numbers of lines
// differ some entries have no partner or the wrong one. The player is told
// when a pair is read with different counts, once: not again while the same
// pair reads with the same counts.
class LineCountWarnings {
public:
    // The warning's text, or nothing when the counts agree or were told.
    std::optional<QString> check(const ListFileLines &first, const ListFileLines &second);

private:
    std::map<std::pair<QString, QString>, std::pair<qsizetype, qsizetype>> seen_;
};

} // namespace corvane
