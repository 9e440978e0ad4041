#pragma once
// The display-mode layer where no real switch can be made (Wayland, an X server
// without a 1024 by 768 mode): a switch to 1024 by 768 gives the program a
// screen of that size, which its windows scale onto the real one.

#include "displaymode.h"

class VirtualDisplay : public DisplayMode {
    Q_OBJECT
public:
    static constexpr QSize designSize{1024, 768};

    VirtualDisplay();

    // The real primary screen's size until a switch to 1024 by 768, then 1024 by 768.
    QSize screenSize() const override;
    // Always the real primary screen's geometry.
    QRect hostArea() const override;
    // Accepts 1024 by 768 (switched) and the real screen's size (restored).
    long ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                  uint32_t flags, void *lParam) override;

private:
    bool switched = false;
};
