#include "common/key_value_list.h"

#include "common/failure.h"
#include "common/list_file.h"

namespace corvane {

QString KeyValueList::nameOf(QStringView entry)
{
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? QString() : entry.first(eq).toString();
}

QString KeyValueList::valueOf(QStringView entry)
{
    const qsizetype eq = entry.indexOf(u'=');
    return eq < 0 ? entry.toString() : entry.sliced(eq + 1).toString();
}

QString KeyValueList::join(QStringView name, QStringView value)
{
    return name.toString() + u'=' + value.toString();
}

void KeyValueList::setTitles(QString nameTitle, QString valueTitle)
{
    nameTitle_ = std::move(nameTitle);
    valueTitle_ = std::move(valueTitle);
}

const QString &KeyValueList::entryAt(int row) const
{
    const qsizetype index = qsizetype(row) - 1;
    if (index < 0 || index >= entries_.size())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
    return entries_.at(index);
}

QString KeyValueList::cell(int column, int row) const
{
    if (row == 0)
        return title(column);
    if (entries_.isEmpty())
        return {};
    const QString &entry = entryAt(row);
    return column == 0 ? nameOf(entry) : valueOf(entry);
}

void KeyValueList::setCell(int column, int row, const QString &text)
{
    const qsizetype index = qsizetype(row) - 1;
    // A row past the last entry has no other cell to read (reading it would
    // throw), so the new entry gets an empty one.
    if (index >= entries_.size()) {
        entries_.append(column == 0 ? join(text, {}) : join({}, text));
        return;
    }
    const QString name = column == 0 ? text : cell(0, row);
    const QString value = column == 0 ? cell(1, row) : text;
    if (index >= 0)
        entries_[index] = join(name, value);
    else
        entries_.append(join(name, value));
}

void KeyValueList::load(const QString &fileName)
{
    entries_ = readListFile(fileName);
}

void KeyValueList::save(const QString &fileName) const
{
    writeListFile(fileName, entries_);
}

} // namespace corvane
