#include "settingsFiles.h"

#include "winlayer/ownFiles.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace settingsFiles {
namespace {

// A settings file holds a few lines; a larger file is none.
constexpr qint64 largestFile = 64 * 1024;
// However long a bad value, a warning quotes no more of it.
constexpr qsizetype quotedAtMost = 80;

// True when the file at `path` is there and can be read as a settings file,
// looked at without blocking; one that cannot is ignored, with one line on
// standard error.
bool readable(const QString &path) {
    const ownFiles::Descriptor file(
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file && (errno == ENOENT || errno == ENOTDIR))
        return false;
    const QString why = unreadable(file.get());
    if (!why.isEmpty())
        qWarning("ozmaila: ignoring %s: %s", qPrintable(path), qPrintable(why));
    return why.isEmpty();
}

// The file's valid value, if it holds one.
std::optional<int> readFrom(const QString &path, const QString &key, const QStringList &names) {
    if (!readable(path))
        return std::nullopt;
    const QSettings file(path, QSettings::IniFormat);
    const QVariant value = file.value(key);
    if (!value.isValid())
        return std::nullopt;
    const QString written = value.toStringList().join(u',');
    const auto found = indexOf(written, names);
    if (!found) {
        QStringList allowed = names;
        const QString last = allowed.takeLast();
        qWarning("ozmaila: ignoring %s=%s in %s (it may be %s or %s)",
                 qPrintable(key.section(u'/', -1)),
                 qPrintable(written.size() > quotedAtMost
                                ? written.left(quotedAtMost) + QStringLiteral("...")
                                : written),
                 qPrintable(path), qPrintable(allowed.join(QLatin1String(", "))), qPrintable(last));
    }
    return found;
}

} // namespace

// Where QSettings would look for them: the user's ($XDG_CONFIG_HOME), then
// the system-wide defaults ($XDG_CONFIG_DIRS, else /etc/xdg).
QStringList files() {
    QStringList found;
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        found.append(folder + QStringLiteral("/ozmaila/ozmaila.conf"));
    return found;
}

// A FIFO would hold the program for good, a huge file its memory.
QString unreadable(int fd) {
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0)
        return QString::fromLocal8Bit(strerror(errno));
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file");
    if (info.st_size > largestFile)
        return QStringLiteral("it is larger than 64 KiB");
    return {};
}

std::optional<int> chosen(const QString &key, const QStringList &names) {
    for (const QString &path : files())
        if (const auto found = readFrom(path, key, names))
            return found;
    return std::nullopt;
}

std::optional<int> indexOf(const QString &text, const QStringList &names) {
    for (int i = 0; i < names.size(); ++i)
        if (text.trimmed().compare(names.at(i), Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

} // namespace settingsFiles
