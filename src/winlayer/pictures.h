#pragma once
// The program's SVG pictures, rendered at the size they are shown and cached.

#include <QPixmap>
#include <QRectF>
#include <QString>

namespace pictures {

// The whole picture stretched to a size in device-independent pixels.
QPixmap rendered(const QString &name, QSizeF size, qreal devicePixelRatio);

// The part of the picture given by viewBox (in the picture's own pixels, may
// reach beyond its edges) rendered to fill the size.
QPixmap view(const QString &name, const QRectF &viewBox, QSizeF size, qreal devicePixelRatio);

// Path of a picture in the resources.
QString path(const QString &name);

} // namespace pictures
