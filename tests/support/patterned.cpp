/*
 * Colours each pixel from x, y and their product, so neighbouring pixels differ.
 */
#include "patterned.h"

QImage patterned(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 53) & 255, (x * y * 7) & 255));
    return image;
}
