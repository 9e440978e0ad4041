// The RandR display on a real X server (run through with-xserver.sh on the dummy
// server, started at 800x600): what it reports, the switch and the restore as
// the X server sees them, refused requests and the guardian's start and release.

#include "display/platformDisplay.h"
#include "display/randrdisplay.h"
#include "support/fakedisplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Xlib's macros come after every Qt header.
#include "display/randrswitch.h"

namespace {

// The X screen's size as a separate client sees it.
QSize xScreen() {
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return {};
    int width = 0, height = 0;
    randr::screenSize(dpy, width, height);
    XCloseDisplay(dpy);
    return QSize(width, height);
}

// Another program sets the output's mode.
bool setFromOutside(QSize size) {
    return QProcess::execute("xrandr",
                             {"--output", "DUMMY0", "--mode",
                              QStringLiteral("%1x%2").arg(size.width()).arg(size.height())}) == 0;
}

} // namespace

class RandrDisplayTest : public QObject {
    Q_OBJECT
    const QSize start{800, 600};

    std::unique_ptr<RandrDisplay> open() {
        auto display = RandrDisplay::open();
        if (display)
            display->setGuardianPath(QStringLiteral(GUARDIAN_PATH));
        return display;
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(xScreen(), start);
    }
    void cleanup() {
        // Every case leaves the server as it found it.
        QCOMPARE(xScreen(), start);
    }

    void opensAtTheRealSize() {
        auto display = open();
        QVERIFY(display);
        QCOMPARE(display->screenSize(), start);
        QCOMPARE(display->hostArea(), QRect(QPoint(0, 0), start));
        QVERIFY(!display->guardianRunning());
        QVERIFY(qobject_cast<RandrDisplay *>(platformDisplay().get()));
    }

    void switchAndRestore_data() {
        QTest::addColumn<QSize>("target");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080, larger both ways") << QSize(1920, 1080);
    }
    void switchAndRestore() {
        QFETCH(QSize, target);
        auto display = open();
        QVERIFY(display);
        QSignalSpy changed(display.get(), &DisplayMode::changed);

        QCOMPARE(changeTo(*display, target), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(xScreen(), target);
        QCOMPARE(display->screenSize(), target);
        // At once, before Qt has heard of the switch: the host follows the X server.
        QCOMPARE(display->hostArea().size(), target);
        QCOMPARE(display->hostScale(), 1.0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(display->guardianRunning());

        QCOMPARE(changeTo(*display, start), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(xScreen(), start);
        QCOMPARE(display->screenSize(), start);
        QVERIFY(!display->guardianRunning());
        QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry().size(), start);
        QCOMPARE(display->hostArea(), QRect(QPoint(0, 0), start));
    }

    void switchToTheSameSize() {
        auto display = open();
        QVERIFY(display);
        QCOMPARE(changeTo(*display, start), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(xScreen(), start);
        QVERIFY(!display->guardianRunning()); // nothing was switched, nothing to guard
    }

    void refused_data() {
        QTest::addColumn<bool>("switchedFirst");
        QTest::addColumn<QSize>("request");
        QTest::addColumn<uint32_t>("fields");
        const uint32_t both = DM_PELSWIDTH | DM_PELSHEIGHT;
        QTest::newRow("no such mode") << false << QSize(1234, 777) << both;
        QTest::newRow("no such mode, switched") << true << QSize(1234, 777) << both;
        QTest::newRow("width bit only") << false << QSize(1024, 768) << uint32_t(DM_PELSWIDTH);
        QTest::newRow("no bits, switched") << true << QSize(800, 600) << 0u;
        QTest::newRow("larger than any screen") << false << QSize(40000, 768) << both;
    }
    void refused() {
        QFETCH(bool, switchedFirst);
        QFETCH(QSize, request);
        QFETCH(uint32_t, fields);
        auto display = open();
        QVERIFY(display);
        if (switchedFirst)
            QCOMPARE(changeTo(*display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        const QSize before = xScreen();
        QSignalSpy changed(display.get(), &DisplayMode::changed);
        DEVMODEA record = pelsRecord(request);
        record.dmFields = fields;
        QCOMPARE(
            display->ChangeDisplaySettingsExA(nullptr, &record, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_FAILED);
        QCOMPARE(
            display->ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, CDS_FULLSCREEN, nullptr),
            DISP_CHANGE_FAILED);
        QCOMPARE(xScreen(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(display->guardianRunning(), switchedFirst);
    }

    void goingAwayRestores() {
        auto display = open();
        QVERIFY(display);
        QCOMPARE(changeTo(*display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(xScreen(), QSize(1024, 768));
        display.reset();
        QCOMPARE(xScreen(), start);
    }

    // The size to return to is the one in force at the switch, taken once; the
    // way back is one switch, or none when another program put it back already.
    void changedFromOutside_data() {
        QTest::addColumn<QSize>("outside");
        QTest::newRow("another size") << QSize(1920, 1080);
        QTest::newRow("put back") << start;
    }
    void changedFromOutside() {
        QFETCH(QSize, outside);
        auto display = open();
        QVERIFY(display);
        QVERIFY(!display->returnSize());
        QCOMPARE(changeTo(*display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(display->returnSize(), start);
        QVERIFY(display->guardianRunning());
        QVERIFY(setFromOutside(outside));
        QCOMPARE(xScreen(), outside);
        QCOMPARE(changeTo(*display, start), DISP_CHANGE_SUCCESSFUL);
        QCOMPARE(xScreen(), start);
        QVERIFY(!display->returnSize());
        QVERIFY(!display->guardianRunning());
    }

    // A guardian that ends at once, again and again: after a few new ones the
    // display goes back at once rather than stay unguarded.
    void aGuardianThatKeepsEnding() {
        QTemporaryDir dir;
        const QString ending = dir.filePath("ending-guardian");
        QFile f(ending);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 1\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        auto display = open();
        QVERIFY(display);
        display->setGuardianPath(ending);
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 "ozmaila: the display guardian ended; a new one took its place");
        QTest::ignoreMessage(QtWarningMsg, "ozmaila: the display guardian ended and no new one "
                                           "could watch; the display is back at 800x600");
        QCOMPARE(changeTo(*display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        QTRY_COMPARE(xScreen(), start);
        QVERIFY(!display->returnSize());
        QVERIFY(!display->guardianRunning());
    }

    void withoutGuardianStillSwitches() {
        auto display = open();
        QVERIFY(display);
        display->setGuardianPath(QStringLiteral("/nonexistent/ozmaila-guardian"));
        QTest::ignoreMessage(QtWarningMsg,
                             "ozmaila: cannot start /nonexistent/ozmaila-guardian; should the "
                             "program be killed, the display stays at its new size");
        QCOMPARE(changeTo(*display, QSize(1024, 768)), DISP_CHANGE_SUCCESSFUL);
        QVERIFY(!display->guardianRunning());
        QCOMPARE(changeTo(*display, start), DISP_CHANGE_SUCCESSFUL);
    }

    // An X error inside a trap is caught, whether the failed request has a
    // reply or not; one the trap has not been asked about yet is caught when
    // it ends, not left to Xlib's handler, which would end the program.
    void errorsAreTrapped() {
        Display *dpy = XOpenDisplay(nullptr);
        QVERIFY(dpy);
        const RROutput noSuchOutput = 0x3fffffff;
        QVERIFY(!randr::outputState(dpy, noSuchOutput));
        const RROutput primary = randr::primaryOutput(dpy);
        QVERIFY(randr::outputState(dpy, primary));
        const auto tooSmall = [dpy] {
            XRRSetScreenSize(dpy, RootWindow(dpy, DefaultScreen(dpy)), 1, 1, 1, 1);
        };
        {
            randr::ErrorTrap trap(dpy);
            QVERIFY(!trap.failed());
            tooSmall();
            QVERIFY(trap.failed());
            QVERIFY(!trap.failed()); // told once
        }
        {
            randr::ErrorTrap trap(dpy);
            tooSmall();
        }
        QCOMPARE(randr::outputName(dpy, primary), std::string("DUMMY0"));
        XCloseDisplay(dpy);
    }
};

QTEST_MAIN(RandrDisplayTest)
#include "randrdisplay_test.moc"
