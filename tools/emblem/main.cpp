// Draws the launcher's emblem, a radar screen with a sweep and a few contacts,
// as the pictures the forms show (src/forms/pictures): at the create tab's
// size and the About group's, each also twice as large for high-dpi screens.
// Not part of the build; after changing the drawing, run from the source tree:
//
//   g++ -std=c++20 -fPIC tools/emblem/main.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/emblem
//   QT_QPA_PLATFORM=offscreen /tmp/emblem src/forms/pictures
#include <QConicalGradient>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>

namespace {

// The emblem in a box of `size`, drawn `ratio` times as large: lines and
// contacts grow with it, so the larger one is the same picture, only finer.
QImage paintEmblem(QSize size, int ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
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
        painter.drawEllipse(centre + offset * side / 2, dot, dot);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: emblem FOLDER   (src/forms/pictures)\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The create tab's Image3 and the About group's Image4.
    for (const QSize size : {QSize(113, 100), QSize(70, 70)})
        for (const int ratio : {1, 2}) {
            const QString name = QStringLiteral("emblem_%1x%2%3.png")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(ratio == 1 ? QString() : QStringLiteral("@2x"));
            const QString path = folder.filePath(name);
            // Stored, not deflated: the create tab's picture is read at every
            // start, and a stored one is read four times as fast; the
            // program's download is compressed anyway.
            if (!paintEmblem(size, ratio).save(path, "PNG", 100)) {
                std::fprintf(stderr, "emblem: cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
        }
    return 0;
}
