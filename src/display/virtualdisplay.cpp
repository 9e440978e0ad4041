#include "virtualdisplay.h"

#include <QGuiApplication>
#include <QScreen>

VirtualDisplay::VirtualDisplay() {
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, &DisplayMode::changed);
}

QRect VirtualDisplay::hostArea() const {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(QPoint(0, 0), designSize);
}

QSize VirtualDisplay::screenSize() const {
    return switched ? designSize : hostArea().size();
}

long VirtualDisplay::ChangeDisplaySettingsExA(const char *, DEVMODEA *mode, void *, uint32_t,
                                              void *) {
    const auto size = requestedSize(mode);
    if (size == designSize)
        switched = true;
    else if (size == hostArea().size())
        switched = false;
    else
        return DISP_CHANGE_FAILED; // the virtual screen has no other modes
    emit changed();
    return DISP_CHANGE_SUCCESSFUL;
}
