#pragma once
// The program's SVG pictures, rendered at the size they are shown.

#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <memory>

namespace pictures {

// The whole picture stretched to a size in device-independent pixels; small
// pictures are kept in a cache of limited size.
QPixmap rendered(const QString &name, QSizeF size, qreal devicePixelRatio);

// The part of the picture given by viewBox (in the picture's own pixels, may
// reach beyond its edges) rendered to fill the size.  Everyone asking for the
// same part at the same size shares one rendering, which goes when the last
// holder lets it go: for large pictures such as window backgrounds.
std::shared_ptr<const QPixmap> shared(const QString &name, const QRectF &viewBox, QSizeF size,
                                      qreal devicePixelRatio);

// A picture as a window will ask for it: a part of it for shared(), or the
// whole for rendered() when viewBox is empty.
struct Wanted {
    QString name;
    QRectF viewBox;
    QSizeF size;
    bool large = false;
};
// Starts rendering the pictures, in order, on a worker thread; asking for one
// of them later waits for it instead of rendering it again.  For the first
// window, whose pictures would otherwise all be rendered at its first paint.
void prepare(const QList<Wanted> &pictures, qreal devicePixelRatio);

// Path of a picture in the resources.
QString path(const QString &name);
// What names one part of a picture rendered at one size ("bubbles|0,0,0,0|64x64").
QString keyOf(const QString &name, const QRectF &viewBox, QSize device);

} // namespace pictures
