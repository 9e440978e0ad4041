// One copy per display: the lock and the socket in the runtime folder, what a
// killed copy leaves behind, and a second start asking the first to come forward.

#include "app/onecopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

class tst_onecopy : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void displaysDoNotMeet() {
        OneCopy first(dir.path(), "xcb_1"), other(dir.path(), "xcb_2");
        QVERIFY(first.claim());
        QVERIFY(other.claim());
    }

    void aCopyThatEndedLeavesTheWayFree() {
        {
            OneCopy gone(dir.path(), "xcb_3");
            QVERIFY(gone.claim());
        }
        OneCopy next(dir.path(), "xcb_3");
        QVERIFY(next.claim());
    }

    void whatAKilledCopyLeavesDoesNotBlock() {
        // Its lock file and its socket stay; the kernel's lock went with it.
        for (const char *left : {"ozmaila-xcb_4.lock", "ozmaila-xcb_4.socket"}) {
            QFile f(dir.filePath(left));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        OneCopy next(dir.path(), "xcb_4");
        QVERIFY(next.claim());
    }

    void aSecondStartAsksTheFirst() {
        // The first copy answers from an event loop of its own, as it would in
        // its own process.
        QThread thread;
        QObject inThread;
        inThread.moveToThread(&thread);
        thread.start();
        OneCopy *first = nullptr;
        bool claimed = false;
        std::atomic<int> asked = 0;
        QMetaObject::invokeMethod(
            &inThread,
            [&] {
                first = new OneCopy(dir.path(), "xcb_5");
                claimed = first->claim();
                connect(first, &OneCopy::anotherStart, first, [&] { ++asked; });
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(claimed);

        OneCopy second(dir.path(), "xcb_5");
        QVERIFY(!second.claim());
        QCOMPARE(asked.load(), 1);

        QMetaObject::invokeMethod(
            &inThread, [&] { delete first; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

QTEST_MAIN(tst_onecopy)
#include "tst_onecopy.moc"
