#include "keptPictures.h"

#include "pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>

namespace keptPictures {

namespace {

// Before the pixels: a mark, the pixel format and the size.
using Header = std::array<quint32, 4>;
constexpr quint32 mark = 0x4f5a5031; // "OZP1"

bool keptFormat(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_RGB888 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/pictures");
}

// Files of the same part of a picture at the same size differ only in their
// fingerprint.
QString prefix(const QString &name, const QRectF &viewBox, QSize device) {
    return pictures::keyOf(name, viewBox, device).replace(u'|', u'-') + u'-';
}

QString fileOf(const QString &name, const QRectF &viewBox, QSize device) {
    const QResource source(pictures::path(name));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(source.data(), source.size()));
    hash.addData(QByteArrayView(qVersion()));
    return prefix(name, viewBox, device) + QString::fromLatin1(hash.result().toHex()) +
           QStringLiteral(".pixels");
}

} // namespace

QImage read(const QString &name, const QRectF &viewBox, QSize device) {
    QFile file(folder() + u'/' + fileOf(name, viewBox, device));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Header header{};
    const auto headerBytes = qint64(sizeof(Header));
    if (file.read(reinterpret_cast<char *>(header.data()), headerBytes) != headerBytes ||
        header[0] != mark || !keptFormat(QImage::Format(header[1])) ||
        QSize(int(header[2]), int(header[3])) != device)
        return {};
    QImage image(device, QImage::Format(header[1]));
    if (image.isNull() || file.size() != headerBytes + image.sizeInBytes() ||
        file.read(reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) !=
            image.sizeInBytes())
        return {};
    return image;
}

void write(const QString &name, const QRectF &viewBox, const QImage &image) {
    if (!keptFormat(image.format()) ||
        QResource(pictures::path(name)).uncompressedData().contains("<text"))
        return;
    QDir dir(folder());
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    const QString own = fileOf(name, viewBox, image.size());
    QSaveFile file(dir.filePath(own));
    const Header header{mark, quint32(image.format()), quint32(image.width()),
                        quint32(image.height())};
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(header.data()), qint64(sizeof(Header))) !=
            qint64(sizeof(Header)) ||
        file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes() ||
        !file.commit())
        return;
    // Another version's rendering at this size would only take room.
    for (const QString &old :
         dir.entryList({prefix(name, viewBox, image.size()) + u'*'}, QDir::Files))
        if (old != own)
            dir.remove(old);
}

} // namespace keptPictures
