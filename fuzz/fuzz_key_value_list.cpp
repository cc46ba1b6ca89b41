// The key=value grid is edited cell by cell on lists loaded from files, so
// every row number the grid can send, on any list, must either work or fail
// with the launcher's own error, never read past the list.

#include "common/failure.h"
#include "common/key_value_list.h"
#include "common/list_file.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using corvane::Failure;
using corvane::KeyValueList;
using corvane::fuzz::shown;

struct CellEdit {
    int column = 0;
    int rowFromEnd = 0; // counted back from past the end, so it suits any list's size
    int textIndex = 0;
    int textKind = 0;
};

void checkEntry(const QString &entry)
{
    const QString name = KeyValueList::nameOf(entry);
    const QString value = KeyValueList::valueOf(entry);
    FUZZ_CHECK(!name.contains(u'='), shown(entry));
    if (entry.contains(u'='))
        FUZZ_CHECK(KeyValueList::join(name, value) == entry, shown(entry));
    else
        FUZZ_CHECK(name.isEmpty() && value == entry, shown(entry));
}

// Reads every row the grid might ask for, one before the first and one past
// the last included.
void checkCells(const KeyValueList &list)
{
    const int rows = int(list.count());
    for (int row = -1; row <= rows + 1; ++row) {
        for (int column = 0; column < 2; ++column) {
            const bool holdsEntry = row >= 1 && row <= rows;
            try {
                const QString cell = list.cell(column, row);
                if (row == 0)
                    FUZZ_CHECK(cell == list.title(column), shown(cell));
                else if (holdsEntry) {
                    const QString &entry = list.entries().at(row - 1);
                    FUZZ_CHECK(cell
                            == (column == 0 ? KeyValueList::nameOf(entry)
                                            : KeyValueList::valueOf(entry)),
                        shown(cell));
                } else
                    FUZZ_CHECK(list.isEmpty() && cell.isEmpty(), shown(cell));
            } catch (const Failure &failure) {
                FUZZ_CHECK(row != 0 && !holdsEntry && !list.isEmpty(), failure.text());
            }
        }
    }
}

QString editText(const QStringList &entries, const CellEdit &edit)
{
    if (entries.isEmpty() || edit.textKind == 0)
        return {};
    const QString &entry = entries.at(edit.textIndex % entries.size());
    switch (edit.textKind) {
    case 1:
        return KeyValueList::nameOf(entry);
    case 2:
        return KeyValueList::valueOf(entry);
    default:
        return entry;
    }
}

void applyEdit(KeyValueList &list, const QStringList &texts, const CellEdit &edit)
{
    const int rows = int(list.count());
    // From two past the last entry down to two before the title row.
    const int row = rows + 2 - edit.rowFromEnd % (rows + 5);
    const QString text = editText(texts, edit);
    const QStringList before = list.entries();
    try {
        list.setCell(edit.column, row, text);
    } catch (const Failure &failure) {
        // Only a row before the title row has no other cell to read.
        FUZZ_CHECK(row < 0 && !before.isEmpty(), failure.text());
        FUZZ_CHECK(list.entries() == before, failure.text());
        return;
    }

    if (row >= 1 && row <= rows) {
        FUZZ_CHECK(list.count() == rows, shown(text));
        const QString &oldEntry = before.at(row - 1);
        const QString &newEntry = list.entries().at(row - 1);
        if (edit.column == 1) {
            FUZZ_CHECK(
                KeyValueList::nameOf(newEntry) == KeyValueList::nameOf(oldEntry), shown(newEntry));
            FUZZ_CHECK(KeyValueList::valueOf(newEntry) == text, shown(newEntry));
        } else if (!text.contains(u'=')) {
            FUZZ_CHECK(KeyValueList::nameOf(newEntry) == text, shown(newEntry));
            FUZZ_CHECK(KeyValueList::valueOf(newEntry) == KeyValueList::valueOf(oldEntry),
                shown(newEntry));
        }
        for (int i = 0; i < rows; ++i) {
            if (i != row - 1)
                FUZZ_CHECK(list.entries().at(i) == before.at(i), shown(list.entries().at(i)));
        }
    } else {
        // Any other row adds an entry at the end and leaves the rest alone.
        FUZZ_CHECK(list.count() == rows + 1, shown(text));
        FUZZ_CHECK(list.entries().first(rows) == before, shown(text));
        if (row > rows) {
            const QString expected
                = edit.column == 0 ? KeyValueList::join(text, {}) : KeyValueList::join({}, text);
            FUZZ_CHECK(list.entries().last() == expected, shown(list.entries().last()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The edits come off the end of the input and the file is the rest, so a
    // seed taken from a real list file stays mostly that file.
    FuzzedDataProvider input(data, size);
    std::vector<CellEdit> edits(input.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (CellEdit &edit : edits) {
        edit.column = input.ConsumeIntegralInRange(0, 1);
        edit.rowFromEnd = input.ConsumeIntegralInRange(0, 255);
        edit.textIndex = input.ConsumeIntegralInRange(0, 255);
        edit.textKind = input.ConsumeIntegralInRange(0, 3);
    }
    const std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();
    const QStringList entries
        = corvane::decodeListFile(QByteArrayView(file.data(), qsizetype(file.size())));

    KeyValueList list;
    list.setTitles(QStringLiteral("Name"), QStringLiteral("Value"));
    list.setEntries(entries);
    for (const QString &entry : entries)
        checkEntry(entry);
    checkCells(list);
    for (const CellEdit &edit : edits) {
        applyEdit(list, entries, edit);
        checkCells(list);
    }
    return 0;
}
