#pragma once
// For tests that a quicker way of painting gives exactly Qt's own pixels.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>
#include <initializer_list>

// Every pixel another colour, so that a partly covered pixel shows.
QImage patterned(QSize size, QImage::Format format);

// QTest rows "format" (int) and "clipped" (bool): every pixel format a window
// or a grab paints into, and one whose alpha is not premultiplied.
void addFormatAndClipRows();
// The row's pixel format, and whether it clips.
struct PixelCase {
    QImage::Format format;
    bool clipped;
};
PixelCase fetchPixelCase();

// The painters antialias, and are clipped to `clip` where the case clips.
void paintAlike(std::initializer_list<QPainter *> painters, const PixelCase &c,
                const QRegion &clip);
