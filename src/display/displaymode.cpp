/*
 * Works out the screen-to-host scale, checks the size a mode record asks for, and keeps the fitted
 * flag and the single return size that subclasses update through noteSwitch after each switch.
 */
#include "displaymode.h"

#include <algorithm>

double DisplayMode::hostScale() const {
    const QSize screen = screenSize();
    const QRect host = hostArea();
    if (screen.isEmpty() || host.isEmpty())
        return 1.0;
    // Taking the smaller ratio keeps the aspect: 1024 by 768 onto a 1920 by 1080 host gives
    // min(1.875, 1.40625) = 1.40625.
    return std::min(double(host.width()) / screen.width(), double(host.height()) / screen.height());
}

std::optional<QSize> DisplayMode::requestedSize(const DEVMODEA *mode) {
    if (!mode)
        return std::nullopt;
    const uint32_t fields = mode->dmFields;
    const uint32_t width = mode->dmPelsWidth, height = mode->dmPelsHeight;
    const uint32_t both = DM_PELSWIDTH | DM_PELSHEIGHT;
    if ((fields & both) != both || width < 1 || height < 1 || width > 32767 || height > 32767)
        return std::nullopt;
    return QSize(int(width), int(height));
}

void DisplayMode::setFitted(bool on) {
    if (fitted == on)
        return;
    fitted = on;
    emit changed();
}

void DisplayMode::noteSwitch(QSize from, QSize to) {
    if (from == to)
        return;
    if (!returnTo)
        returnTo = from;
    else if (*returnTo == to)
        returnTo.reset();
}
