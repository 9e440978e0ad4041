/*
 * Implements the fake display. A change call is always logged, but it succeeds only while the
 * display is not failing and requestedSize accepts the record. A success moves both the screen and
 * the host area to the requested size and emits changed. pelsRecord and changeTo build the call
 * the way the program makes it, so tests can compare it with the log.
 */
#include "fakedisplay.h"

DEVMODEA pelsRecord(QSize size) {
    DEVMODEA record{};
    record.dmSize = sizeof(DEVMODEA);
    record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    record.dmPelsWidth = uint32_t(size.width());
    record.dmPelsHeight = uint32_t(size.height());
    return record;
}

long changeTo(DisplayMode &display, QSize size) {
    DEVMODEA record = pelsRecord(size);
    return display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr);
}

FakeDisplay::FakeDisplay(QSize size) : screen(size), host(QPoint(0, 0), size) {}

void FakeDisplay::setHostArea(const QRect &area) {
    host = area;
    emit changed();
}

long FakeDisplay::ChangeDisplaySettingsExA(const char *deviceName, DEVMODEA *mode, void *hwnd,
                                           uint32_t flags, void *lParam) {
    // Both logs are appended before anything can fail, so a failing call is still recorded; a null
    // record is logged as all zero.
    calls.append(mode ? *mode : DEVMODEA{});
    arguments.append({deviceName, hwnd, flags, lParam, mode != nullptr});
    const auto size = requestedSize(mode);
    if (failing || !size)
        return DISP_CHANGE_FAILED;
    // noteSwitch is given the old screen size before it is overwritten.
    noteSwitch(screen, *size);
    screen = *size;
    // The host area keeps its position; only its size follows the new screen.
    host.setSize(*size);
    emit changed();
    return DISP_CHANGE_SUCCESSFUL;
}

void FakeDisplay::changeFromOutside(QSize size) {
    screen = size;
    host.setSize(size);
    emit changed();
}
