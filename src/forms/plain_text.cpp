#include "forms/plain_text.h"

#include "common/text_excerpt.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace corvane {

void setPlainText(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

namespace {

// What a tooltip shows of a text: enough to read, little enough that even a
// line of the widest characters wraps into a tooltip that fits the screen.
constexpr ShownLength kToolTipText { 10, 500, false };

// A run of characters without a blank (a long address, a word of a thousand
// letters) cannot wrap: it is broken into lines of at most `widest` pixels.
QString withShortRuns(QStringView text, const QFontMetrics &metrics, int widest)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (character.first().isSpace()) {
            run = 0;
        } else {
            const int width = metrics.horizontalAdvance(character.toString());
            if (run > 0 && run + width > widest) {
                out += u'\n';
                run = 0;
            }
            run += width;
        }
        out += character;
        i += length - 1;
    }
    return out;
}

} // namespace

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Two thirds of the screen's width, in the tooltip's font.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() * 2 / 3 : 500;
    const QString shown
        = withShortRuns(excerpt(text, kToolTipText), QFontMetrics(QToolTip::font()), widest);
    // Qt wraps a rich tooltip to a quarter of its usual width when it is
    // short; a short text stays on its line(s), a long one wraps.
    const bool fitsOneLine = shown.size() <= 80;
    return (fitsOneLine ? QStringLiteral("<p style=\"white-space:pre\">")
                   : QStringLiteral("<p style=\"white-space:pre-wrap\">"))
        + shown.toHtmlEscaped() + QStringLiteral("</p>");
}

void setPlainToolTip(QWidget *widget, const QString &text)
{
    widget->setToolTip(plainToolTip(text));
}

namespace {

// The longest cut of the text, with its ellipsis, that still fits.
template<typename Fits>
QString longestFittingCut(const QString &text, const Fits &fits)
{
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(cutAtCharacter(text, middle) + kEllipsis))
            low = middle;
        else
            high = middle - 1;
    }
    return cutAtCharacter(text, low) + kEllipsis;
}

} // namespace

QString fittedText(const QLabel *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    const auto fits = [&](const QString &candidate) {
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2), flags, candidate);
        return needed.height() <= box.height() && needed.width() <= box.width();
    };
    if (fits(text))
        return text;
    return longestFittingCut(text, fits);
}

void setPlainTextFitted(QLabel *label, const QString &text)
{
    const QString shown = fittedText(label, text);
    setPlainText(label, shown);
    setPlainToolTip(label, shown == text ? QString() : text);
}

QString messageBoxText(const QString &text, const QFont &font, const QRect &available)
{
    const QFontMetrics metrics(font);
    // A message box wraps words at about half the screen (at most 500 pixels)
    // less its icon and margins, and grows for a longer run up to about 1000
    // pixels (the whole width of a small screen); the title, the margins and
    // the buttons take about this much of the height.
    const int width = std::max(100, std::min(available.width() / 2, 500) - 100);
    const int widest = available.width() <= 1024 ? available.width()
                                                 : std::min(available.width() - 480, 1000);
    const int longestRun = std::max(width, widest - 200);
    const int height = std::max(metrics.lineSpacing(), available.height() - 200);
    const qsizetype lines = std::max(1, height / metrics.lineSpacing());
    const qsizetype perLine = std::max(1, width / std::max(1, metrics.averageCharWidth()));
    // Cut by lines and characters first, so that measuring stays quick; only
    // a run no box could hold is broken.
    const QString shown = withShortRuns(excerpt(text, ShownLength{lines, lines * perLine, false}),
                                        metrics, longestRun);
    const auto fits = [&](const QString &candidate) {
        return metrics
                   .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                                 Qt::TextWordWrap, candidate)
                   .height()
            <= height;
    };
    if (fits(shown))
        return shown;
    return longestFittingCut(shown, fits);
}

} // namespace corvane
