#pragma once
// A real X server seen from outside the program: when the screen's pixels last
// changed (X Damage on the root window), a person's pointer and clicks
// (XTEST), and the processes measured (CPU time of every thread from /proc).

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <sys/types.h>

// Milliseconds on the monotonic clock.
double nowMs();
// CPU time of every thread of a process so far, in milliseconds.
double threadsCpuMs(pid_t pid);
// The process's peak resident memory, in MB.
double peakResidentMb(pid_t pid);

// An Xorg dummy server of the end-to-end tests at a size; a configuration
// file of the benchmark's own when the size needs one, and Xorg options.
class XServer {
public:
    explicit XServer(QSize size, const QString &config = {}, const QStringList &options = {});
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    bool ok() const { return pid > 0; }
    QString display;
    pid_t pid = 0;
};

// A program started on a display and ended (SIGTERM, then SIGKILL) when this goes.
class Launched {
public:
    Launched(const QString &program, const QString &display);
    ~Launched();
    Launched(const Launched &) = delete;
    Launched &operator=(const Launched &) = delete;
    pid_t pid = 0;
};

class ScreenWatch {
public:
    explicit ScreenWatch(const QString &display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;
    bool ok() const { return damageEvent >= 0; }
    // Waits until no pixel has changed for quietMs (giving up after deadlineMs)
    // and returns when the last change came, or a negative number when none did.
    double lastChangeAfterQuiet(int quietMs, int deadlineMs);
    void moveTo(QPoint at);
    // A click of the first button where the pointer is.
    void press();

private:
    struct _XDisplay *dpy = nullptr;
    unsigned long damage = 0;
    int damageEvent = -1;
};
