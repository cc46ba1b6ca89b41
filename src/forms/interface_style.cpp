#include "forms/interface_style.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace corvane {

namespace {

// The frame starts this far below the box's top, so that the caption's
// middle sits on its line.
constexpr int kFrameTop = 6;
constexpr int kRadius = 2;
// The caption's left edge, and the room kept free of the line on either side.
constexpr int kCaptionLeft = 7;
constexpr int kCaptionPadding = 2;

QRect frameRect(const QRect &box)
{
    return box.adjusted(0, kFrameTop, 0, 0);
}

// Where the caption's text is centred: as wide as the text and a blank, as
// the platform styles measure it.
QRect captionTextRect(const QStyleOptionGroupBox &box)
{
    const QFontMetrics &metrics = box.fontMetrics;
    const int width = qMax(metrics.horizontalAdvance(box.text),
                           metrics.size(Qt::TextShowMnemonic, box.text + u' ').width());
    return {box.rect.x() + kCaptionLeft + kCaptionPadding, box.rect.y(), width, metrics.height()};
}

// A one-pixel line with round corners. Side by side, bottom, right, left,
// top: its straight part, then an eighth of a circle at each of its ends. In
// this order and these directions the anti-aliased corner pixels come out as
// the forms have always shown them.
void drawGroupBoxFrame(QPainter *painter, const QRect &rect, const QColor &color)
{
    const QRectF r(rect);
    const qreal d = 2 * kRadius - 1;
    const QRectF topLeft(r.left() + 0.5, r.top() + 0.5, d, d);
    const QRectF topRight(r.right() - 2 * kRadius + 0.5, r.top() + 0.5, d, d);
    const QRectF bottomLeft(r.left() + 0.5, r.bottom() - 2 * kRadius + 0.5, d, d);
    const QRectF bottomRight(r.right() - 2 * kRadius + 0.5, r.bottom() - 2 * kRadius + 0.5, d, d);
    const qreal across = r.width() - 2 * kRadius;
    const qreal down = r.height() - 2 * kRadius;
    struct Arc {
        QRectF circle;
        int start; // degrees
        int span;
    };
    struct Side {
        QRectF line;
        Arc first;
        Arc second;
    };
    const Side sides[] = {
        {{r.left() + kRadius, r.bottom() - 1, across, 1},
         {bottomLeft, -90, -45},
         {bottomRight, -90, 45}},
        {{r.right() - 1, r.top() + kRadius, 1, down}, {topRight, 45, -45}, {bottomRight, 315, 45}},
        {{r.left(), r.top() + kRadius, 1, down}, {topLeft, 135, 45}, {bottomLeft, 180, 45}},
        {{r.left() + kRadius, r.top(), across, 1}, {topLeft, 135, -45}, {topRight, 45, 45}},
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap);
    for (const Side &side : sides) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRect(side.line);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        for (const Arc &arc : {side.first, side.second})
            painter->drawArc(arc.circle, arc.start * 16, arc.span * 16);
    }
    painter->restore();
}

} // namespace

QRect InterfaceStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl subControl, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frameRect(box->rect);
    case SC_GroupBoxContents:
        return frameRect(box->rect).adjusted(1, 1, -1, -1);
    case SC_GroupBoxLabel:
        return {box->rect.x() + kCaptionLeft + kCaptionPadding, box->rect.y(),
                box->fontMetrics.horizontalAdvance(box->text), box->fontMetrics.height()};
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void InterfaceStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect text = captionTextRect(*box);
    painter->save();
    if (!box->text.isEmpty())
        painter->setClipRegion(QRegion(box->rect)
                               - text.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0));
    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(*box);
    frame.features = box->features;
    frame.lineWidth = box->lineWidth;
    frame.midLineWidth = box->midLineWidth;
    frame.rect = frameRect(box->rect);
    proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
    painter->restore();

    if (box->text.isEmpty())
        return;
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
        alignment |= Qt::TextHideMnemonic;
    QPalette palette = box->palette;
    if (box->textColor.isValid())
        palette.setColor(QPalette::WindowText, box->textColor);
    proxy()->drawItemText(painter, text, alignment, palette, box->state & State_Enabled, box->text,
                          QPalette::WindowText);
}

void InterfaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawGroupBoxFrame(painter, option->rect, option->palette.color(QPalette::Mid));
}

} // namespace corvane
