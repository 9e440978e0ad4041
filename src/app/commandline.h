#pragma once
// The program's name, version and desktop identity, and its command line:
// --help and --version answer and end the program, --keep-resolution and
// --switch-resolution choose for this run, --exercise opens the trainers in
// exercise mode for this run, anything unknown is an error.
// Read before any window opens, so it needs no display.

#include "resolution.h"
#include "screens/programName.h"

#include <QString>
#include <optional>

namespace commandline {

// The desktop entry, the icon and the AppStream metadata share this name.
inline const QString desktopId = QStringLiteral("eus.ozmaila.ozmaila");

// Sets the application's name, display name, version and desktop file name.
void nameApplication();

// What the command line asks of a run that starts.
struct Options {
    std::optional<Resolution> resolution;
    bool exercise = false;
};

// The exit status when the command line asks the program not to start:
// 0 after --help or --version, 2 after an error (written with the usage to
// standard error).  Empty when the program should start, with `options` set.
std::optional<int> answer(int argc, char **argv, Options &options);

} // namespace commandline
