// Paints what the launcher keeps painted and writes it as the sources it is
// kept in:  stored_art [FOLDER]   (default: src/forms of this source tree)
//
//   stored_pictures.inc  the create tab's emblem and the setups button's icon
//   frame_corners.inc    the group box frame's four corners (their coverage)
//
// Run it after changing either drawing; the forms tests fail until then.
#include "forms/art.h"
#include "forms/interface_style.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr QSize kEmblemSize(113, 100); // the create tab's Image3
constexpr QSize kMenuGlyphSize(16, 16); // the setups button's icon
constexpr int kCornerSide = 6;

QString header()
{
    return QStringLiteral("// Written by tools/stored_art; do not edit.\n");
}

QString bytes(const QByteArray &data)
{
    QString out;
    for (qsizetype i = 0; i < data.size(); ++i) {
        out += QStringLiteral("0x%1,").arg(static_cast<uchar>(data[i]), 2, 16, QChar(u'0'));
        out += (i % 16 == 15 || i + 1 == data.size()) ? u'\n' : u' ';
    }
    return out;
}

// A picture as the C++ that keeps it: NAMESize and NAME, the pixels
// qCompress()ed, premultiplied ARGB, four bytes a pixel, least significant first.
QString pictureSource(const char *name, const QImage &image)
{
    QByteArray raw(image.width() * image.height() * 4, Qt::Uninitialized);
    auto *to = reinterpret_cast<uchar *>(raw.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, to += 4)
            qToLittleEndian<quint32>(line[x], to);
    }
    return QStringLiteral("constexpr QSize k%1Size(%2, %3);\nconst uchar k%1[] = {\n")
               .arg(QLatin1String(name))
               .arg(image.width())
               .arg(image.height())
        + bytes(qCompress(raw, 9)) + QStringLiteral("};\n");
}

// The frame in opaque black on nothing: each corner's square must hold every
// pixel that is not a whole pixel of a straight part.
bool cornerSource(QString *source)
{
    const QRect frame(1, 1, 30, 24);
    QImage image(frame.width() + 2, frame.height() + 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        corvane::paintGroupBoxFrameWithArcs(&painter, frame, Qt::black);
    }
    const QPoint origins[] = {{frame.left() - 1, frame.top() - 1},
                              {frame.right() + 2 - kCornerSide, frame.top() - 1},
                              {frame.left() - 1, frame.bottom() + 2 - kCornerSide},
                              {frame.right() + 2 - kCornerSide, frame.bottom() + 2 - kCornerSide}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            bool inCorner = false;
            for (const QPoint &origin : origins)
                inCorner = inCorner || QRect(origin, QSize(kCornerSide, kCornerSide)).contains(x, y);
            const bool onLine = x == frame.left() || x == frame.right() || y == frame.top()
                || y == frame.bottom();
            const int alpha = qAlpha(image.pixel(x, y));
            if (!inCorner && alpha != (onLine && frame.contains(x, y) ? 255 : 0)) {
                std::fprintf(stderr, "stored_art: the frame's pixel %d,%d is not a corner's\n", x, y);
                return false;
            }
        }
    *source = header()
        + QStringLiteral("constexpr int kFrameCornerSide = %1;\n"
                         "// Top left, top right, bottom left, bottom right: each square's "
                         "coverage, row by row.\n"
                         "constexpr unsigned char kFrameCorners[4][%2] = {\n")
              .arg(kCornerSide)
              .arg(kCornerSide * kCornerSide);
    for (const QPoint &origin : origins) {
        *source += QStringLiteral("    {");
        for (int y = 0; y < kCornerSide; ++y)
            for (int x = 0; x < kCornerSide; ++x)
                *source += QString::number(qAlpha(image.pixel(origin + QPoint(x, y))))
                    + (y == kCornerSide - 1 && x == kCornerSide - 1 ? QString() : QStringLiteral(", "));
        *source += QStringLiteral("},\n");
    }
    *source += QStringLiteral("};\n");
    return true;
}

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "stored_art: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(CORVANE_SOURCE_DIR "/src/forms");
    QString corners;
    if (!cornerSource(&corners))
        return 1;
    const QString pictures = header()
        + QStringLiteral("// Each picture's pixels qCompress()ed: premultiplied ARGB, four bytes "
                         "a pixel, least\n// significant first.\n")
        + pictureSource("StoredEmblem", corvane::paintEmblem(kEmblemSize))
        + pictureSource("StoredMenuGlyph", corvane::paintMenuGlyph(kMenuGlyphSize));
    return write(folder + QStringLiteral("/stored_pictures.inc"), pictures)
            && write(folder + QStringLiteral("/frame_corners.inc"), corners)
        ? 0
        : 1;
}
