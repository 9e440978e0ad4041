/*
 * Maps the display choice to and from its settings text and picks the one in force. The names and
 * choices arrays line up by index, so the index settingsFiles finds in names picks the choice.
 * Remember writes the choice's text to the first settings file, and only after the folder and the
 * file have passed their checks.
 */
#include "resolution.h"

#include "settingsFiles.h"
#include "winlayer/ownFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace resolution {
namespace {

const QString key = QStringLiteral("display/resolution");

// By the order of the choices.
const QStringList names{QStringLiteral("ask"), QStringLiteral("keep"), QStringLiteral("switch")};
// Must stay in the order of names: index 1, "keep", gives Resolution::Keep.
constexpr Resolution choices[] = {Resolution::Ask, Resolution::Keep, Resolution::Switch};

} // namespace

std::optional<Resolution> fromText(const QString &text) {
    if (const auto i = settingsFiles::indexOf(text, names))
        return choices[*i];
    return std::nullopt;
}

QString text(Resolution choice) {
    for (int i = 0; i < names.size(); ++i)
        if (choices[i] == choice)
            return names.at(i);
    // An empty text for a choice that is not in the table.
    return {};
}

Resolution chosen(std::optional<Resolution> commandLine) {
    if (commandLine)
        return *commandLine;
    if (const auto i = settingsFiles::chosen(key, names))
        return choices[*i];
    return Resolution::Ask;
}

void remember(Resolution choice) {
    // Only in a folder of the user's own, into a regular file: never through
    // a link another user may have put there.
    const QString path = settingsFiles::files().constFirst();
    QString why;
    const auto folder = ownFiles::privateFolder(QFileInfo(path).path(), why);
    if (folder) {
        struct stat info {};
        const auto file = ownFiles::ownRegularFile(
            folder.get(), QFile::encodeName(QFileInfo(path).fileName()), O_RDONLY, info);
        if (file)
            why = settingsFiles::unreadable(file.get());
        else if (errno != ENOENT)
            why = QStringLiteral("it is not a regular file of the user's own");
    }
    // Writing goes ahead only when no check set a reason; a missing file (ENOENT) leaves why
    // empty, so QSettings creates it.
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
