/*
 * Shared pieces for pixel-comparison tests. It provides a patterned background, a QTest data table
 * of three formats each with and without clipping, and setup that gives every painter the same
 * antialiasing and clip. With that, only the painting under test differs between the compared
 * images.
 */
#include "samePixels.h"

#include <QTest>

QImage patterned(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y * 7) & 255));
    return image;
}

void addFormatAndClipRows() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("clipped");
    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32})
        for (const bool clipped : {false, true})
            QTest::addRow("format %d%s", int(format), clipped ? ", clipped" : "")
                << int(format) << clipped;
}

PixelCase fetchPixelCase() {
    QFETCH(int, format);
    QFETCH(bool, clipped);
    return {QImage::Format(format), clipped};
}

void paintAlike(std::initializer_list<QPainter *> painters, const PixelCase &c,
                const QRegion &clip) {
    for (QPainter *p : painters) {
        p->setRenderHint(QPainter::Antialiasing);
        if (c.clipped)
            p->setClipRegion(clip);
    }
}
