// The alert sound never complains: where nothing can play it (as on a machine
// without a sound card or sound server) a beep is silent, not an error message.
// On X such a beep rings the server's bell.

#include "app/alertsound.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <X11/XKBlib.h>
#include <unistd.h>

class AlertSoundTest : public QObject {
    Q_OBJECT
private slots:
    void beepsWithoutMessages() {
        QTemporaryFile capture;
        QVERIFY(capture.open());
        fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        QVERIFY(dup2(capture.handle(), STDERR_FILENO) >= 0);
        {
            SystemAlertSound sound;
            sound.beep();
            sound.beep();      // the second goes the way the first found
            QTest::qWait(200); // an event sound plays on its own thread
        }
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QFile written(capture.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(written.readAll()), QString());
    }

    // The bell arrives although the program sends nothing after it.
    void ringsTheXServersBell() {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("the display server's bell is rung on X");
        if (!QDir("/dev/snd").entryList({"pcmC*"}, QDir::System).isEmpty())
            QSKIP("a sound card plays the desktop's event sound instead");
        QTemporaryDir runtime; // no sound server's socket in it
        qunsetenv("PULSE_SERVER");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

        Display *watcher = XOpenDisplay(nullptr);
        QVERIFY(watcher);
        int opcode = 0, xkbEvent = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        QVERIFY(XkbQueryExtension(watcher, &opcode, &xkbEvent, &error, &major, &minor));
        XkbSelectEvents(watcher, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XSync(watcher, False);

        SystemAlertSound sound;
        sound.beep();
        bool rang = false;
        for (QDeadlineTimer deadline(5000); !rang && !deadline.hasExpired();) {
            QTest::qWait(20);
            while (XPending(watcher)) {
                XkbEvent e;
                XNextEvent(watcher, &e.core);
                rang |= e.type == xkbEvent && e.any.xkb_type == XkbBellNotify;
            }
        }
        XCloseDisplay(watcher);
        QVERIFY(rang);
    }
};

QTEST_MAIN(AlertSoundTest)
#include "tst_alertsound.moc"
