#pragma once
// The program's name, version and desktop identity, and its command line:
// --help and --version answer and end the program, anything unknown is an
// error.  Read before any window opens, so it needs no display.

#include <QString>
#include <optional>

namespace commandline {

// The desktop entry, the icon and the AppStream metadata share this name.
inline const QString desktopId = QStringLiteral("eus.ozmaila.ozmaila");
// The name the desktop shows, as in the desktop entry.
inline const QString displayName = QStringLiteral("Ozmaila");

// Sets the application's name, display name, version and desktop file name.
void nameApplication();

// The exit status when the command line asks the program not to start:
// 0 after --help or --version, 2 after an error (written with the usage to
// standard error).  Empty when the program should start.
std::optional<int> answer(int argc, char **argv);

} // namespace commandline
