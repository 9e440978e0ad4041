// The X server's word that a window was destroyed reaches the program, and the
// errors of requests that still name that window stay out of its output.

#include "display/nativewindowwatch.h"

#include <QSignalSpy>
#include <QTest>
#include <xcb/xcb.h>

namespace {

const QByteArray xcbEvent("xcb_generic_event_t");

xcb_destroy_notify_event_t destroyNotify(quint32 event, quint32 window) {
    xcb_destroy_notify_event_t e{};
    e.response_type = XCB_DESTROY_NOTIFY;
    e.event = event;
    e.window = window;
    return e;
}

xcb_generic_error_t error(quint8 code, quint32 resource) {
    xcb_generic_error_t e{};
    e.response_type = 0;
    e.error_code = code;
    e.resource_id = resource;
    return e;
}

} // namespace

class tst_nativewindowwatch : public QObject {
    Q_OBJECT
private slots:
    void aDestroyedWindowIsReported() {
        NativeWindowWatch watch;
        QSignalSpy destroyed(&watch, &NativeWindowWatch::windowDestroyed);
        auto child = destroyNotify(7, 42); // told to the parent of window 42
        QVERIFY(!watch.nativeEventFilter(xcbEvent, &child, nullptr));
        QCOMPARE(destroyed.size(), 0);
        auto own = destroyNotify(42, 42);
        QVERIFY(!watch.nativeEventFilter(xcbEvent, &own, nullptr)); // the toolkit sees it too
        QCOMPARE(destroyed.size(), 1);
        QCOMPARE(destroyed.at(0).at(0).value<quintptr>(), quintptr(42));
        QVERIFY(!watch.nativeEventFilter("windows_generic_MSG", &own, nullptr));
        QCOMPARE(destroyed.size(), 1);
    }

    // Only errors about a destroyed window, for a missing window or drawable.
    void errorsAboutTheDestroyedWindowAreKept_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<quint32>("resource");
        QTest::addColumn<bool>("kept");
        QTest::newRow("BadWindow, destroyed") << int(XCB_WINDOW) << 42u << true;
        QTest::newRow("BadDrawable, destroyed") << int(XCB_DRAWABLE) << 42u << true;
        QTest::newRow("BadWindow, another window") << int(XCB_WINDOW) << 43u << false;
        QTest::newRow("BadMatch, destroyed") << int(XCB_MATCH) << 42u << false;
    }
    void errorsAboutTheDestroyedWindowAreKept() {
        QFETCH(int, code);
        QFETCH(quint32, resource);
        QFETCH(bool, kept);
        NativeWindowWatch watch;
        auto before = error(quint8(code), resource);
        QVERIFY(!watch.nativeEventFilter(xcbEvent, &before, nullptr));
        auto gone = destroyNotify(42, 42);
        watch.nativeEventFilter(xcbEvent, &gone, nullptr);
        auto after = error(quint8(code), resource);
        QCOMPARE(watch.nativeEventFilter(xcbEvent, &after, nullptr), kept);
    }
};

QTEST_MAIN(tst_nativewindowwatch)
#include "tst_nativewindowwatch.moc"
