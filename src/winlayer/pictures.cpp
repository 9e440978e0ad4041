#include "pictures.h"

#include "keptPictures.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <functional>
#include <future>
#include <map>

namespace pictures {

namespace {

QSize devicePixels(QSizeF size, qreal devicePixelRatio) {
    return (size * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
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
// the format windows paint in, so that a repaint copies their pixels as they
// are.  Beyond a screen of about 1920 by 1080 they are kept in three bytes a
// pixel instead: a quarter less memory, for a conversion at every repaint.
// Both steps work in place, so there is never a second copy.
constexpr qint64 largestInFourBytes = 2304 * 1296;

QImage renderLarge(const QString &name, const QRectF &viewBox, QSize device) {
    QImage image = renderImage(name, viewBox, device);
    if (opaque(image))
        image = std::move(image).convertToFormat(
            qint64(device.width()) * device.height() > largestInFourBytes ? QImage::Format_RGB888
                                                                          : QImage::Format_RGB32);
    return image;
}

// A picture for the first window, kept from an earlier run where there is one.
QImage keptOrRendered(const Wanted &w, QSize device) {
    QImage image = keptPictures::read(w.name, w.viewBox, device);
    if (image.isNull()) {
        image = w.large ? renderLarge(w.name, w.viewBox, device)
                        : renderImage(w.name, QRectF(), device);
        keptPictures::write(w.name, w.viewBox, image);
    }
    return image;
}

// Pictures being rendered on a worker thread, by key, and the keys of the
// large ones among them; the worker itself, which the program waits for
// should it end first.  Each rendering is moved out of its future, so that
// the pixels have one owner and are never copied.
std::map<QString, std::future<QImage>> pending;
QStringList pendingLarge;
std::future<void> worker;

// The prepared rendering of a picture, or a new one.
QImage take(const QString &key, const std::function<QImage()> &render) {
    const auto prepared = pending.find(key);
    if (prepared == pending.end())
        return render();
    QImage image = prepared->second.get();
    pending.erase(prepared);
    return image;
}

} // namespace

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

QString path(const QString &name) {
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QPixmap rendered(const QString &name, QSizeF size, qreal devicePixelRatio) {
    static QCache<QString, QPixmap> cache(64 * 1024 * 1024 / 1024); // cost in KiB
    const QSize device = devicePixels(size, devicePixelRatio);
    const QString key = keyOf(name, QRectF(), device);
    if (QPixmap *hit = cache.object(key))
        return *hit;
    auto *pixmap = new QPixmap(
        pixmapOf(take(key, [&] { return renderImage(name, QRectF(), device); }), devicePixelRatio));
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
    QImage image = take(key, [&] { return renderLarge(name, viewBox, device); });
    // Another large picture prepared was for a window of another size: it
    // would only hold its memory.
    for (const QString &other : std::exchange(pendingLarge, {}))
        pending.erase(other);
    last = std::make_shared<const QPixmap>(
        pixmapOf(std::move(image), devicePixelRatio, Qt::NoFormatConversion));
    held.insert(key, last);
    return last;
}

namespace {
// The worker renders with the application's resources and fonts: it ends
// before the application does.
void finishWork() {
    if (worker.valid())
        worker.wait();
    pending.clear();
    pendingLarge.clear();
}
} // namespace

void prepare(const QList<Wanted> &pictures, qreal devicePixelRatio) {
    static const bool finishing = (qAddPostRoutine(finishWork), true);
    Q_UNUSED(finishing);
    if (worker.valid())
        worker.wait(); // one batch at a time
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const Wanted &w = pictures.at(i);
        const QString key = keyOf(w.name, w.viewBox, devicePixels(w.size, devicePixelRatio));
        if (pending.count(key))
            continue;
        pending.emplace(key, promises->at(size_t(i)).get_future());
        if (w.large)
            pendingLarge.append(key);
    }
    worker = std::async(std::launch::async, [pictures, devicePixelRatio, promises] {
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const Wanted &w = pictures.at(i);
            const QSize device = devicePixels(w.size, devicePixelRatio);
            promises->at(size_t(i)).set_value(keptOrRendered(w, device));
        }
    });
}

} // namespace pictures
