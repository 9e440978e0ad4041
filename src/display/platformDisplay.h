#pragma once
// The one place that chooses which display-mode implementation serves.

#include "displaymode.h"

#include <QByteArray>
#include <memory>

// RandR when the program runs on X11 and the X server's primary output offers
// 1024 by 768; virtual otherwise (Wayland, other platforms, no such mode).
std::unique_ptr<DisplayMode> platformDisplay();

// The name of the X display Qt opened ("-display" or else DISPLAY), as Xlib
// gives it; empty when the program does not run on X.
QByteArray shownXDisplay();
