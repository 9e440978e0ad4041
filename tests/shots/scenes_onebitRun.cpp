// Every state of a one-bit run with A 1, B 0 and carry-in 1, in both languages:
// the screen as it opens, the inputs set, the start, each of the 13 ticks, a
// pause in the middle and the resume, and the clear.

#include "sceneSteps.h"

namespace {

constexpr int steps = 13;
constexpr int pausedAfter = 6;

void run(bool basque) {
    const QString form = QStringLiteral("frmBitbat");
    const Walk::Step runButton = pressing(form, "cmdBatu"), nextTick = ticking(form);
    Walk w = Walk(QStringLiteral("run-onebit-%1-").arg(basque ? "eu" : "es"),
                  [basque](Harness &h) { toOneBitOnScreen(h, basque); })
                 .then("0-ready", [](Harness &) {})
                 .then("1-inputs",
                       [form](Harness &h) {
                           press(h, form, "lblA0");
                           press(h, form, "lblC0");
                       })
                 .then("2-started", runButton);
    for (int t = 1; t <= steps; ++t) {
        w = w.then(numbered("3-tick", t), nextTick);
        if (t == pausedAfter)
            w.then(numbered("3-tick", t) + "-paused", runButton)
                .then(numbered("3-tick", t) + "-resumed", runButton)
                .then(numbered("3-tick", t + 1) + "-resumed", nextTick);
    }
    w.then("4-cleared", runButton);
}

const bool registered = [] {
    run(true);
    run(false);
    return true;
}();

} // namespace
