#include "keptPictures.h"

#include "ownFiles.h"
#include "pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QResource>
#include <QStandardPaths>
#include <array>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <zlib.h>

namespace keptPictures {

namespace {

// Before the pixels: a mark, the pixel format, the size and the pixels'
// CRC-32, so that pixels damaged behind a sound header are not shown.
using Header = std::array<quint32, 5>;
constexpr quint32 mark = 0x4f5a5032; // "OZP2"
constexpr auto headerBytes = qint64(sizeof(Header));

bool keptFormat(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_RGB888 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

quint32 checksum(const QImage &image) {
    return quint32(crc32_z(0, image.constBits(), size_t(image.sizeInBytes())));
}

// The folder of kept pictures, or nothing where it is not the user's own
// (said once: the program runs on, rendering every picture).
ownFiles::Descriptor folder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = cache.isEmpty() ? cache : cache + QStringLiteral("/pictures");
    QString why;
    auto found = ownFiles::privateFolder(path, why);
    static std::atomic_flag told;
    if (!found && !told.test_and_set())
        qWarning("ozmaila: keeping no pictures in %s: %s", qPrintable(path), qPrintable(why));
    return found;
}

// Moves `size` bytes in as many calls of `step` as it takes; `step(done)`
// reads or writes what it can from byte `done` on.
bool whole(qint64 size, const std::function<ssize_t(qint64 done)> &step) {
    for (qint64 done = 0; done < size;) {
        const ssize_t moved = step(done);
        if (moved > 0)
            done += moved;
        else if (moved == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool readAll(int fd, char *into, qint64 size) {
    return whole(size, [&](qint64 done) { return ::read(fd, into + done, size_t(size - done)); });
}

bool writeAll(int fd, const char *from, qint64 size) {
    return whole(size, [&](qint64 done) { return ::write(fd, from + done, size_t(size - done)); });
}

// Removes the files whose names begin with `prefix`, but for `kept`.
void removeOthers(int folder, const QByteArray &prefix, const QByteArray &kept) {
    DIR *entries = fdopendir(dup(folder));
    if (!entries)
        return;
    rewinddir(entries);
    QByteArrayList others;
    while (const dirent *entry = readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix) && name != kept)
            others.append(name);
    }
    closedir(entries);
    for (const QByteArray &name : others)
        unlinkat(folder, name.constData(), 0);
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
    const auto dir = folder();
    if (!dir)
        return {};
    struct stat info {};
    const auto file = ownFiles::ownRegularFile(
        dir.get(), QFile::encodeName(fileOf(name, viewBox, device)), O_RDONLY, info);
    Header header{};
    if (!file || !readAll(file.get(), reinterpret_cast<char *>(header.data()), headerBytes) ||
        header[0] != mark || !keptFormat(QImage::Format(header[1])) ||
        QSize(int(header[2]), int(header[3])) != device)
        return {};
    QImage image(device, QImage::Format(header[1]));
    if (image.isNull() || info.st_size != headerBytes + image.sizeInBytes() ||
        !readAll(file.get(), reinterpret_cast<char *>(image.bits()), image.sizeInBytes()) ||
        checksum(image) != header[4])
        return {};
    return image;
}

void write(const QString &name, const QRectF &viewBox, const QImage &image) {
    if (!keptFormat(image.format()) ||
        QResource(pictures::path(name)).uncompressedData().contains("<text"))
        return;
    const auto dir = folder();
    if (!dir)
        return;
    // Written under a name of its own and renamed into place: a save that
    // fails (a full disk) leaves nothing behind, and a link at the name is
    // replaced, never followed.
    const QByteArray own = QFile::encodeName(fileOf(name, viewBox, image.size()));
    const QByteArray part =
        own + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
    struct stat info {};
    const auto file = ownFiles::ownRegularFile(dir.get(), part, O_WRONLY | O_CREAT | O_EXCL, info);
    if (!file)
        return;
    const Header header{mark, quint32(image.format()), quint32(image.width()),
                        quint32(image.height()), checksum(image)};
    if (!writeAll(file.get(), reinterpret_cast<const char *>(header.data()), headerBytes) ||
        !writeAll(file.get(), reinterpret_cast<const char *>(image.constBits()),
                  image.sizeInBytes()) ||
        renameat(dir.get(), part.constData(), dir.get(), own.constData()) != 0) {
        unlinkat(dir.get(), part.constData(), 0);
        return;
    }
    // Another version's rendering at this size, or a save of it cut short,
    // would only take room.
    removeOthers(dir.get(), QFile::encodeName(prefix(name, viewBox, image.size())), own);
}

} // namespace keptPictures
