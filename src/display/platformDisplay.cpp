#include "platformDisplay.h"

#include "randrdisplay.h"
#include "virtualdisplay.h"

#include <QGuiApplication>

std::unique_ptr<DisplayMode> platformDisplay() {
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (auto randr = RandrDisplay::open())
            return randr;
    }
    return std::make_unique<VirtualDisplay>();
}
