#include "forms/art.h"
#include "forms/interface_style.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace corvane {
namespace {

QImage premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pictures kept painted are what the painting gives today, at their own
// size (kept) and at another (painted): rerun tools/stored_art after changing
// a drawing.
TEST(StoredArt, KeptPicturesAreTheirPaintingPixelForPixel)
{
    struct Case {
        const char *name;
        std::function<QPixmap(QSize)> draw;
        std::function<QImage(QSize)> paint;
        QSize size;
    };
    const Case cases[] = {
        {"emblem on the create tab", drawEmblem, paintEmblem, QSize(113, 100)},
        {"emblem in the About group", drawEmblem, paintEmblem, QSize(70, 70)},
        {"setups button's icon", drawMenuGlyph, paintMenuGlyph, QSize(16, 16)},
        {"bars of another size", drawMenuGlyph, paintMenuGlyph, QSize(24, 24)},
    };
    for (const Case &c : cases) {
        const QImage drawn = premultiplied(c.draw(c.size));
        const QImage painted = c.paint(c.size);
        ASSERT_EQ(drawn.size(), c.size) << c.name;
        EXPECT_EQ(drawn, painted) << c.name;
        // Not an empty picture that equals another empty one.
        EXPECT_GT(std::count_if(reinterpret_cast<const QRgb *>(painted.constBits()),
                                reinterpret_cast<const QRgb *>(painted.constBits())
                                    + painted.width() * painted.height(),
                                [](QRgb pixel) { return qAlpha(pixel) == 255; }),
                  20)
            << c.name;
    }
}

// The largest difference in any channel between two pictures of a size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

QImage frame(const QRect &rect, const QColor &line, QRgb background,
             const std::function<void(QPainter *, const QRect &, const QColor &)> &draw,
             qreal scale = 1)
{
    QImage image(rect.right() + 8, rect.bottom() + 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(&painter, rect, line);
    return image;
}

// The frame with its kept corners looks as the frame drawn with arcs: the
// same pixels but for the last bit of the odd blended one.
TEST(StoredArt, GroupBoxFrameWithKeptCornersLooksAsDrawnWithArcs)
{
    const QRect rects[] = {QRect(0, 0, 12, 12), QRect(3, 5, 30, 24), QRect(0, 6, 134, 43),
                           QRect(7, 2, 301, 177)};
    const QColor lines[] = {QColor(0x80, 0x80, 0x80), QColor(30, 90, 200)};
    const QRgb backgrounds[] = {qRgb(0xf0, 0xf0, 0xf0), qRgb(0xff, 0xff, 0xff), qRgb(40, 40, 40)};
    for (const QRect &rect : rects)
        for (const QColor &line : lines)
            for (const QRgb background : backgrounds) {
                const QImage kept = frame(rect, line, background, drawGroupBoxFrame);
                const QImage arcs = frame(rect, line, background, paintGroupBoxFrameWithArcs);
                EXPECT_LE(largestDifference(kept, arcs), 1)
                    << rect.width() << "x" << rect.height() << " line " << qPrintable(line.name(QColor::HexArgb))
                    << " on " << std::hex << background;
            }
}

// Where a kept corner is not a pixel of the device, the corners would meet or
// the line is see-through, the frame is drawn with its arcs.
TEST(StoredArt, ScaledOrSmallFramesAreDrawnWithArcs)
{
    const QColor line(0x80, 0x80, 0x80);
    const QRgb background = qRgb(0xf0, 0xf0, 0xf0);
    EXPECT_EQ(frame(QRect(1, 1, 40, 30), line, background, drawGroupBoxFrame, 2),
              frame(QRect(1, 1, 40, 30), line, background, paintGroupBoxFrameWithArcs, 2));
    EXPECT_EQ(frame(QRect(1, 1, 11, 30), line, background, drawGroupBoxFrame),
              frame(QRect(1, 1, 11, 30), line, background, paintGroupBoxFrameWithArcs));
    const QColor seeThrough(0, 0, 0, 128);
    EXPECT_EQ(frame(QRect(1, 1, 40, 30), seeThrough, background, drawGroupBoxFrame),
              frame(QRect(1, 1, 40, 30), seeThrough, background, paintGroupBoxFrameWithArcs));
}

} // namespace
} // namespace corvane
