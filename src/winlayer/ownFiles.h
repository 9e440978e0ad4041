#pragma once
// Files the program keeps between runs (pictures, settings, the one-copy lock)
// live in folders of the user's own that no one else may write, and are opened
// only as regular files, never through a link and never blocking.  Where
// another user can write first (a cache or runtime folder under /tmp), a name
// the program opens could otherwise lead to any of the user's files, or to a
// FIFO that never answers.

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace ownFiles {

// An open file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept : fd(other.release()) {}
    Descriptor &operator=(Descriptor &&other) noexcept;
    int get() const { return fd; }
    int release();
    explicit operator bool() const { return fd >= 0; }

private:
    int fd;
};

// The folder at `path` (created when missing) when it is a real folder, not a
// link, that the user owns and no one else may write; made mode 0700 then.
// Otherwise nothing, and `why` says what is wrong with it.
Descriptor privateFolder(const QString &path, QString &why);

// The file `name` in `folder` when it is a regular file of the user's own,
// opened without following a link at that name and without blocking (a FIFO
// or a device is opened and refused at once).  Nothing otherwise, with errno
// set (ENOENT when there is no such file).
Descriptor ownRegularFile(int folder, const QByteArray &name, int flags, struct stat &info);

} // namespace ownFiles
