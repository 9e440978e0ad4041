#include "pictures.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace pictures {

namespace {

QSize devicePixels(QSizeF size, qreal devicePixelRatio) {
    return (size * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
}

QString keyOf(const QString &name, const QRectF &viewBox, QSize device) {
    return QStringLiteral("%1|%2,%3,%4,%5|%6x%7")
        .arg(name)
        .arg(viewBox.x())
        .arg(viewBox.y())
        .arg(viewBox.width())
        .arg(viewBox.height())
        .arg(device.width())
        .arg(device.height());
}

QImage renderImage(const QString &name, const QRectF &viewBox, QSize device) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path(name));
    if (viewBox.isValid())
        renderer.setViewBox(viewBox);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();
    return image;
}

bool opaque(const QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return false;
    }
    return true;
}

QPixmap pixmapOf(QImage &&image, qreal devicePixelRatio,
                 Qt::ImageConversionFlags flags = Qt::AutoColor) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image), flags);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Large pictures with no transparent pixel (window backgrounds) are kept in
// three bytes a pixel instead of four: the same colours, a quarter less memory.
// Both steps work in place, so there is never a second copy.
QPixmap renderLarge(const QString &name, const QRectF &viewBox, QSize device,
                    qreal devicePixelRatio) {
    QImage image = renderImage(name, viewBox, device);
    if (opaque(image))
        image = std::move(image).convertToFormat(QImage::Format_RGB888);
    return pixmapOf(std::move(image), devicePixelRatio, Qt::NoFormatConversion);
}

} // namespace

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap rendered(const QString &name, QSizeF size, qreal devicePixelRatio) {
    static QCache<QString, QPixmap> cache(64 * 1024 * 1024 / 1024); // cost in KiB
    const QSize device = devicePixels(size, devicePixelRatio);
    const QString key = keyOf(name, QRectF(), device);
    if (QPixmap *hit = cache.object(key))
        return *hit;
    auto *pixmap = new QPixmap(pixmapOf(renderImage(name, QRectF(), device), devicePixelRatio));
    const QPixmap result = *pixmap;
    cache.insert(key, pixmap, qMax<qint64>(1, device.width() * device.height() * 4 / 1024));
    return result;
}

std::shared_ptr<const QPixmap> shared(const QString &name, const QRectF &viewBox, QSizeF size,
                                      qreal devicePixelRatio) {
    static QHash<QString, std::weak_ptr<const QPixmap>> held;
    // The picture asked for last stays while no window holds it, so that a
    // window covering another with the same background need not render it again.
    static std::shared_ptr<const QPixmap> last;
    const QSize device = devicePixels(size, devicePixelRatio);
    const QString key = keyOf(name, viewBox, device);
    if (auto hit = held.value(key).lock())
        return last = hit;
    last.reset(); // before the next is rendered: the two need never be held at once
    held.removeIf([](const auto &entry) { return entry.value().expired(); });
    last = std::make_shared<const QPixmap>(renderLarge(name, viewBox, device, devicePixelRatio));
    held.insert(key, last);
    return last;
}

} // namespace pictures
