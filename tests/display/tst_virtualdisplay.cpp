// The virtual display: a switch to 1024 by 768 changes the screen the program
// sees, never the real one; the restore gives the real size back.

#include "display/platformDisplay.h"
#include "display/virtualdisplay.h"
#include "support/fakedisplay.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

class VirtualDisplayTest : public QObject {
    Q_OBJECT
    QRect real;

private slots:
    // The real size is taken from the primary screen once, before any case runs, and the cases
    // compare against it.
    void initTestCase() {
        QVERIFY(QGuiApplication::primaryScreen());
        real = QGuiApplication::primaryScreen()->geometry();
        // The cases below need a real screen that is not already 1024 by 768.
        QVERIFY(real.size() != QSize(1024, 768));
    }

    // Before any switch, the virtual display reports the real geometry both as its screen and as
    // its host, so the scale is 1.0.
    void startsAtTheRealSize() {
        VirtualDisplay display;
        QCOMPARE(display.screenSize(), real.size());
        QCOMPARE(display.hostArea(), real);
        QCOMPARE(display.hostScale(), 1.0);
    }

    // The switch changes only the size the program sees, and the host stays at the real geometry.
    // For a real 1920 by 1080 screen, the scale would be min(1.875, 1.40625), which is 1.40625.
    void switchAndRestore() {
        VirtualDisplay display;
        QSignalSpy changed(&display, &DisplayMode::changed);
        QCOMPARE(changeTo(display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display.screenSize(), QSize(1024, 768));
        QCOMPARE(display.hostArea(), real); // the real screen is untouched
        QCOMPARE(changed.count(), 1);
        const double expected = std::min(real.width() / 1024.0, real.height() / 768.0);
        QCOMPARE(display.hostScale(), expected);
        // The real screen has not changed either.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), real);

        // Switching back to the real size succeeds and emits changed a second time.
        QCOMPARE(changeTo(display, real.size()), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display.screenSize(), real.size());
        QCOMPARE(changed.count(), 2);
    }

    // Sizes other than 1024 by 768 and the real size fail, whether or not the display has already
    // been switched. The 1024 by 600 row shows that matching one side alone is not enough.
    void otherModesFail_data() {
        QTest::addColumn<bool>("switchedFirst");
        QTest::addColumn<QSize>("request");
        QTest::newRow("unswitched, 1920x1080") << false << QSize(1920, 1080);
        QTest::newRow("unswitched, 640x480") << false << QSize(640, 480);
        QTest::newRow("switched, 1280x1024") << true << QSize(1280, 1024);
        QTest::newRow("switched, width only right") << true << QSize(1024, 600);
    }
    void otherModesFail() {
        QFETCH(bool, switchedFirst);
        QFETCH(QSize, request);
        VirtualDisplay display;
        if (switchedFirst)
            QCOMPARE(changeTo(display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        // The size is taken after the optional switch, so a refused request must leave a switched
        // display at 1024 by 768 and an unswitched one at the real size.
        const QSize before = display.screenSize();
        QSignalSpy changed(&display, &DisplayMode::changed);
        QCOMPARE(changeTo(display, request), DISP_CHANGE_FAILED);
        QCOMPARE(display.screenSize(), before);
        QCOMPARE(changed.count(), 0);
    }

    // A record that sets only DM_PELSWIDTH fails, and so does a null record. The screen stays at
    // the real size in both cases.
    void recordWithoutPelsFieldsFails() {
        VirtualDisplay display;
        DEVMODEA record = pelsRecord(QSize(1024, 768));
        record.dmFields = DM_PELSWIDTH;
        QCOMPARE(
            display.ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_FAILED);
        QCOMPARE(
            display.ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_FAILED);
        QCOMPARE(display.screenSize(), real.size());
    }

    void forPlatformOffscreenIsVirtual() {
        // No X server behind the offscreen platform: the virtual display serves.
        auto display = platformDisplay();
        // qobject_cast gives null if the object is not a VirtualDisplay, so this check fails for
        // any other display type.
        QVERIFY(qobject_cast<VirtualDisplay *>(display.get()));
    }
};

// QTEST_MAIN is used here rather than the GUI-less main because initTestCase needs a primary
// screen from QGuiApplication.
QTEST_MAIN(VirtualDisplayTest)
#include "tst_virtualdisplay.moc"
