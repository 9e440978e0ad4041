#include "outside.h"

#include "nbit/stagemap.h"
#include "support/harness.h"
#include "xwatch.h"

#include <QWidget>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr QSize designScreen(1024, 768), largeScreen(3840, 2160);
const QString largeConfig = QStringLiteral(OZMAILA_SOURCE_DIR "/tests/bench/xorg-4k.conf");

// Where a person clicks on the program's windows: worked out from the
// program's own layout, driven along the same steps on a fake display of the
// same size.
class Places {
public:
    // The program switches no display on the benchmark's servers: one has
    // the design's size, the other no RandR.
    explicit Places(QSize screen) : h(screen) {
        h.display.setSwitchable(false);
        h.program.start();
    }
    QPoint of(const QString &form, const QString &control) const {
        Form &f = h.form(form);
        Control &c = f.ctl(control);
        const QWidget *surface = f.window();
        const QWidget *w = c.widget();
        const QPointF local = w ? QRectF(w->mapTo(surface, QPoint()), QSizeF(w->size())).center()
                                : f.toPixels().mapRect(c.rect()).center();
        return surface->geometry().topLeft() + local.toPoint();
    }
    Harness h;
};

// One program on a server, and a person using it.
class Session {
public:
    Session(const QString &program, const XServer &server, ScreenWatch &screen, QSize size)
        : places(size), watch(screen), run(program, server.display) {
        started = watch.lastChangeAfterQuiet(1000, 20000) > 0;
    }
    pid_t pid() const { return run.pid; }
    bool ok() const { return started; }

    // The pointer onto the control, then a click; returns when the click went.
    double click(const QString &form, const QString &control) {
        point(form, control);
        const double at = nowMs();
        watch.press();
        places.h.click(form, control);
        return at;
    }
    void point(const QString &form, const QString &control) {
        watch.moveTo(places.of(form, control));
        settle(250);
    }
    void settle(int quietMs = 400) { watch.lastChangeAfterQuiet(quietMs, 20000); }

    // From the start to the chooser at 8 bits.
    void toChooser() {
        point("frmPortada", "imgIkur");
        places.h.form("frmPortada").pointerMoved("imgIkur");
        click("frmPortada", "imgSIkur");
        settle();
        click("frmAukera", "cmdNBit1");
        settle();
        click("frmZenbat", "Option7");
        settle();
    }
    void enter(int a, int b) {
        for (int j = 0; j < 8; ++j)
            for (const auto &[bits, row] : {std::pair(a, "lblA"), std::pair(b, "lblB")})
                if ((bits >> j) & 1) {
                    click("frmNbit", QStringLiteral("%1%2").arg(row).arg(nbit::blockOf(8, j)));
                    settle(250);
                }
    }

private:
    Places places;
    ScreenWatch &watch;
    Launched run;
    bool started = false;
};

void pause(double ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(qint64(ms * 1000)));
}

// The columns of a row: one list of repeats for each program.
using Columns = QList<QList<double>>;

struct Launches {
    Columns program, programCpu;
    QList<double> hello, helloCpu;
};

// Launch to the last pixel painted, the programs and the hello-world taking
// turns, each first in turn.
Launches launches(const QList<Measured> &programs, const QString &hello, const XServer &server,
                  ScreenWatch &watch, int repeat) {
    Launches out{Columns(programs.size()), Columns(programs.size()), {}, {}};
    QStringList order{hello};
    for (const Measured &m : programs)
        order << m.path;
    for (int i = 0; i < repeat; ++i)
        for (int k = 0; k < order.size(); ++k) {
            const int which = (i + k) % int(order.size());
            watch.lastChangeAfterQuiet(300, 5000); // the last one's windows gone
            const double start = nowMs();
            const Launched run(order.at(which), server.display);
            const double last = watch.lastChangeAfterQuiet(1000, 20000);
            if (last < 0)
                continue;
            (which == 0 ? out.hello : out.program[which - 1]) << last - start;
            (which == 0 ? out.helloCpu : out.programCpu[which - 1]) << threadsCpuMs(run.pid);
        }
    return out;
}

struct Run {
    Columns program, server, serverIdle, peak;
    QList<double> ticks, ticksServer; // the reference's steps
};

// Each program in turn, repeat times over, started on the server at that size
// and taken to the chooser.
template <typename Measure>
void inTurns(const QList<Measured> &programs, const XServer &server, ScreenWatch &watch, QSize size,
             int repeat, Measure measure) {
    for (int i = 0; i < repeat; ++i)
        for (qsizetype p = 0; p < programs.size(); ++p) {
            Session s(programs.at(p).path, server, watch, size);
            if (!s.ok())
                continue;
            s.toChooser();
            measure(s, p);
        }
}

// A few digits changed by Qt at a run's 17 steps from a click, measured as a run is.
void labelSteps(const QString &ticks, const XServer &server, ScreenWatch &watch, Run &out) {
    const Launched label(ticks, server.display);
    if (watch.lastChangeAfterQuiet(1000, 20000) < 0)
        return;
    watch.moveTo(QPoint(designScreen.width() / 2, designScreen.height() / 2));
    watch.lastChangeAfterQuiet(250, 20000);
    const double own = threadsCpuMs(label.pid), x = threadsCpuMs(server.pid);
    watch.press();
    watch.lastChangeAfterQuiet(1500, 30000);
    out.ticks << threadsCpuMs(label.pid) - own;
    out.ticksServer << threadsCpuMs(server.pid) - x;
}

// The 8-bit run from the click on "+" until its last pixel (and a quiet
// while after it), then the same time with nothing to do; after each round
// of the programs, the reference's steps.
Run eightBitRuns(const QList<Measured> &programs, const QString &ticks, const XServer &server,
                 ScreenWatch &watch, int repeat) {
    const qsizetype n = programs.size();
    Run out{Columns(n), Columns(n), Columns(n), Columns(n), {}, {}};
    for (int i = 0; i < repeat; ++i) {
        inTurns(programs, server, watch, designScreen, 1, [&](Session &s, qsizetype p) {
            s.click("frmZenbat", "cmdOnartu");
            s.settle();
            s.enter(181, 110);
            s.point("frmNbit", "cmdBatu");
            const double own = threadsCpuMs(s.pid()), x = threadsCpuMs(server.pid);
            const double start = s.click("frmNbit", "cmdBatu");
            watch.lastChangeAfterQuiet(1500, 30000);
            const double end = nowMs();
            out.program[p] << threadsCpuMs(s.pid()) - own;
            const double x1 = threadsCpuMs(server.pid);
            out.server[p] << x1 - x;
            pause(end - start);
            out.serverIdle[p] << threadsCpuMs(server.pid) - x1;
            out.peak[p] << peakResidentMb(s.pid());
        });
        labelSteps(ticks, server, watch, out);
    }
    return out;
}

struct Change {
    Columns time, peak;
};

// The chooser's accept button to the last pixel of the n-bit screen.
Change screenChanges(const QList<Measured> &programs, const XServer &server, ScreenWatch &watch,
                     QSize size, int repeat) {
    const qsizetype n = programs.size();
    Change out{Columns(n), Columns(n)};
    inTurns(programs, server, watch, size, repeat, [&](Session &s, qsizetype p) {
        const double start = s.click("frmZenbat", "cmdOnartu");
        const double last = watch.lastChangeAfterQuiet(1000, 20000);
        if (last > 0)
            out.time[p] << last - start;
        out.peak[p] << peakResidentMb(s.pid());
    });
    return out;
}

QList<double> ratios(const QList<double> &program, const QList<double> &reference) {
    return {median(program) / std::max(0.001, median(reference))};
}

} // namespace

QList<Row> measureOutside(const QList<Measured> &programs, const References &references, int repeat,
                          const QStringList &parts) {
    QList<Row> rows;
    const int runs = std::max(1, repeat / 3);
    if (parts.contains("launch") || parts.contains("run") || parts.contains("change")) {
        const XServer server(designScreen);
        ScreenWatch watch(server.display);
        if (!server.ok() || !watch.ok()) {
            std::fprintf(stderr, "no Xorg dummy server with Damage and XTEST: "
                                 "the figures on a real X server are left out\n");
            return rows;
        }
        if (parts.contains("launch")) {
            const Launches l = launches(programs, references.hello, server, watch, repeat);
            Columns ratio;
            for (const QList<double> &p : l.program)
                ratio << ratios(p, l.hello);
            rows << Row{"launch to the last pixel painted, Xorg at 1024x768", l.program, "ms"}
                 << Row{"  a Qt hello-world (full-screen label), the same run", {l.hello}, "ms"}
                 << Row{"  the launch over the hello-world's", ratio, "x"}
                 << Row{"  the program's CPU to then, every thread (/proc)", l.programCpu, "ms CPU"}
                 << Row{"  the hello-world's, the same way", {l.helloCpu}, "ms CPU"};
        }
        if (parts.contains("run")) {
            const Run r = eightBitRuns(programs, references.ticks, server, watch, runs);
            rows << Row{"8-bit run on Xorg, every thread of the program (/proc)", r.program,
                        "ms CPU"}
                 << Row{"  a few digits changed at 17 steps by Qt, the same way",
                        {r.ticks},
                        "ms CPU"}
                 << Row{"  the X server's CPU for it (/proc)", r.server, "ms CPU"}
                 << Row{"  the X server's CPU over the same time, idle", r.serverIdle, "ms CPU"}
                 << Row{"  the X server's for those steps", {r.ticksServer}, "ms CPU"}
                 << Row{"  peak resident memory after it", r.peak, "MB"};
        }
        if (parts.contains("change")) {
            const Change c = screenChanges(programs, server, watch, designScreen, runs);
            rows << Row{"chooser accepted to the n-bit screen painted, 1024x768", c.time, "ms"};
        }
    }
    if (!parts.contains("change"))
        return rows;
    const XServer server(largeScreen, largeConfig,
                         {QStringLiteral("-extension"), QStringLiteral("RANDR")});
    ScreenWatch watch(server.display);
    if (!server.ok() || !watch.ok())
        return rows;
    const Change c = screenChanges(programs, server, watch, largeScreen, runs);
    rows << Row{"chooser accepted to the n-bit screen painted, 3840x2160", c.time, "ms"}
         << Row{"  peak resident memory after it", c.peak, "MB"};
    return rows;
}
