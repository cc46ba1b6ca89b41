#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

class QWidget;

namespace corvane {

// The text a one-line field keeps of `text`: a line break inside it becomes
// one blank (a run of them, too), line breaks at its start or end are
// dropped, a tab becomes a blank and any other control character is dropped.
// `cursor`, when given, is moved along to the same place in the result.
QString oneLine(QStringView text, int *cursor = nullptr);

// Applies oneLine to a field's whole text whenever it changes: typed,
// pasted, dropped or set from code.
class OneLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

// Every line edit of the window, those inside editable drop-down lists too,
// keeps to one line and takes texts of any length (Qt cuts at 32,767 by
// default).
void keepFieldsOnOneLine(QWidget *window);

} // namespace corvane
