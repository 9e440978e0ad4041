// One copy per display: the lock and the socket in the runtime folder, what a
// killed copy leaves behind, and a second start asking the first to come forward.

#include "app/onecopy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
        FirstCopy first(dir.path(), "xcb_5");
        QVERIFY(first.claimed);
        OneCopy second(dir.path(), "xcb_5");
        QVERIFY(!second.claim());
        QCOMPARE(first.asked.load(), 1);
    }

    // Anything but the one request is not obeyed, and a caller that says
    // nothing holds up no one.
    void onlyTheRequestIsObeyed() {
        FirstCopy first(dir.path(), "xcb_6");
        QVERIFY(first.claimed);
        const QByteArray socket = QFile::encodeName(dir.filePath("ozmaila-xcb_6.socket"));
        const int silent = connectTo(socket);
        QVERIFY(silent >= 0);
        const int stranger = connectTo(socket);
        QVERIFY(stranger >= 0);
        QCOMPARE(send(stranger, "come here\n", 10, MSG_NOSIGNAL), 10);
        char answer[8];
        QCOMPARE(recv(stranger, answer, sizeof answer, 0), 0); // hung up, unanswered
        OneCopy second(dir.path(), "xcb_6");
        QVERIFY(!second.claim());
        QCOMPARE(first.asked.load(), 1);
        close(stranger);
        close(silent);
    }

private:
    // The first copy, answering from an event loop of its own as it would in
    // its own process.
    struct FirstCopy {
        QThread thread;
        QObject inThread;
        OneCopy *copy = nullptr;
        std::atomic<int> asked = 0;
        bool claimed = false;

        FirstCopy(const QString &folder, const QString &session) {
            inThread.moveToThread(&thread);
            thread.start();
            QMetaObject::invokeMethod(
                &inThread,
                [&] {
                    copy = new OneCopy(folder, session);
                    claimed = copy->claim();
                    QObject::connect(copy, &OneCopy::anotherStart, copy, [this] { ++asked; });
                },
                Qt::BlockingQueuedConnection);
        }
        ~FirstCopy() {
            QMetaObject::invokeMethod(
                &inThread, [this] { delete copy; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    };

    static int connectTo(const QByteArray &path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval patience{5, 0}; // an answer that never comes fails, not hangs
        if (fd >= 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
};

QTEST_MAIN(tst_onecopy)
#include "tst_onecopy.moc"
