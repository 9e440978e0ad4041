// One copy per display: the lock and the socket in the runtime folder, what a
// killed copy leaves behind, a second start asking the first to come forward,
// and what other users and idle callers can do to that.

#include "app/onecopy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int openFiles() {
    return int(QDir("/proc/self/fd")
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// What a folder holds.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

} // namespace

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
        QCOMPARE(recv(silent, answer, sizeof answer, 0), 0); // dropped after a second
        close(silent);
    }

    // Thousands of callers that never say anything take a few of the first
    // copy's files at most, and a later start is answered all the same.
    void idleCallersHoldUpNoOne() {
        constexpr int idle = 2000;
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 3 * idle));
        setrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < rlim_t(idle + 200))
            QSKIP("the open-file limit is too low for this many callers");
        FirstCopy first(dir.path(), "xcb_7");
        QVERIFY(first.claimed);
        const QByteArray socket = QFile::encodeName(dir.filePath("ozmaila-xcb_7.socket"));
        const int before = openFiles();
        std::vector<int> callers;
        for (int i = 0; i < idle; ++i) {
            callers.push_back(connectTo(socket));
            QVERIFY(callers.back() >= 0);
        }
        OneCopy second(dir.path(), "xcb_7");
        QVERIFY(!second.claim());
        QCOMPARE(first.asked.load(), 1);
        QCOMPARE_LE(openFiles(), before + idle + 16);
        for (const int caller : callers)
            close(caller);
    }

    // A runtime folder another user could have made or written in is not
    // used, and the lock and socket go nowhere else: the program runs without
    // the check.
    void anUnsafeRuntimeFolderIsNotUsed_data() {
        QTest::addColumn<QString>("unsafe");
        QTest::newRow("group-writable") << "0770";
        QTest::newRow("world-writable") << "0777";
        QTest::newRow("another user's") << "owner";
        QTest::newRow("a link to a folder of the user's") << "link";
    }
    void anUnsafeRuntimeFolderIsNotUsed() {
        QFETCH(QString, unsafe);
        if (unsafe == "owner" && geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir here, own;
        const QString folder = here.filePath("runtime");
        const QByteArray path = QFile::encodeName(folder);
        if (unsafe == "link") {
            QVERIFY(QFile::link(own.path(), folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(chmod(path.constData(), 0700), 0);
            if (unsafe == "owner")
                QCOMPARE(chown(path.constData(), 65534, 65534), 0);
            else
                QCOMPARE(chmod(path.constData(), mode_t(unsafe.toUInt(nullptr, 8))), 0);
        }
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        const QRegularExpression warning("^ozmaila: not checking for another copy: the runtime "
                                         "folder .*/runtime is unsafe \\(.+\\)$");
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
        OneCopy first(folder, "xcb_8"), second(folder, "xcb_8");
        const bool bothRun = first.claim() && second.claim();
        QDir::setCurrent(current);
        QVERIFY(bothRun);
        QCOMPARE(entries(here.path()), QStringList{"runtime"});
        QCOMPARE(entries(folder), QStringList());
        QCOMPARE(entries(own.path()), QStringList());
    }

    // Without XDG_RUNTIME_DIR, the folder Qt would take in the temporary
    // folder, made the user's own by the first start.
    void theRuntimeFolderWithoutTheVariable() {
        QTemporaryDir temporary;
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temporary.path().toLocal8Bit());
        const QString folder = OneCopy::runtimeFolder();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", tmp);
        QVERIFY(folder.startsWith(temporary.path() + "/runtime-"));
        OneCopy first(folder, "xcb_9");
        QVERIFY(first.claim());
        QCOMPARE(entries(folder), (QStringList{"ozmaila-xcb_9.lock", "ozmaila-xcb_9.socket"}));
        struct stat info {};
        QCOMPARE(lstat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));
    }

    // One X display, however its name is written, is one session.
    void displayNames_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("session");
        QTest::newRow(":80") << "xcb"
                             << ":80"
                             << "xcb_80";
        QTest::newRow("unix:80") << "xcb"
                                 << "unix:80"
                                 << "xcb_80";
        QTest::newRow(":80.1") << "xcb"
                               << ":80.1"
                               << "xcb_80";
        QTest::newRow("unix:80.0") << "xcb"
                                   << "unix:80.0"
                                   << "xcb_80";
        QTest::newRow("another host") << "xcb"
                                      << "lab7:80"
                                      << "xcblab7_80";
        QTest::newRow("Wayland") << "wayland"
                                 << "/run/user/1/wayland-1"
                                 << "waylandwayland-1";
        QTest::newRow("Wayland by default") << "wayland"
                                            << ""
                                            << "waylandwayland-0";
        QTest::newRow("no display") << "offscreen"
                                    << ":80"
                                    << "offscreen";
    }
    void displayNames() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, session);
        QCOMPARE(OneCopy::sessionOf(platform, display), session);
    }

    void unixAndLocalAreOneDisplay() {
        FirstCopy first(dir.path(), OneCopy::sessionOf("xcb", "unix:10"));
        QVERIFY(first.claimed);
        OneCopy second(dir.path(), OneCopy::sessionOf("xcb", ":10.0"));
        QVERIFY(!second.claim());
        QCOMPARE(first.asked.load(), 1);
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
        if (fd >= 0 &&
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
};

QTEST_MAIN(tst_onecopy)
#include "tst_onecopy.moc"
