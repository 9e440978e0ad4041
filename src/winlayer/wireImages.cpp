#include "wireImages.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

// A wire where it stands, in its colour.  Its image is stroked from the very
// same coordinates, moved by whole pixels only after the stroker is done with
// them: the stroker's own arithmetic may round otherwise for a wire somewhere
// else, and give its round ends other pixels.
struct Wire {
    QRgb colour;
    double width;
    QPointF from, to;
    bool cosmetic;
    QPainter::RenderHints hints;

    bool operator==(const Wire &) const = default;
};

size_t qHash(const Wire &w, size_t seed = 0) {
    return qHashMulti(seed, w.colour, w.width, w.from.x(), w.from.y(), w.to.x(), w.to.y(),
                      w.cosmetic, w.hints.toInt());
}

// In bytes: every wire of every screen at 3840x2160 takes about 3 MB; beyond
// the budget the least recently painted go first.
constexpr qsizetype budget = 4 << 20;

QCache<Wire, QImage> &kept() {
    static QCache<Wire, QImage> images(budget);
    return images;
}

// Windows and their grabs paint into premultiplied or opaque pixels, where
// copying a stroke's pixels over others blends them as the stroke itself
// does; an image of straight alpha rounds otherwise.
bool blendsAlike(const QPaintDevice &device) {
    if (device.devType() != QInternal::Image)
        return true;
    const QImage::Format format = static_cast<const QImage &>(device).format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

namespace wireImages {

bool paint(QPainter &p, QPointF from, QPointF to, const QPen &pen) {
    if (p.deviceTransform().type() != QTransform::TxNone || pen.style() != Qt::SolidLine ||
        pen.brush().style() != Qt::SolidPattern || !blendsAlike(*p.device()))
        return false;
    // Half the pen and a pixel of antialiasing on every side, and a pixel more.
    const int margin = int(std::ceil(pen.widthF() / 2)) + 2;
    const QRect box =
        QRect(QPoint(int(std::floor(std::min(from.x(), to.x()))),
                     int(std::floor(std::min(from.y(), to.y())))),
              QPoint(int(std::ceil(std::max(from.x(), to.x()))),
                     int(std::ceil(std::max(from.y(), to.y())))))
            .adjusted(-margin, -margin, margin, margin);
    // A wire reaching beyond the painter's device is cut short before it is
    // stroked, at other places on the device than in an image.
    if (!QRect(0, 0, p.device()->width(), p.device()->height()).contains(box))
        return false;
    const Wire wire{pen.color().rgba(), pen.widthF(), from, to, pen.isCosmetic(),
                    p.renderHints()};
    QImage *image = kept().object(wire);
    if (!image) {
        image = new QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        QPainter ip(image);
        ip.setRenderHints(wire.hints);
        ip.translate(-box.topLeft());
        ip.setPen(pen);
        ip.drawLine(from, to);
        ip.end();
        const qsizetype bytes = image->sizeInBytes();
        if (!kept().insert(wire, image, bytes)) // larger than the whole budget: deleted
            return false;
    }
    p.drawImage(box.topLeft(), *image);
    return true;
}

} // namespace wireImages
