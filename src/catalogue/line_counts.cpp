#include "catalogue/line_counts.h"

#include "catalogue/data_files.h"


namespace corvane {

std::optional<QString> LineCountWarnings::check(const ListFileLines &first, const ListFileLines &second,
                                                bool english)
{
    const std::pair<qsizetype, qsizetype> counts{first.lines, second.lines};
    auto [place, added] = seen_.try_emplace({first.name, second.name}, counts);
    const bool told = !added && place->second == counts;
    place->second = counts;
    if (first.lines == second.lines || told)
        return std::nullopt;
    const QString text = english
        ? QStringLiteral("The files \"%1\" (lines: %2) and \"%3\" (lines: %4) should have the same "
                         "number of lines: line N of one belongs to line N of the other. Entries "
                         "past the end of the shorter one have no partner, and the others may be "
                         "paired wrongly.")
        : QStringLiteral("Файлы \"%1\" (строк: %2) и \"%3\" (строк: %4) должны содержать одинаковое "
                         "число строк: строка N одного соответствует строке N другого. У записей "
                         "за концом более короткого файла нет пары, а остальные могут быть "
                         "сопоставлены неверно.");
    return text.arg(shownFileName(first.name), QString::number(first.lines),
                    shownFileName(second.name), QString::number(second.lines));
}

} // namespace corvane
