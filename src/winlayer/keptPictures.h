#pragma once
// Renderings of pictures kept in the user's cache folder between runs: reading
// the pixels back costs a fraction of rendering the picture again.  Pictures
// with text are not kept: their pixels depend on the fonts of the system too.
// A file holds one picture at one size, named after the picture, its size
// and a fingerprint of what the rendering depends on (the picture's source,
// the part shown, the Qt version); a file that does not match is ignored.

#include <QImage>
#include <QRectF>
#include <QString>

namespace keptPictures {

// The kept rendering of that part of the picture at that size, or a null image.
QImage read(const QString &name, const QRectF &viewBox, QSize device);
// Keeps the rendering for later runs, in place of one kept at that size by
// another version, unless the picture has text.  Failing to write is no
// error: the next run renders again.
void write(const QString &name, const QRectF &viewBox, const QImage &image);

} // namespace keptPictures
