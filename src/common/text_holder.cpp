#include "common/text_holder.h"

#include "common/list_file.h"

namespace corvane {

void TextHolder::setText(QStringView text)
{
    text_ = normalizeLineBreaks(text);
}

QStringList TextHolder::lines() const
{
    return splitEntries(text_);
}

qsizetype TextHolder::lineCount() const
{
    return lines().size();
}

QString TextHolder::line(qsizetype index) const
{
    const QStringList all = lines();
    if (index < 0 || index >= all.size())
        return {};
    return all.at(index);
}

void TextHolder::append(QStringView entry)
{
    if (text_.isEmpty() || text_.endsWith(u"\r\n")) {
        text_.append(entry);
        text_.append(u"\r\n");
    } else {
        text_.append(u"\r\n");
        text_.append(entry);
    }
}

void TextHolder::load(const QString &fileName)
{
    text_ = readListText(fileName);
}

void TextHolder::save(const QString &fileName) const
{
    writeTextFile(fileName, text_);
}

} // namespace corvane
