#include "forms/art.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The emblem comes from the program's resource at the sizes the forms show
// it, as fine as the screen: a picture missing from the resource, or one of
// another size, would leave a label empty or squeezed.
TEST(Art, EmblemAtEachSizeTheFormsShowItAndTwiceAsFineOnHighDpiScreens)
{
    const struct {
        const char *name;
        QSize size;
        qreal screenRatio;
        int pictureRatio;
    } cases[] = {
        {"create tab", QSize(113, 100), 1, 1},
        {"create tab at 144 dpi", QSize(113, 100), 1.5, 2},
        {"create tab at 192 dpi", QSize(113, 100), 2, 2},
        {"About group", QSize(70, 70), 1, 1},
        {"About group at 144 dpi", QSize(70, 70), 1.5, 2},
    };
    for (const auto &c : cases) {
        const QPixmap emblem = drawEmblem(c.size, c.screenRatio);
        ASSERT_FALSE(emblem.isNull()) << c.name;
        EXPECT_EQ(emblem.size(), c.size * c.pictureRatio) << c.name;
        EXPECT_EQ(emblem.devicePixelRatio(), c.pictureRatio) << c.name;
        EXPECT_EQ(emblem.deviceIndependentSize().toSize(), c.size) << c.name;
        // A radar screen centred in its box: solid in the middle, nothing in
        // the box's corners.
        const QImage image = emblem.toImage();
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << c.name;
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << c.name;
    }
}

} // namespace
} // namespace corvane
