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

size_t qHash(const Shape &shape, size_t seed = 0) {
    return qHashMulti(seed, shape.run.x(), shape.run.y(), shape.within.x(), shape.within.y(),
                      shape.width, shape.colour, int(shape.cap));
}

struct Stroked {
    QImage pixels;
    QPoint offset; // of its top left corner from the whole pixel of the first end
};

Stroked stroke(const Shape &shape, const QPen &pen) {
    // Round and square caps reach half the pen beyond the ends; antialiasing a
    // pixel more.
    const double reach = shape.width / 2 + 2;
    const QRectF box = QRectF(shape.within, shape.within + shape.run)
                           .normalized()
                           .adjusted(-reach, -reach, reach, reach);
    const QPoint topLeft(int(std::floor(box.left())), int(std::floor(box.top())));
    const QPoint bottomRight(int(std::ceil(box.right())), int(std::ceil(box.bottom())));
    Stroked out{QImage(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                       QImage::Format_ARGB32_Premultiplied),
                topLeft};
    out.pixels.fill(Qt::transparent);
    QPainter p(&out.pixels);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.drawLine(shape.within - topLeft, shape.within + shape.run - topLeft);
    return out;
}

// Whether the pixels painted on keep their alpha premultiplied (or none), as
// a window's and a grab's do: over others, copying rounds otherwise.
bool premultiplied(const QPainter &p) {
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
    if (!premultiplied(p)) {
        p.setPen(pen);
        p.drawLine(from, to);
        return;
    }
    const QPoint pixel(int(std::floor(from.x())), int(std::floor(from.y())));
    const Shape shape{to - from, from - pixel, pen.widthF(), pen.color().rgba(), pen.capStyle()};
    static QHash<Shape, Stroked> known;
    auto it = known.constFind(shape);
    if (it == known.cend()) {
        if (known.size() > 200) // the shapes of a few screens at a few scales
            known.clear();
        it = known.insert(shape, stroke(shape, pen));
    }
    p.drawImage(pixel + it->offset, it->pixels);
}

} // namespace strokedLines
