#include "common/text_lines.h"

#include "common/list_file.h"

namespace corvane {

void TextLines::setText(QStringView text)
{
    text_ = normalizeLineBreaks(text);
}

QStringList TextLines::lines() const
{
    return splitEntries(text_);
}

qsizetype TextLines::lineCount() const
{
    return lines().size();
}

QString TextLines::line(qsizetype index) const
{
    const QStringList all = lines();
    if (index < 0 || index >= all.size())
        return {};
    return all.at(index);
}

void TextLines::append(QStringView entry)
{
    if (text_.isEmpty() || text_.endsWith(u"\r\n")) {
        text_.append(entry);
        text_.append(u"\r\n");
    } else {
        text_.append(u"\r\n");
        text_.append(entry);
    }
}

void TextLines::load(const QString &fileName)
{
    text_ = readListText(fileName);
}

void TextLines::save(const QString &fileName) const
{
    writeTextFile(fileName, text_);
}

} // namespace corvane
