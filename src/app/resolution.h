#pragma once
// Where the teacher's display choice is kept: the settings "display/resolution"
// key.  The user's file (~/.config/ozmaila/ozmaila.conf) overrides a
// system-wide default (/etc/xdg/ozmaila/ozmaila.conf), and the command line
// overrides both.

#include "display/resolutionChoice.h"

#include <QString>
#include <optional>

namespace resolution {

// "ask", "keep" or "switch", in any case; nothing for any other text.
std::optional<Resolution> fromText(const QString &text);
QString text(Resolution choice);

// The choice in force: the command line's, else the user's file's, else the
// system-wide default, else Ask.  A value that is none of the three is
// ignored, with one line on standard error quoting its beginning; so is a
// file that is not a regular one (a FIFO) or is larger than 64 KiB.
Resolution chosen(std::optional<Resolution> commandLine);

// Keeps the choice in the user's file for later runs: only in a folder of
// the user's own, and not through a link.
void remember(Resolution choice);

} // namespace resolution
