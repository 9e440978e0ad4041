#pragma once
// The one place that chooses which display-mode implementation serves.

#include "displaymode.h"

#include <memory>

// RandR when the program runs on X11 and the X server's primary output offers
// 1024 by 768; virtual otherwise (Wayland, other platforms, no such mode).
std::unique_ptr<DisplayMode> platformDisplay();
