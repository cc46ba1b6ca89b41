#include "forms/art.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace corvane {

QPixmap drawEmblem(QSize size)
{
    // The highest ratio of the screens: a window moved to the finer screen
    // keeps a sharp picture, and a label shows it smaller on the other.
    return drawEmblem(size, qApp->devicePixelRatio());
}

QPixmap drawEmblem(QSize size, qreal ratio)
{
    const bool twice = ratio > 1;
    // A PNG of our own, read by Qt's own reader: left to find the format
    // itself, the reader would load every image plugin to ask it first.
    QImageReader reader(QStringLiteral(":/forms/emblem_%1x%2%3.png")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(twice ? QStringLiteral("@2x") : QString()),
                        "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(twice ? 2 : 1);
    return pixmap;
}

QPixmap drawLock(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    painter.setPen(QPen(QColor(90, 90, 90), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(w * 0.22, h * 0.08, w * 0.56, h * 0.6), 0, 180 * 16);
    painter.drawLine(QPointF(w * 0.22, h * 0.38), QPointF(w * 0.22, h * 0.5));
    painter.drawLine(QPointF(w * 0.78, h * 0.38), QPointF(w * 0.78, h * 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 150, 30));
    painter.drawRoundedRect(QRectF(w * 0.08, h * 0.46, w * 0.84, h * 0.5), 1.5, 1.5);
    return pixmap;
}

QPixmap drawMenuGlyph(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    const qreal w = size.width();
    const qreal h = size.height();
    for (const qreal y : {0.25, 0.5, 0.75})
        painter.drawLine(QPointF(w * 0.15, h * y), QPointF(w * 0.85, h * y));
    return pixmap;
}

} // namespace corvane
