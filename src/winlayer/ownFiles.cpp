/*
 * Opens kept folders and files so that a name can reach only a directory or a regular file owned
 * by the user. privateFolder() creates and checks a folder and returns its descriptor.
 * ownRegularFile() opens names relative to that descriptor with openat, so the lookup happens in
 * the folder that was checked and not in its path looked up again. Descriptor closes whatever it
 * still holds when it is destroyed.
 */
#include "ownFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace ownFiles {

Descriptor::~Descriptor() {
    if (fd >= 0)
        close(fd);
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept {
    // The old descriptor moves into a temporary that closes it on return, after this object has
    // taken other's descriptor. In a self-assignment, release() hands the same descriptor straight
    // back and the temporary gets -1, so nothing is closed.
    Descriptor gone(std::exchange(fd, other.release()));
    return *this;
}

int Descriptor::release() {
    return std::exchange(fd, -1);
}

Descriptor privateFolder(const QString &path, QString &why) {
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty()) {
        why = QStringLiteral("no folder is named");
        return Descriptor();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The result is ignored because a failure shows up when the open below fails or when the
    // checks refuse what is there.
    mkdir(name.constData(), 0700); // already there most often
    Descriptor folder(open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!folder) {
        why = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("it is a link or not a folder")
                                                 : QString::fromLocal8Bit(strerror(errno));
    } else if (fstat(folder.get(), &info) != 0) {
        why = QString::fromLocal8Bit(strerror(errno));
    } else if (info.st_uid != geteuid()) {
        why = QStringLiteral("it belongs to another user");
    } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        why = QStringLiteral("others may write in it");
    } else if ((info.st_mode & 07777) == 0700 || fchmod(folder.get(), 0700) == 0) {
        return folder;
    } else {
        why = QString::fromLocal8Bit(strerror(errno));
    }
    return Descriptor();
}

Descriptor ownRegularFile(int folder, const QByteArray &name, int flags, struct stat &info) {
    Descriptor file(
        openat(folder, name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!file)
        return file;
    if (fstat(file.get(), &info) != 0)
        return Descriptor();
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EPERM;
        return Descriptor();
    }
    return file;
}

} // namespace ownFiles
