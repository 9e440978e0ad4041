// The recording display the window tests run on: it logs every change call and
// follows a successful one the way a real switch does.

#include "support/fakedisplay.h"

#include <QSignalSpy>
#include <QTest>

class FakeDisplayTest : public QObject {
    Q_OBJECT
private slots:
    // A display built with a size reports that size as its screen and a host area at the origin
    // with the same size. The default constructor gives 1024 by 768, and nothing is logged until
    // ChangeDisplaySettingsExA is called.
    void startsWithoutCalls() {
        FakeDisplay display(QSize(800, 600));
        QCOMPARE(display.screenSize(), QSize(800, 600));
        QCOMPARE(display.hostArea(), QRect(0, 0, 800, 600));
        QVERIFY(display.calls.isEmpty());
        QVERIFY(display.arguments.isEmpty());
        QCOMPARE(FakeDisplay().screenSize(), QSize(1024, 768));
    }

    // Each successful call sets the screen to the record's size, resizes the host area to match,
    // and emits changed once. Two successes therefore give a spy count of 2.
    void switchAndRestoreAreLogged() {
        FakeDisplay display(QSize(800, 600));
        QSignalSpy changed(&display, &DisplayMode::changed);
        DEVMODEA record = pelsRecord(QSize(1024, 768));
        QCOMPARE(
            display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display.screenSize(), QSize(1024, 768));
        QCOMPARE(display.hostArea(), QRect(0, 0, 1024, 768));

        // The same record is edited and passed again, so the log can only show 1024 and then 800
        // if it stored the record's contents at each call.
        record.dmPelsWidth = 800;
        record.dmPelsHeight = 600;
        // The address of a local int gives a distinct non-null pointer, so the test can check that
        // hwnd and lParam are logged exactly as they were passed.
        int marker = 0;
        QCOMPARE(display.ChangeDisplaySettingsExA("DISPLAY1", &record, &marker, 0, &marker),
                 DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display.screenSize(), QSize(800, 600));
        QCOMPARE(changed.count(), 2);

        // Copies, taken at the call: the later change of the record did not touch the first.
        QCOMPARE(display.calls.size(), 2);
        QCOMPARE(display.calls[0].dmPelsWidth, 1024u);
        QCOMPARE(display.calls[0].dmPelsHeight, 768u);
        QCOMPARE(display.calls[1].dmPelsWidth, 800u);
        QCOMPARE(display.calls[1].dmPelsHeight, 600u);
        // dmSize and dmFields were not edited by the test, so they still carry the values
        // pelsRecord put in the record.
        QCOMPARE(display.calls[1].dmSize, uint16_t(156));
        QCOMPARE(display.calls[1].dmFields, uint32_t(0x00180000));

        QCOMPARE(display.arguments.size(), 2);
        const FakeDisplay::Arguments &first = display.arguments[0];
        // The first call passed null for the device, the window and lParam; hadRecord notes only
        // that a record pointer was given.
        QVERIFY(!first.deviceName && !first.hwnd && !first.lParam && first.hadRecord);
        QCOMPARE(first.flags, CDS_FULLSCREEN);
        const FakeDisplay::Arguments &second = display.arguments[1];
        // The device name is compared by its characters, not by its pointer.
        QCOMPARE(QByteArray(second.deviceName), QByteArray("DISPLAY1"));
        QCOMPARE(second.hwnd, static_cast<void *>(&marker));
        QCOMPARE(second.lParam, static_cast<void *>(&marker));
        QCOMPARE(second.flags, 0u);
    }

    // A successful switch keeps the host's top-left corner at (100, 50) and replaces only its
    // size, giving 1024 by 768 at the same place.
    void hostKeepsItsPlace() {
        FakeDisplay display(QSize(800, 600));
        display.setHostArea(QRect(100, 50, 800, 600));
        DEVMODEA record = pelsRecord(QSize(1024, 768));
        display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr);
        QCOMPARE(display.hostArea(), QRect(100, 50, 1024, 768));
    }

    // These are three separate reasons to refuse a call: failing is set, the pels bits are
    // cleared, or the record is null. Each one must return DISP_CHANGE_FAILED, leave the size
    // unchanged and emit no signal.
    void refusedCalls_data() {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<uint32_t>("fields");
        QTest::newRow("failing") << true << true << (DM_PELSWIDTH | DM_PELSHEIGHT);
        QTest::newRow("no pels bits") << false << true << 0u;
        QTest::newRow("no record") << false << false << 0u;
    }
    void refusedCalls() {
        QFETCH(bool, failing);
        QFETCH(bool, withRecord);
        QFETCH(uint32_t, fields);
        FakeDisplay display(QSize(1366, 768));
        display.setFailing(failing);
        QSignalSpy changed(&display, &DisplayMode::changed);
        DEVMODEA record = pelsRecord(QSize(1024, 768));
        // Each row overrides the fields that pelsRecord set, so the refusal is decided by this
        // value alone.
        record.dmFields = fields;
        QCOMPARE(display.ChangeDisplaySettingsExA(nullptr, withRecord ? &record : nullptr, nullptr,
                                                  CDS_FULLSCREEN, nullptr),
                 DISP_CHANGE_FAILED);
        QCOMPARE(display.screenSize(), QSize(1366, 768));
        QCOMPARE(display.hostArea(), QRect(0, 0, 1366, 768));
        QCOMPARE(changed.count(), 0);
        // Even a refused call is in the log.
        QCOMPARE(display.calls.size(), 1);
        // A call made without a record is still logged, and its entry shows hadRecord false and
        // dmFields 0.
        QCOMPARE(display.arguments[0].hadRecord, withRecord);
        QCOMPARE(display.calls[0].dmFields, fields);
    }

    // Turning failing off again lets the same record through. The refused first call left the
    // screen at 800 by 600, and the second call moves it to 1024 by 768.
    void failingCanBeLifted() {
        FakeDisplay display(QSize(800, 600));
        display.setFailing(true);
        DEVMODEA record = pelsRecord(QSize(1024, 768));
        display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr);
        display.setFailing(false);
        QCOMPARE(
            display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display.screenSize(), QSize(1024, 768));
    }
};

QTEST_GUILESS_MAIN(FakeDisplayTest)
#include "tst_fakedisplay.moc"
