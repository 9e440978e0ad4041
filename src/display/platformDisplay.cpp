#include "platformDisplay.h"

#include "randrdisplay.h"
#include "virtualdisplay.h"

#include <QGuiApplication>

// Xlib's macros come after every Qt header.
#include <X11/Xlib.h>

std::unique_ptr<DisplayMode> platformDisplay() {
    // The display the windows show on, which -display may name apart from DISPLAY.
    if (const QByteArray shown = shownXDisplay(); !shown.isEmpty()) {
        if (auto randr = RandrDisplay::open(shown))
            return randr;
    }
    return std::make_unique<VirtualDisplay>();
}

QByteArray shownXDisplay() {
    // Other platforms than xcb may answer for X too, without a connection.
    const auto *x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    Display *dpy = x11 ? x11->display() : nullptr;
    return dpy ? QByteArray(DisplayString(dpy)) : QByteArray();
}
