/*
 * Clocks, /proc readings and the X side of the benchmark. A helper script starts and stops an Xorg
 * dummy server, fork and exec put a program on that server's display, and one Xlib connection
 * watches the root window's damage and fakes the pointer. XServer comes first, since Launched and
 * ScreenWatch both take its display name. Events are read only inside lastChangeAfterQuiet, and
 * its waits are how callers learn that a program has finished painting.
 */
#include "xwatch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // The monotonic clock is not moved when the wall clock is set, so the differences taken
    // between two readings stay true.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The first field of a thread's schedstat is its time on a CPU in nanoseconds,
// without the clock-tick rounding of /proc/PID/stat.
double threadsCpuMs(pid_t pid) {
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    // Each thread is a directory under task. A thread that ends between the listing and the open
    // is skipped, and an empty file adds 0.
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task + "/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

double peakResidentMb(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // A process that is already gone reads as 0.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

namespace {
const QString script = QStringLiteral(OZMAILA_SOURCE_DIR "/tests/e2e/xserver.sh");
} // namespace

XServer::XServer(QSize size, const QString &config, const QStringList &options) {
    QProcess start;
    // The configuration reaches the script only through its environment; an empty one leaves the
    // inherited environment as it is.
    if (!config.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OZMAILA_XORG_CONFIG"), config);
        start.setProcessEnvironment(env);
    }
    // The script's stderr goes straight to ours, while its stdout is kept because it carries the
    // display name.
    start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start.start(QStringLiteral("bash"),
                QStringList{script, QStringLiteral("start"),
                            QStringLiteral("%1x%2").arg(size.width()).arg(size.height())} +
                    options);
    start.waitForFinished(60000);
    // The display name comes back like ":5", and its pid file lies in "ozmaila-xorg-5" under
    // TMPDIR, the first character dropped.
    display = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    QFile pidFile(QStringLiteral("%1/ozmaila-xorg-%2/pid")
                      .arg(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")), display.mid(1)));
    // If the script fails or leaves no pid file, pid stays 0 and ok() is false.
    if (start.exitCode() == 0 && pidFile.open(QIODevice::ReadOnly))
        pid = pid_t(pidFile.readAll().trimmed().toLong());
}

XServer::~XServer() {
    // Only a server that started gets stopped.
    if (ok())
        QProcess::execute(QStringLiteral("bash"), {script, QStringLiteral("stop"), display});
}

Launched::Launched(const QString &program, const QString &display) {
    // Both strings are converted before the fork, so the child does no more than setenv, open,
    // dup2 and exec.
    const QByteArray path = program.toLocal8Bit(), screen = display.toLocal8Bit();
    pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", screen.constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(path.constData(), path.constData(), static_cast<char *>(nullptr));
        // If exec fails, the child exits with 127 instead of running on as a copy of the
        // benchmark.
        _exit(127);
    }
}

Launched::~Launched() {
    // A failed fork leaves -1, so there is nothing to end.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // A wait that does not block is tried 100 times, 50 ms apart; after that SIGKILL is sent and a
    // blocking wait reaps the process.
    for (int i = 0; i < 100; ++i) { // up to 5 s
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

ScreenWatch::ScreenWatch(const QString &display) {
    dpy = XOpenDisplay(display.toLocal8Bit().constData());
    int damageError = 0, major = 0, minor = 0, event = 0, error = 0;
    // Any missing piece leaves damageEvent at -1, which ok() reads as failure. The destructor
    // still closes a display that did open.
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        !XTestQueryExtension(dpy, &event, &error, &major, &minor)) {
        damageEvent = -1;
        return;
    }
    // Reported when the screen changes after the last report was taken, so
    // that watching costs the server little.
    damage = XDamageCreate(dpy, DefaultRootWindow(dpy), XDamageReportNonEmpty);
    // Syncing makes the damage object exist on the server before the first wait starts.
    XSync(dpy, False);
}

ScreenWatch::~ScreenWatch() {
    if (dpy)
        XCloseDisplay(dpy);
}

double ScreenWatch::lastChangeAfterQuiet(int quietMs, int deadlineMs) {
    const double start = nowMs();
    double last = -1;
    for (;;) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == damageEvent + XDamageNotify) {
                last = nowMs();
                // Subtracting with None empties the damage, so the next change is reported again.
                XDamageSubtract(dpy, damage, None, None);
            }
        }
        const double now = nowMs();
        // Until the first change, quiet is counted from the start. With quietMs 1000 and a change
        // at 300 ms, the call returns at about 1300 ms. The deadline ends the wait either way.
        const double quietFor = now - (last < 0 ? start : last);
        if (quietFor >= quietMs || now - start >= deadlineMs)
            return last;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        // Sleeps until the connection has data or the rest of the quiet runs out, for at least 1
        // ms.
        poll(&p, 1, int(std::max(1.0, quietMs - quietFor)));
    }
}

void ScreenWatch::moveTo(QPoint at) {
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), at.x(), at.y(), CurrentTime);
    // Flushing sends the request without waiting for a reply.
    XFlush(dpy);
}

void ScreenWatch::press() {
    // A press and a release of button 1 together make one click.
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}
