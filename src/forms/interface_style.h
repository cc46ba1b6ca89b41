#pragma once

#include <QProxyStyle>

namespace corvane {

// The platform's style with the group boxes of the forms: a thin frame with
// rounded corners whose caption sits on its top line, a few pixels in from the
// left, the line broken around it. Drawn here rather than by a style sheet,
// which would restyle every widget each time one changes parent.
class InterfaceStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
};

} // namespace corvane
