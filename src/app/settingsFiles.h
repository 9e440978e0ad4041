#pragma once
// The settings files a teacher writes: the user's
// (~/.config/ozmaila/ozmaila.conf) overrides a system-wide default
// (/etc/xdg/ozmaila/ozmaila.conf).  A file that is not a regular one (a FIFO)
// or is larger than 64 KiB is ignored, and so is a value that is none of
// those a key may take, each with one line on standard error.

#include <QString>
#include <QStringList>
#include <optional>

namespace settingsFiles {

// The files, the strongest first.
QStringList files();
// Why the file open at `fd` (-1: not opened) cannot be read as a settings
// file; empty when it can.
QString unreadable(int fd);
// The value of `key` in the strongest file that holds a valid one, as its
// index in `names` (matched in any case, blanks around it ignored).
std::optional<int> chosen(const QString &key, const QStringList &names);
// The index of `text` in `names`, matched the same way.
std::optional<int> indexOf(const QString &text, const QStringList &names);

} // namespace settingsFiles
