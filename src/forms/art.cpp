#include "forms/art.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

// The pictures the create tab shows at start, as paintEmblem() and
// paintMenuGlyph() paint them, kept painted: the emblem's sweep costs an arc
// tangent per pixel, the start would wait for it, and the maths library's
// tables would come into memory for a few pixels (written by tools/stored_art).
#include "forms/stored_pictures.inc"

// The picture kept, or none when it is not of that size.
QPixmap storedPicture(const uchar *data, qsizetype size, QSize pictureSize, QSize wanted)
{
    if (wanted != pictureSize)
        return {};
    const QByteArray pixels = qUncompress(data, size);
    if (pixels.size() != pictureSize.width() * pictureSize.height() * 4)
        return {};
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    const auto *from = reinterpret_cast<const uchar *>(pixels.constData());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, from += 4)
            line[x] = qFromLittleEndian<quint32>(from);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QImage paintEmblem(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal side = std::min(size.width(), size.height()) - 2;
    const QRectF disc((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const QPointF centre = disc.center();

    QRadialGradient glass(centre, side / 2);
    glass.setColorAt(0, QColor(24, 70, 40));
    glass.setColorAt(1, QColor(8, 24, 14));
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(glass);
    painter.drawEllipse(disc);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 200, 120, 150), 1));
    for (qreal ring = 0.25; ring < 1.0; ring += 0.25)
        painter.drawEllipse(centre, side / 2 * ring, side / 2 * ring);
    painter.drawLine(QPointF(disc.left() + 3, centre.y()), QPointF(disc.right() - 3, centre.y()));
    painter.drawLine(QPointF(centre.x(), disc.top() + 3), QPointF(centre.x(), disc.bottom() - 3));

    QConicalGradient sweep(centre, 60);
    sweep.setColorAt(0, QColor(120, 255, 150, 170));
    sweep.setColorAt(0.18, QColor(120, 255, 150, 0));
    sweep.setColorAt(1, QColor(120, 255, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sweep);
    painter.drawEllipse(disc.adjusted(2, 2, -2, -2));

    painter.setBrush(QColor(200, 255, 210));
    const qreal dot = std::max<qreal>(2.0, side / 30);
    for (const QPointF &offset : {QPointF(0.30, -0.22), QPointF(-0.42, 0.18), QPointF(0.12, 0.48)})
        painter.drawEllipse(centre + QPointF(offset.x() * side / 2, offset.y() * side / 2), dot, dot);
    painter.end();
    return image;
}

QPixmap drawEmblem(QSize size)
{
    const QPixmap stored = storedPicture(kStoredEmblem, sizeof kStoredEmblem, kStoredEmblemSize, size);
    return stored.isNull() ? QPixmap::fromImage(paintEmblem(size)) : stored;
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

QImage paintMenuGlyph(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    const qreal w = size.width();
    const qreal h = size.height();
    for (const qreal y : {0.25, 0.5, 0.75})
        painter.drawLine(QPointF(w * 0.15, h * y), QPointF(w * 0.85, h * y));
    painter.end();
    return image;
}

QPixmap drawMenuGlyph(QSize size)
{
    const QPixmap stored
        = storedPicture(kStoredMenuGlyph, sizeof kStoredMenuGlyph, kStoredMenuGlyphSize, size);
    return stored.isNull() ? QPixmap::fromImage(paintMenuGlyph(size)) : stored;
}

} // namespace corvane
