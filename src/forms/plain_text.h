#pragma once

#include <QString>
#include <QStringView>

class QFont;
class QLabel;
class QRect;
class QWidget;

// Texts from outside (game servers, data files, downloads) are shown as they
// are: never taken for markup, which could load pictures or files named in it.
namespace corvane {

void setPlainText(QLabel *label, const QString &text);

// A tooltip is read as rich text whenever it looks like markup, so the text
// goes in escaped, keeping its blanks and line breaks. A long text shows as
// its beginning (10 lines, 500 characters) and a run without a blank wider
// than two thirds of the screen is broken, so that the tooltip fits the
// screen.
void setPlainToolTip(QWidget *widget, const QString &text);
QString plainToolTip(const QString &text);

// A label of a fixed size shows as much of the text as fits in it, ending in
// the ellipsis of excerpt() when cut; its tooltip then holds the whole text.
QString fittedText(const QLabel *label, const QString &text);
void setPlainTextFitted(QLabel *label, const QString &text);

// What a message box shows of a text so that the box fits the screen's
// available area: the lines that fit its height beside the title and the
// buttons, each run without a blank broken at the width a box wraps its text
// at, and the ellipsis of excerpt() where it was cut. Whatever a server, a
// file or the system put into an error, the box and its OK stay on screen.
QString messageBoxText(const QString &text, const QFont &font, const QRect &available);

} // namespace corvane
