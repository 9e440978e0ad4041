// Every state of n-bit runs, in both languages: a normal run tick by tick and a
// step-by-step run press by press, from before the run to the clear after it;
// a stage opened in the one-bit trainer before and after a run; the timing
// chart opened in the middle of a run and after it.

#include "sceneSteps.h"

#include "nbit/stagemap.h"

namespace {

struct Example {
    int width, a, b;
    int stageBit; // the bit whose stage is opened, or -1
    bool chart;
};
// Carries that ripple through most stages, and through all of them.
constexpr Example examples[] = {
    {4, 11, 7, 1, false}, {8, 181, 110, -1, true}, {8, 255, 1, -1, false}};

// The run's ticks (or presses): step 0, then two for each stage.
int stepsOf(const Example &e) {
    return 2 * e.width + 1;
}

QString prefixOf(const Example &e, bool basque, const char *mode) {
    return QStringLiteral("run-nbit%1-%2+%3-%4-%5-")
        .arg(e.width)
        .arg(e.a)
        .arg(e.b)
        .arg(basque ? "eu" : "es", mode);
}

Walk::Step entering(const Example &e, bool basque) {
    return [e, basque](Harness &h) {
        toNbitOnScreen(h, e.width, basque);
        enterOperands(h, e.width, e.a, e.b);
    };
}

// The stage opened from the state reached: shown, left again, and run there.
void openStage(const Walk &at, const QString &state, const Example &e) {
    const QString name = state + QStringLiteral("-stage-bit%1").arg(e.stageBit);
    const Walk stage = at.then(
        name,
        pressing("frmNbit", QStringLiteral("lblBatura%1").arg(nbit::blockOf(e.width, e.stageBit))));
    stage.then(name + "-back", pressing("frmBitbat", "imgAurr2"));
    stage
        .then(name + "-run",
              [](Harness &h) {
                  press(h, "frmBitbat", "cmdBatu");
                  ticking("frmBitbat", 13)(h);
              })
        .then(name + "-run-cleared", pressing("frmBitbat", "cmdBatu"));
}

// The chart opened at the seventh tick, filled by the ticks after it while it
// shows, and hidden by the clear.
void chartFromMidRun(Walk at, int steps) {
    at = at.then("2-tick07-chart", pressing("frmNbit", "lblBat"));
    for (int t = 8; t <= steps; ++t)
        at = at.then(numbered("2-tick", t) + "-chart", ticking("frmNbit"));
    at.then("3-cleared-chart", pressing("frmNbit", "cmdBatu"));
}

void normalRun(const Example &e, bool basque) {
    Walk w = Walk(prefixOf(e, basque, "normal")).then("0-before", entering(e, basque));
    if (e.stageBit >= 0)
        openStage(w, "0-before", e);
    w = w.then("1-started", pressing("frmNbit", "cmdBatu"));
    for (int t = 1; t <= stepsOf(e); ++t) {
        w = w.then(numbered("2-tick", t), ticking("frmNbit"));
        if (e.chart && t == 7)
            chartFromMidRun(w, stepsOf(e));
    }
    const QString last = numbered("2-tick", stepsOf(e));
    if (e.stageBit >= 0)
        openStage(w, last, e);
    if (e.chart)
        w.then(last + "-then-chart", pressing("frmNbit", "lblBat"));
    w.then("3-cleared", pressing("frmNbit", "cmdBatu"));
}

void stepByStepRun(const Example &e, bool basque) {
    Walk w = Walk(prefixOf(e, basque, "step"), entering(e, basque))
                 .then("1-stepmode", pressing("frmNbit", "cmdPausoka"));
    w.then("1-stepmode-back", pressing("frmNbit", "cmdPausoka"));
    for (int p = 1; p <= stepsOf(e); ++p)
        w = w.then(numbered("2-press", p), pressing("frmNbit", "cmdBatu"));
    w.then("3-cleared", pressing("frmNbit", "cmdBatu"));
}

const bool registered = [] {
    for (const Example &e : examples)
        for (bool basque : {true, false}) {
            normalRun(e, basque);
            stepByStepRun(e, basque);
        }
    return true;
}();

} // namespace
