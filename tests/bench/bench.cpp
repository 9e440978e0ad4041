// How fast the program paints and how much memory it holds, as one table:
//   ozmaila-bench [--repeat N] [--also LABEL=PROGRAM]... [--only offscreen,launch,run,change]
// First the program inside this process on the offscreen platform, in CPU
// time of this process (not wall time); then the built program itself on
// real X servers, measured from outside (outside.h), with a column for each
// other build of it given by --also, measured in turn with this one.  --only
// picks some of the four parts.

#include "nbit/stagemap.h"
#include "outside.h"
#include "support/harness.h"
#include "table.h"
#include "winlayer/fonts.h"
#include "winlayer/freedMemory.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Counts the paint events of every widget, so that a step can wait for the
// repaint it asked for: the platform delivers it a frame later.
class PaintCount : public QObject {
public:
    PaintCount() { qApp->installEventFilter(this); }
    int paints = 0;
    // Events until those they post are done too: the pointer move, what it
    // changes and the repaint that follows; and the windows closed meanwhile
    // deleted, as the program's event loop would.
    static void settle() {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
PaintCount *painting = nullptr;

// A program on the test display, driven by the steps a person takes.
struct Rig {
    Rig() : program(display, sound, ending) {}
    FakeDisplay display;
    CountingSound sound;
    RecordingEnding ending;
    Program program;

    Form &form(const char *name) const { return *program.form(name); }
    void click(const char *f, const QString &control) const { form(f).click(control); }
    void settle() const { painting->settle(); }

    void toNbit(int width, int a, int b) {
        program.start();
        if (form("frmOharra").isVisible())
            click("frmOharra", "cmdOnartu1");
        form("frmPortada").pointerMoved("imgIkur");
        click("frmPortada", "imgSIkur");
        click("frmAukera", "cmdNBit1");
        click("frmZenbat", QStringLiteral("Option%1").arg(width - 1));
        click("frmZenbat", "cmdOnartu");
        enter(width, a, b);
        settle();
    }
    void enter(int width, int a, int b) {
        for (int j = 0; j < width; ++j) {
            const int block = nbit::blockOf(width, j);
            if ((a >> j) & 1)
                click("frmNbit", QStringLiteral("lblA%1").arg(block));
            if ((b >> j) & 1)
                click("frmNbit", QStringLiteral("lblB%1").arg(block));
        }
    }
    // "+" and every tick until the timer stops, each followed by its repaint.
    void run(const char *f) {
        click(f, "cmdBatu");
        settle();
        Control &timer = form(f).ctl("Timer1");
        while (timer.interval() > 0) {
            timer.tick();
            settle();
        }
    }
};

// Whole 8-bit runs, cleared and entered again between them.
Row eightBitRun(int repeat) {
    Rig rig;
    rig.toNbit(8, 181, 110);
    QList<double> own;
    for (int i = 0; i < repeat; ++i) {
        const double t0 = cpuMs();
        rig.run("frmNbit");
        own << cpuMs() - t0;
        rig.click("frmNbit", "cmdBatu"); // clears
        rig.enter(8, 181, 110);
        rig.settle();
    }
    return {"8-bit run, 17 ticks and repaints, offscreen", {own}, "ms CPU"};
}

// The n-bit screen after a run, rendered whole into an image.
Row fullRepaint(QSize host, int repeat) {
    Harness h;
    h.display.setHostArea(QRect(QPoint(), host));
    h.toNbit(8, true);
    Form &screen = h.form("frmNbit");
    QWidget *w = screen.window();
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    QList<double> times;
    for (int i = 0; i < repeat; ++i) {
        const double t0 = cpuMs();
        QPainter p(&image);
        w->render(&p);
        p.end();
        times << cpuMs() - t0;
    }
    return {QStringLiteral("full repaint of the n-bit screen at %1x%2")
                .arg(host.width())
                .arg(host.height()),
            {times},
            "ms CPU"};
}

// Pointer moves over the cover, each with the repaint it causes.
QList<Row> coverMoves(QSize host, int repeat) {
    Harness h;
    h.display.setHostArea(QRect(QPoint(), host));
    h.toCover();
    Form &cover = h.form("frmPortada");
    QWidget *w = cover.window();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("the cover was never shown");
    painting->settle();
    const QPoint bare = cover.toPixels().map(QPointF(2000, 2000)).toPoint();
    const QPoint flag = cover.toPixels().map(QPointF(7600, 4400)).toPoint();
    QList<double> overBackground, ontoFlag;
    const int paintsBefore = painting->paints;
    for (int i = 0; i < repeat; ++i) {
        double t0 = cpuMs();
        QTest::mouseMove(w, bare + QPoint(i % 2, 0));
        painting->settle();
        overBackground << cpuMs() - t0;
        t0 = cpuMs();
        QTest::mouseMove(w, flag);
        painting->settle();
        ontoFlag << cpuMs() - t0;
        QTest::mouseMove(w, bare); // and off it again, not measured
        painting->settle();
    }
    const double paintsPerMove = double(painting->paints - paintsBefore) / (3 * repeat);
    const QString at = QStringLiteral(" at %1x%2").arg(host.width()).arg(host.height());
    return {{"cover pointer move over the background" + at, {overBackground}, "ms CPU"},
            {"cover pointer move onto a flag" + at, {ontoFlag}, "ms CPU"},
            {"  repaints per move, all moves" + at, {{paintsPerMove}}, ""}};
}

// Every screen once, painted, in one program; prints the peak resident memory.
int visitEveryScreen(QSize host) {
    Harness h(host);
    const auto paint = [] {
        QCoreApplication::processEvents();
        PaintCount::settle();
    };
    h.program.start();
    paint();
    if (h.form("frmOharra").isVisible())
        h.click("frmOharra", "cmdOnartu1");
    h.display.setHostArea(QRect(QPoint(), host)); // the windows scale to the real screen
    paint();
    h.form("frmPortada").pointerMoved("imgIkur");
    paint();
    h.click("frmPortada", "imgSIkur");
    paint();
    h.click("frmAukera", "cmdBitbat1");
    h.click("frmBitbat", "lblA0");
    h.click("frmBitbat", "cmdBatu");
    while (h.ctl("frmBitbat", "Timer1").interval() > 0) {
        h.ctl("frmBitbat", "Timer1").tick();
        paint();
    }
    h.click("frmBitbat", "imgAurr");
    h.click("frmAukera", "cmdNBit1");
    paint();
    h.click("frmZenbat", "Option7");
    h.click("frmZenbat", "cmdOnartu");
    h.click("frmNbit", "lblA1");
    h.click("frmNbit", "cmdBatu");
    while (h.ctl("frmNbit", "Timer1").interval() > 0) {
        h.ctl("frmNbit", "Timer1").tick();
        paint();
    }
    h.click("frmNbit", "lblBat"); // the timing chart
    paint();
    h.click("frmNbit", "lblBatura1"); // one stage in the one-bit trainer
    paint();
    h.click("frmBitbat", "imgAurr2");
    h.click("frmNbit", "imgBukatu"); // the restore notice where there was a switch
    paint();
    // The high-water mark of this process image; getrusage's would count the
    // parent's memory before the exec too.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("%s\n", line.mid(6).trimmed().split(' ').value(0).constData());
    return 0;
}

Row peakMemory(QSize host, int repeat) {
    QList<double> peaks;
    const QString size = QStringLiteral("%1x%2").arg(host.width()).arg(host.height());
    for (int i = 0; i < std::max(1, repeat / 5); ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--visit", size});
        child.waitForFinished(-1);
        peaks << child.readAllStandardOutput().trimmed().toDouble() / 1024;
    }
    return {"peak resident memory, every screen at " + size, {peaks}, "MB"};
}

} // namespace

int main(int argc, char **argv) {
    // The offscreen platform's remarks on every dialog would bury the table.
    Harness::quietPlatformNotes();
    returnFreedBlocksToSystem(); // as the program does
    QApplication app(argc, argv);
    installFonts();
    PaintCount paints;
    painting = &paints;
    const QStringList args = app.arguments();
    const auto option = [&args](const char *name) {
        const auto i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const auto sizeOf = [](const QString &text) {
        const QStringList wh = text.split('x');
        return QSize(wh.value(0).toInt(), wh.value(1).toInt());
    };
    if (const QString visit = option("--visit"); !visit.isEmpty())
        return visitEveryScreen(sizeOf(visit));
    const int repeat = std::max(1, option("--repeat").isEmpty() ? 15 : option("--repeat").toInt());

    QList<Row> rows;
    const QStringList parts = option("--only").isEmpty()
                                  ? QStringList{"offscreen", "launch", "run", "change"}
                                  : option("--only").split(',');
    if (parts.contains("offscreen")) {
        rows << eightBitRun(repeat);
        for (const QSize host : {QSize(1024, 768), QSize(3840, 2160)})
            rows << fullRepaint(host, repeat);
        for (const QSize host : {QSize(1024, 768), QSize(3840, 2160)})
            rows << coverMoves(host, repeat);
        for (const QSize host : {QSize(1024, 768), QSize(3840, 2160)})
            rows << peakMemory(host, repeat);
    }
    QList<Measured> programs{{"this build", OZMAILA_PROGRAM}};
    for (qsizetype i = args.indexOf("--also"); i >= 0 && i + 1 < args.size();
         i = args.indexOf("--also", i + 2)) {
        const QString labelled = args.at(i + 1);
        programs.append({labelled.section('=', 0, 0), labelled.section('=', 1)});
    }
    rows << measureOutside(programs, {OZMAILA_HELLO, OZMAILA_TICKS}, repeat, parts);
    QStringList heads;
    for (const Measured &m : programs)
        heads << m.label;
    printTable(heads, rows);
    return 0;
}
