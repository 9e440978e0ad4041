/*
 * Filters the application's native X events: it records each window whose own DestroyNotify
 * arrives, signals it, and drops later window or drawable errors that name a recorded window.
 */
#include "nativewindowwatch.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

NativeWindowWatch::NativeWindowWatch() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeWindowWatch::~NativeWindowWatch() {
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool NativeWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit only marks an event sent by another client; masking it treats such events like
    // the server's own.
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY: {
        const auto *destroy = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (destroy->window != destroy->event) // a child's, reported to its parent
            return false;
        gone.insert(destroy->window);
        emit windowDestroyed(destroy->window);
        return false;
    }
    case 0: { // an error
        const auto *error = static_cast<const xcb_generic_error_t *>(message);
        const bool aboutGoneWindow =
            (error->error_code == XCB_WINDOW || error->error_code == XCB_DRAWABLE) &&
            gone.contains(error->resource_id);
        // Returning true drops the error so it goes unreported; every other error passes on.
        return aboutGoneWindow;
    }
    default:
        return false;
    }
}
