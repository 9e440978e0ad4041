#include "pictures.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap view(const QString &name, const QRectF &viewBox, QSizeF size, qreal devicePixelRatio) {
    static QCache<QString, QPixmap> cache(64 * 1024 * 1024 / 1024); // cost in KiB
    const QSize device = (size * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    const QString key = QStringLiteral("%1|%2,%3,%4,%5|%6x%7")
                            .arg(name)
                            .arg(viewBox.x())
                            .arg(viewBox.y())
                            .arg(viewBox.width())
                            .arg(viewBox.height())
                            .arg(device.width())
                            .arg(device.height());
    if (QPixmap *hit = cache.object(key))
        return *hit;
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
    auto *pixmap = new QPixmap(QPixmap::fromImage(image));
    pixmap->setDevicePixelRatio(devicePixelRatio);
    const QPixmap result = *pixmap;
    cache.insert(key, pixmap, qMax<qint64>(1, device.width() * device.height() * 4 / 1024));
    return result;
}

QPixmap rendered(const QString &name, QSizeF size, qreal devicePixelRatio) {
    return view(name, QRectF(), size, devicePixelRatio);
}

} // namespace pictures
