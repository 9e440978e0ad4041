#pragma once
// The display-mode layer where no real switch can be made (Wayland, an X server
// without RandR or without a 1024 by 768 mode): a switch to 1024 by 768 fits the
// program's screens to the real display instead, and nothing is ever switched.

#include "displaymode.h"

class VirtualDisplay : public DisplayMode {
    Q_OBJECT
public:
    VirtualDisplay();

    // The real primary screen's size.
    QSize displaySize() const override;
    // Always the real primary screen's geometry.
    QRect hostArea() const override;
    bool canSwitch() const override { return false; }
    // Accepts 1024 by 768 (fitted) and the real screen's size (no longer fitted).
    long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                  uint32_t flags, void *lParam) override;
};
