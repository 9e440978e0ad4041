/*
 * Answers mode-change requests without switching anything, reporting the real primary screen and
 * only toggling whether the program's screens are fitted to it. A change in that screen's geometry
 * is passed on as the base class's changed signal.
 */
#include "virtualdisplay.h"

#include <QGuiApplication>
#include <QScreen>

VirtualDisplay::VirtualDisplay() {
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &DisplayMode::changed);
}

QRect VirtualDisplay::hostArea() const {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the design size at the origin is reported instead.
    return screen ? screen->geometry() : QRect(QPoint(0, 0), designSize);
}

QSize VirtualDisplay::displaySize() const {
    return hostArea().size();
}

long VirtualDisplay::ChangeDisplaySettingsExA(const char *, DEVMODEA *mode, void *, uint32_t,
                                              void *) {
    const auto size = requestedSize(mode);
    // For example, on a 1920 by 1080 screen a request for designSize fits and one for 1920 by 1080
    // unfits; any other size fails.
    if (size != designSize && size != displaySize())
        return DISP_CHANGE_FAILED; // the virtual screen has no other modes
    setFitted(size == designSize);
    return DISP_CHANGE_SUCCESSFUL;
}
