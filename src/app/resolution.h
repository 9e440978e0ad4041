#pragma once
// What the teacher chose for the display: ask at start-up, keep the resolution
// (the screens are fitted to the display) or switch it to 1024 by 768 for the
// run.  The choice lives in the settings "display/resolution" key: the user's
// file (~/.config/ozmaila/ozmaila.conf) overrides a system-wide default
// (/etc/xdg/ozmaila/ozmaila.conf), and the command line overrides both.

#include <QString>
#include <optional>

enum class Resolution { Ask, Keep, Switch };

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
