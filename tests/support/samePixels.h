#pragma once
// For tests that a quicker way of painting gives exactly Qt's own pixels.

#include <QImage>
#include <QSize>

// Every pixel another colour, so that a partly covered pixel shows.
QImage patterned(QSize size, QImage::Format format);
// QTest rows "format" (int) and "clipped" (bool): every pixel format a window
// or a grab paints into, and one whose alpha is not premultiplied.
void addFormatAndClipRows();
