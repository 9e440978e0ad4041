#include "keptStrokes.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <cmath>

namespace keptStrokes {

namespace {

// What a stroke's pixels depend on: what is stroked (a line's run from one end
// to the other, or a frame's size), the scale it is stroked at, where its
// first end or corner lies within its device pixel, and its pen.
struct Shape {
    bool frame;
    QPointF extent, scale, within;
    double width;
    QRgb colour;
    int ends; // the pen's cap, join and whether it is cosmetic
    bool operator==(const Shape &) const = default;
};

size_t qHash(const Shape &shape, size_t salt = 0) {
    return qHashMulti(salt, shape.frame, shape.extent.x(), shape.extent.y(), shape.scale.x(),
                      shape.scale.y(), shape.within.x(), shape.within.y(), shape.width,
                      shape.colour, shape.ends);
}

Shape shapeOf(bool frame, QPointF extent, QPointF scale, QPointF within, const QPen &pen) {
    return {frame,
            extent,
            scale,
            within,
            pen.widthF(),
            pen.color().rgba(),
            int(pen.capStyle()) | int(pen.joinStyle()) << 8 | int(pen.isCosmetic()) << 16};
}

// Pixels of a stroke, placed from the whole device pixel of its first end or
// corner.
struct Piece {
    QImage pixels;
    QPoint offset;
};
using Pieces = QList<Piece>;

// The whole pixels a rectangle touches.
QRect wholePixels(const QRectF &box) {
    const QPoint topLeft(int(std::floor(box.left())), int(std::floor(box.top())));
    const QPoint bottomRight(int(std::ceil(box.right())), int(std::ceil(box.bottom())));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// How wide a pen is on the device, across the x and y axes.
QPointF penOnDevice(const QPen &pen, QPointF scale) {
    const double width = pen.widthF();
    return pen.isCosmetic() ? QPointF(width, width)
                            : QPointF(width * std::abs(scale.x()), width * std::abs(scale.y()));
}

// How far a stroke reaches beyond its path on the device: half the pen (and
// caps, and the square corners of joins, no more), antialiasing a pixel more.
QPointF reachOf(const QPen &pen, QPointF scale) {
    const QPointF onDevice = penOnDevice(pen, scale);
    return QPointF(std::max(onDevice.x(), 1.0), std::max(onDevice.y(), 1.0)) / 2 + QPointF(2, 2);
}

// Nothing to start with, to stroke onto.
QImage transparent(QSize size) {
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    return pixels;
}

// Whether copying gives the stroke's own pixels: where the painter maps onto
// the device by no more than `most` at a device pixel ratio of 1, and the
// pixels painted on keep their alpha premultiplied (or have none), as a
// window's and a grab's do.
bool copiesExactly(const QPainter &p, QTransform::TransformationType most) {
    // A device pixel ratio other than 1 scales: only a scaling painter may have one.
    const QTransform::TransformationType type = p.deviceTransform().type();
    if (type > most || (type == QTransform::TxScale && p.device()->devicePixelRatio() != 1))
        return false;
    const QPaintEngine *engine = p.paintEngine();
    const QPaintDevice *target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image)
        return true;
    const QPixelFormat format = static_cast<const QImage *>(target)->pixelFormat();
    return format.alphaUsage() == QPixelFormat::IgnoresAlpha ||
           format.premultiplied() == QPixelFormat::Premultiplied;
}

// Copies pixels to the device pixel `at`, for a painter that places its own
// pixels `shift` further on the device.  Clipped to the damage of a paint of
// several rectangles, Qt blends an image line by line, on its worker threads
// where the lines are many; clipped to one rectangle at a time, it copies.
void copyPixels(QPainter &p, QPoint at, QPoint shift, const QImage &pixels) {
    const QRegion damage = p.paintEngine()->systemClip();
    if (damage.rectCount() < 2 || p.hasClipping()) {
        p.drawImage(at - shift, pixels);
        return;
    }
    for (const QRect &part : damage.intersected(QRect(at, pixels.size()))) {
        p.setClipRect(part.translated(-shift));
        p.drawImage(at - shift, pixels);
    }
    p.setClipping(false);
}

// Copies the pieces of a stroke whose first end or corner lies in the device
// pixel `pixel`, stroking them with `stroke` the first time their shape comes.
template <typename Stroke>
void copyKept(QPainter &p, QPoint pixel, const Shape &shape, qsizetype size, Stroke stroke) {
    // What the shapes of a few screens at a few sizes take.
    constexpr qsizetype keptAtMost = 512 * 1024;
    static QHash<Shape, Pieces> known;
    static qsizetype kept = 0;
    auto it = known.constFind(shape);
    if (it == known.cend()) {
        if (kept + size > keptAtMost) {
            known.clear();
            kept = 0;
        }
        kept += size;
        it = known.insert(shape, stroke());
    }
    // Placed in device pixels: a widget inside a window paints with its offset
    // in it, which the transform keeps once the painter's own is let go.
    const QTransform world = p.worldTransform();
    const bool own = !world.isIdentity();
    if (own)
        p.resetTransform();
    const QTransform offset = p.deviceTransform();
    const QPoint shift(qRound(offset.dx()), qRound(offset.dy()));
    for (const Piece &piece : *it)
        copyPixels(p, pixel + piece.offset, shift, piece.pixels);
    if (own)
        p.setWorldTransform(world);
}

// A long slanted line, rare and mostly transparent, is stroked each time.
constexpr qsizetype eachAtMost = 64 * 1024;

} // namespace

void drawLine(QPainter &p, QPointF from, QPointF to, const QPen &pen) {
    const QPoint pixel(int(std::floor(from.x())), int(std::floor(from.y())));
    const Shape shape = shapeOf(false, to - from, QPointF(1, 1), from - pixel, pen);
    const QPointF reach = reachOf(pen, shape.scale);
    const QRect around = wholePixels(QRectF(shape.within, shape.within + shape.extent)
                                         .normalized()
                                         .adjusted(-reach.x(), -reach.y(), reach.x(), reach.y()));
    const qsizetype size = qsizetype(around.width()) * around.height();
    if (size > eachAtMost || !copiesExactly(p, QTransform::TxNone)) {
        p.setPen(pen);
        p.drawLine(from, to);
        return;
    }
    copyKept(p, pixel, shape, size, [&] {
        QImage pixels = transparent(around.size());
        QPainter stroking(&pixels);
        stroking.setRenderHint(QPainter::Antialiasing);
        stroking.setPen(pen);
        stroking.drawLine(shape.within - around.topLeft(),
                          shape.within + shape.extent - around.topLeft());
        return Pieces{{pixels, around.topLeft()}};
    });
}

void drawFrame(QPainter &p, const QRectF &rect, const QPen &pen) {
    const QTransform device = p.deviceTransform();
    const QRectF onDevice = device.mapRect(rect);
    const QPoint pixel(int(std::floor(onDevice.left())), int(std::floor(onDevice.top())));
    const Shape shape =
        shapeOf(true, QPointF(rect.width(), rect.height()), QPointF(device.m11(), device.m22()),
                onDevice.topLeft() - pixel, pen);
    const QPointF reach = reachOf(pen, shape.scale);
    const QRectF path(shape.within, onDevice.size());
    const QRect around = wholePixels(path.adjusted(-reach.x(), -reach.y(), reach.x(), reach.y()));
    // The middle the stroke leaves untouched, in whole pixels.
    const QRectF inner = path.adjusted(reach.x(), reach.y(), -reach.x(), -reach.y());
    const QRect hole(
        QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
        QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1));
    const qsizetype size = qsizetype(around.width()) * around.height() -
                           (hole.isValid() ? qsizetype(hole.width()) * hole.height() : 0);
    // Qt draws a frame of a pen a pixel wide or less side by side, blending
    // its corners twice, and twice over differs from once over a copy.
    const QPointF penWidth = penOnDevice(pen, shape.scale);
    const bool thin = std::max(penWidth.x(), penWidth.y()) <= 1;
    if (thin || size > eachAtMost || !copiesExactly(p, QTransform::TxScale)) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
        return;
    }
    copyKept(p, pixel, shape, size, [&] {
        // Each side stroked on its own pixels, so that a large frame's middle
        // is never held, not even for a moment.
        QList<QRect> sides{around};
        if (hole.isValid())
            sides = {
                QRect(around.left(), around.top(), around.width(), hole.top() - around.top()),
                QRect(around.left(), hole.bottom() + 1, around.width(),
                      around.bottom() - hole.bottom()),
                QRect(around.left(), hole.top(), hole.left() - around.left(), hole.height()),
                QRect(hole.right() + 1, hole.top(), around.right() - hole.right(), hole.height())};
        Pieces pieces;
        for (const QRect &side : sides) {
            QImage pixels = transparent(side.size());
            QPainter stroking(&pixels);
            stroking.setRenderHint(QPainter::Antialiasing);
            // The painter's own transform, moved by whole pixels: the stroke's
            // coordinates are worked out as they are on the device.
            const QPoint shift = pixel + side.topLeft();
            stroking.setTransform(device * QTransform::fromTranslate(-shift.x(), -shift.y()));
            stroking.setPen(pen);
            stroking.setBrush(Qt::NoBrush);
            stroking.drawRect(rect);
            stroking.end();
            pieces.append({pixels, side.topLeft()});
        }
        return pieces;
    });
}

} // namespace keptStrokes
