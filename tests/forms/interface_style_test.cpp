#include "forms/interface_style.h"
#include "forms/window_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

constexpr QRgb kBackground = qRgb(0xf0, 0xf0, 0xf0);
constexpr QRgb kLine = qRgb(0x80, 0x80, 0x80);

// A group box of the forms' size drawn by the style on a plain background,
// its frame in a colour of its own.
class InterfaceStyleTest : public ::testing::Test {
protected:
    InterfaceStyleTest()
    {
        style->setParent(&window);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(kBackground));
        palette.setColor(QPalette::Mid, QColor(kLine));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(150, 60);
        box->setGeometry(0, 0, 134, 49);
        for (QWidget *widget : {&window, static_cast<QWidget *>(box)})
            widget->setStyle(style);
    }

    QImage picture() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QRect subControl(QStyle::SubControl part) const
    {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return style->subControlRect(QStyle::CC_GroupBox, &option, part, box);
    }

    QWidget window;
    QGroupBox *box = new QGroupBox(QStringLiteral("Map"), &window);
    InterfaceStyle *style = new InterfaceStyle(QStyleFactory::create(QStringLiteral("Fusion")));
};

TEST_F(InterfaceStyleTest, CaptionSitsOnTheFrameLineNearItsLeftEnd)
{
    EXPECT_EQ(subControl(QStyle::SC_GroupBoxFrame), QRect(0, 6, 134, 43));
    EXPECT_EQ(subControl(QStyle::SC_GroupBoxContents), QRect(1, 7, 132, 41));
    const QRect label = subControl(QStyle::SC_GroupBoxLabel);
    EXPECT_EQ(label.topLeft(), QPoint(9, 0));
    EXPECT_EQ(label.size(), QSize(box->fontMetrics().horizontalAdvance(box->title()),
                                  box->fontMetrics().height()));
    EXPECT_EQ(box->contentsRect(), QRect(1, 7, 132, 41));
}

TEST_F(InterfaceStyleTest, FrameIsOnePixelWithRoundCornersAndBrokenByTheCaption)
{
    const QImage image = picture();
    for (int x = 2; x <= 6; ++x)
        EXPECT_EQ(image.pixel(x, 6), kLine) << "top line left of the caption, x " << x;
    for (int x = 7; x <= 8; ++x)
        EXPECT_EQ(image.pixel(x, 6), kBackground) << "room before the caption, x " << x;
    // The caption keeps a blank after its text free of the line, and a little
    // room beyond. (A blank is a few pixels in Tahoma, 12 in the empty box glyphs
    // of a platform without fonts, Qt's offscreen one on Windows.)
    const int captionEnd = subControl(QStyle::SC_GroupBoxLabel).right();
    const int blank = box->fontMetrics().horizontalAdvance(u' ');
    ASSERT_LT(captionEnd + blank + 5, 100);
    for (int x = captionEnd + blank + 5; x <= 131; ++x)
        EXPECT_EQ(image.pixel(x, 6), kLine) << "top line right of the caption, x " << x;
    for (int x = 2; x <= 131; ++x)
        EXPECT_EQ(image.pixel(x, 48), kLine) << "bottom line, x " << x;
    for (int y = 8; y <= 46; ++y) {
        EXPECT_EQ(image.pixel(0, y), kLine) << "left line, y " << y;
        EXPECT_EQ(image.pixel(133, y), kLine) << "right line, y " << y;
        EXPECT_EQ(image.pixel(1, y), kBackground) << "inside, y " << y;
    }
    EXPECT_EQ(image.pixel(0, 5), kBackground);
    EXPECT_EQ(image.pixel(134, 30), kBackground);
    // The corners are rounded: their outermost pixel is only partly covered.
    for (QPoint corner : {QPoint(0, 6), QPoint(133, 6), QPoint(0, 48), QPoint(133, 48)}) {
        const int grey = qGray(image.pixel(corner));
        EXPECT_GT(grey, qGray(kLine)) << corner.x() << "," << corner.y();
        EXPECT_LT(grey, qGray(kBackground)) << corner.x() << "," << corner.y();
    }
}

// Each corner's two by two pixels blended as the forms have always shown
// them: how much of each the line covers, out of 255.
TEST_F(InterfaceStyleTest, CornerPixelsAreBlendedAsTheFormsHaveAlwaysShownThem)
{
    const struct {
        QPoint pixel;
        int cover;
    } cases[] = {
        {{0, 6}, 48},    {{1, 6}, 199},   {{0, 7}, 199},   {{1, 7}, 167},   // top left
        {{132, 6}, 200}, {{133, 6}, 40},  {{132, 7}, 170}, {{133, 7}, 196}, // top right
        {{0, 47}, 200},  {{1, 47}, 170},  {{0, 48}, 40},   {{1, 48}, 196},  // bottom left
        {{132, 47}, 173}, {{133, 47}, 197}, {{132, 48}, 197}, {{133, 48}, 35}, // bottom right
    };
    const QImage image = picture();
    for (const auto &c : cases) {
        const int expected
            = qGray(kBackground) + (qGray(kLine) - qGray(kBackground)) * c.cover / 255;
        EXPECT_NEAR(qGray(image.pixel(c.pixel)), expected, 2) << c.pixel.x() << "," << c.pixel.y();
    }
}

TEST_F(InterfaceStyleTest, CaptionTextIsDrawnInsideItsPlace)
{
    const QImage image = picture();
    const QRect label = subControl(QStyle::SC_GroupBoxLabel);
    int textPixels = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBackground)
                continue;
            ++textPixels;
            EXPECT_TRUE(label.adjusted(-1, 0, 5, 0).contains(x, y)) << x << "," << y;
        }
    EXPECT_GT(textPixels, 20);
}

TEST_F(InterfaceStyleTest, WithoutCaptionTheTopLineIsWhole)
{
    box->setTitle(QString());
    const QImage image = picture();
    for (int x = 2; x <= 131; ++x)
        EXPECT_EQ(image.pixel(x, 6), kLine) << x;
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

// The forms are laid out for Tahoma at 11 pixels: the system's own, or Wine's
// free one where the system has none.
TEST(InstallInterfaceStyle, TahomaAtElevenPixelsAndTheGroupBoxStyle)
{
    const bool tahomaAround = !QFontDatabase::styles(QStringLiteral("Tahoma")).isEmpty()
        || QFile::exists(wineFontRoot() + QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    // Started from another drive's folder (a shortcut on C:), the font is
    // found all the same.
    const QString workingFolder = QDir::currentPath();
    const QString elsewhere = QDir::rootPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere));
    installInterfaceStyle();
    QDir::setCurrent(workingFolder);
    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_NE(qobject_cast<InterfaceStyle *>(QApplication::style()), nullptr);
    if (!tahomaAround)
        GTEST_SKIP() << "no Tahoma here (Debian: fonts-wine)";
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Tahoma"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(QFontInfo(bold).bold());
}

} // namespace
} // namespace corvane
