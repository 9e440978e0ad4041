#include "strokedLines.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <cmath>

namespace strokedLines {

namespace {

// What a stroke's pixels depend on: its run from one end to the other, where
// its first end lies within its pixel, and its pen.
struct Shape {
    QPointF run, within;
    double width;
    QRgb colour;
    Qt::PenCapStyle cap;
    bool operator==(const Shape &) const = default;
};

size_t qHash(const Shape &shape, size_t salt = 0) {
    return qHashMulti(salt, shape.run.x(), shape.run.y(), shape.within.x(), shape.within.y(),
                      shape.width, shape.colour, int(shape.cap));
}

struct Stroked {
    QImage pixels;
    QPoint offset; // of its top left corner from the whole pixel of the first end
};

// The whole pixels around a stroke, from the whole pixel of its first end.
QRect pixelsAround(const Shape &shape) {
    // Round and square caps reach half the pen beyond the ends; antialiasing a
    // pixel more.
    const double reach = shape.width / 2 + 2;
    const QRectF box = QRectF(shape.within, shape.within + shape.run)
                           .normalized()
                           .adjusted(-reach, -reach, reach, reach);
    const QPoint topLeft(int(std::floor(box.left())), int(std::floor(box.top())));
    const QPoint bottomRight(int(std::ceil(box.right())), int(std::ceil(box.bottom())));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

Stroked stroke(const Shape &shape, const QRect &around, const QPen &pen) {
    Stroked out{QImage(around.size(), QImage::Format_ARGB32_Premultiplied), around.topLeft()};
    out.pixels.fill(Qt::transparent);
    QPainter p(&out.pixels);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.drawLine(shape.within - around.topLeft(), shape.within + shape.run - around.topLeft());
    return out;
}

// Whether copying gives the stroke's own pixels: where the painter maps
// straight onto whole device pixels, and the pixels painted on keep their
// alpha premultiplied (or have none), as a window's and a grab's do.
bool copiesExactly(const QPainter &p) {
    if (p.deviceTransform().type() != QTransform::TxNone)
        return false;
    const QPaintEngine *engine = p.paintEngine();
    const QPaintDevice *target = engine ? engine->paintDevice() : nullptr;
    if (!target || target->devType() != QInternal::Image)
        return true;
    const QPixelFormat format = static_cast<const QImage *>(target)->pixelFormat();
    return format.alphaUsage() == QPixelFormat::IgnoresAlpha ||
           format.premultiplied() == QPixelFormat::Premultiplied;
}

} // namespace

void drawLine(QPainter &p, QPointF from, QPointF to, const QPen &pen) {
    const QPoint pixel(int(std::floor(from.x())), int(std::floor(from.y())));
    const Shape shape{to - from, from - pixel, pen.widthF(), pen.color().rgba(), pen.capStyle()};
    const QRect around = pixelsAround(shape);
    // What the shapes of a few screens at a few sizes take; a long slanted
    // line, rare and mostly transparent, is stroked each time.
    constexpr qsizetype keptAtMost = 512 * 1024, eachAtMost = keptAtMost / 8;
    const qsizetype size = qsizetype(around.width()) * around.height();
    if (size > eachAtMost || !copiesExactly(p)) {
        p.setPen(pen);
        p.drawLine(from, to);
        return;
    }
    static QHash<Shape, Stroked> known;
    static qsizetype kept = 0;
    auto it = known.constFind(shape);
    if (it == known.cend()) {
        if (kept + size > keptAtMost) {
            known.clear();
            kept = 0;
        }
        kept += size;
        it = known.insert(shape, stroke(shape, around, pen));
    }
    p.drawImage(pixel + it->offset, it->pixels);
}

} // namespace strokedLines
