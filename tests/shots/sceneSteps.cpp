/*
 * Wraps clicks and timer ticks so that a refused one aborts the run, and flushes queued calls
 * after each. A Walk holds its steps by value; then() registers a scene that replays every step so
 * far, the start included, and returns the longer walk.
 */
#include "sceneSteps.h"

#include "nbit/stagemap.h"

#include <QCoreApplication>

void afterHandler() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void press(Harness &h, const QString &form, const QString &control) {
    if (!h.click(form, control))
        qFatal("%s.%s cannot be clicked", qPrintable(form), qPrintable(control));
    afterHandler();
}

void tick(Harness &h, const QString &form) {
    Control &timer = h.ctl(form, "Timer1");
    // A stopped timer would never tick on its own, so ticking it here would reach a state the
    // program cannot show.
    if (timer.interval() == 0 || !timer.enabled())
        qFatal("%s.Timer1 is not running", qPrintable(form));
    timer.tick();
    afterHandler();
}

void enterOperands(Harness &h, int width, int a, int b) {
    for (int j = 0; j < width; ++j) {
        const int block = nbit::blockOf(width, j);
        // For example, a = 11 (binary 1011) at width 4 clicks the A labels for bits 0, 1 and 3.
        if ((a >> j) & 1)
            press(h, "frmNbit", QStringLiteral("lblA%1").arg(block));
        if ((b >> j) & 1)
            press(h, "frmNbit", QStringLiteral("lblB%1").arg(block));
    }
}

void toOneBitOnScreen(Harness &h, bool basque) {
    const QRect host = h.display.hostArea();
    h.toOneBit(basque);
    h.display.setHostArea(host);
}

void toNbitOnScreen(Harness &h, int width, bool basque) {
    const QRect host = h.display.hostArea();
    h.toNbit(width, basque);
    h.display.setHostArea(host);
}

Walk::Walk(const QString &prefix, const Step &start) : prefix(prefix) {
    if (start)
        steps.append(start);
}

Walk Walk::then(const QString &state, const Step &step) const {
    Walk next = *this;
    next.steps.append(step);
    // The lambda captures its own copy of the list, so steps later appended to the returned walk
    // do not reach this scene.
    const auto replay = [steps = next.steps](Harness &h) {
        for (const Step &s : steps)
            s(h);
    };
    scenes().append({prefix + state, replay, QSize(), true});
    return next;
}

Walk::Step pressing(const QString &form, const QString &control) {
    return [form, control](Harness &h) { press(h, form, control); };
}

Walk::Step ticking(const QString &form, int ticks) {
    return [form, ticks](Harness &h) {
        for (int i = 0; i < ticks; ++i)
            tick(h, form);
    };
}

QString numbered(const char *what, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(what)).arg(n, 2, 10, QLatin1Char('0'));
}
