#include "forms/one_line_field.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x85: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

bool needsFilter(QChar c)
{
    return c.category() == QChar::Other_Control || isLineBreak(c);
}

QString filtered(QStringView text)
{
    QString out;
    out.reserve(text.size());
    bool pendingBreak = false;
    for (const QChar c : text) {
        if (isLineBreak(c)) {
            pendingBreak = !out.isEmpty();
            continue;
        }
        if (c == u'\t') {
            if (pendingBreak)
                out += u' ';
            pendingBreak = false;
            out += u' ';
            continue;
        }
        if (c.category() == QChar::Other_Control)
            continue;
        if (pendingBreak)
            out += u' ';
        pendingBreak = false;
        out += c;
    }
    return out;
}

} // namespace

QString oneLine(QStringView text, int *cursor)
{
    if (std::none_of(text.begin(), text.end(), needsFilter))
        return text.toString();
    if (cursor)
        *cursor = int(filtered(text.first(std::clamp<qsizetype>(*cursor, 0, text.size()))).size());
    return filtered(text);
}

QValidator::State OneLineValidator::validate(QString &input, int &pos) const
{
    input = oneLine(input, &pos);
    return Acceptable;
}

void keepFieldsOnOneLine(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setValidator(new OneLineValidator(field));
    }
}

} // namespace corvane
