#include "resolution.h"

#include "winlayer/ownFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace resolution {
namespace {

const QString key = QStringLiteral("display/resolution");
// A settings file holds a few lines; a larger file is none.
constexpr qint64 largestFile = 64 * 1024;
// However long a bad value, a warning quotes no more of it.
constexpr qsizetype quotedAtMost = 80;

constexpr std::array<std::pair<Resolution, const char *>, 3> names{{
    {Resolution::Ask, "ask"},
    {Resolution::Keep, "keep"},
    {Resolution::Switch, "switch"},
}};

// The settings files where QSettings would look for them: the user's
// ($XDG_CONFIG_HOME), then the system-wide defaults ($XDG_CONFIG_DIRS, else
// /etc/xdg), the first of them the strongest.
QStringList files() {
    QStringList found;
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        found.append(folder + QStringLiteral("/ozmaila/ozmaila.conf"));
    return found;
}

// Why the file open at `fd` (-1: not opened) cannot be read as a settings
// file: a FIFO would hold the program for good, a huge file its memory.
// Empty when it can.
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

// The file's valid choice, if it holds one.
std::optional<Resolution> readFrom(const QString &path) {
    if (!readable(path))
        return std::nullopt;
    const QSettings file(path, QSettings::IniFormat);
    const QVariant value = file.value(key);
    if (!value.isValid())
        return std::nullopt;
    const QString written = value.toStringList().join(u',');
    const auto choice = fromText(written);
    if (!choice)
        qWarning("ozmaila: ignoring resolution=%s in %s (it may be ask, keep or switch)",
                 qPrintable(written.size() > quotedAtMost
                                ? written.left(quotedAtMost) + QStringLiteral("...")
                                : written),
                 qPrintable(path));
    return choice;
}

} // namespace

std::optional<Resolution> fromText(const QString &text) {
    for (const auto &[choice, name] : names)
        if (text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return choice;
    return std::nullopt;
}

QString text(Resolution choice) {
    for (const auto &[c, name] : names)
        if (c == choice)
            return QString::fromLatin1(name);
    return {};
}

Resolution chosen(std::optional<Resolution> commandLine) {
    if (commandLine)
        return *commandLine;
    for (const QString &path : files())
        if (const auto choice = readFrom(path))
            return *choice;
    return Resolution::Ask;
}

void remember(Resolution choice) {
    // Only in a folder of the user's own, into a regular file: never through
    // a link another user may have put there.
    const QString path = files().constFirst();
    QString why;
    const auto folder = ownFiles::privateFolder(QFileInfo(path).path(), why);
    if (folder) {
        struct stat info {};
        const auto file = ownFiles::ownRegularFile(
            folder.get(), QFile::encodeName(QFileInfo(path).fileName()), O_RDONLY, info);
        if (file)
            why = unreadable(file.get());
        else if (errno != ENOENT)
            why = QStringLiteral("it is not a regular file of the user's own");
    }
    if (why.isEmpty()) {
        QSettings user(path, QSettings::IniFormat);
        user.setValue(key, text(choice));
        user.sync();
        if (user.status() != QSettings::NoError)
            why = QStringLiteral("it cannot be written");
    }
    if (!why.isEmpty())
        qWarning("ozmaila: cannot keep the choice in %s: %s", qPrintable(path), qPrintable(why));
}

} // namespace resolution
