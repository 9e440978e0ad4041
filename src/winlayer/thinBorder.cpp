/*
 * Draws, with plain rectangle fills, the border that an antialiased one-unit black stroke draws
 * just inside a rectangle on whole device pixels. In every other case it paints nothing and
 * returns false, so the caller strokes the border itself.
 */
#include "thinBorder.h"

#include <QPainter>
#include <cmath>

namespace {

// True for 3.0, false for 3.5.
bool whole(double v) {
    return v == std::floor(v);
}

} // namespace

bool paintThinBorder(QPainter &p, const QRectF &pixels, double penWidth) {
    const QTransform &device = p.deviceTransform();
    if (penWidth != 1 || !p.testRenderHint(QPainter::Antialiasing) ||
        device.type() > QTransform::TxTranslate || !whole(device.dx()) || !whole(device.dy()) ||
        !whole(pixels.left()) || !whole(pixels.top()) || !whole(pixels.width()) ||
        !whole(pixels.height()) || pixels.width() < 3 || pixels.height() < 3)
        return false;
    // For pixels (0, 0, 10, 5), the top side fills x 1 to 8 at y 0, and the left side fills y 1 to
    // 3 at x 0.
    const QRect r = pixels.toRect();
    // The stroke covers the sides whole, and each corner half, once from
    // each of its two sides.
    p.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), Qt::black);
    p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), Qt::black);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), Qt::black);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), Qt::black);
    const QColor half(0, 0, 0, 127);
    // Each corner pixel gets two half-opaque fills, so it ends up darker than a single half, like
    // the overlap of the stroke's two sides.
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        for (int side = 0; side < 2; ++side)
            p.fillRect(QRect(corner, QSize(1, 1)), half);
    return true;
}
