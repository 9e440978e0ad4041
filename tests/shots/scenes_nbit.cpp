// The n-bit trainer at several widths, before and after a run, its timing chart
// and one stage opened in the one-bit trainer, in both languages.

#include "sceneSteps.h"

namespace {

// Starts the run and ticks the timer directly until its interval drops to 0, leaving the finished
// state on screen.
void run(Harness &h) {
    h.click("frmNbit", "cmdBatu");
    while (h.ctl("frmNbit", "Timer1").interval() > 0)
        h.ctl("frmNbit", "Timer1").tick();
}

void scene(const QString &name, const std::function<void(Harness &)> &reach) {
    scenes().append({name, reach, QSize()});
}

struct Example {
    int width, a, b;
};
// Each sum overflows its width, e.g. 181 + 110 = 291 > 255 at 8 bits, so every run ends with a
// carry out.
constexpr Example examples[] = {{2, 3, 1}, {4, 11, 7}, {5, 22, 13}, {8, 181, 110}};

const bool registered = [] {
    for (const Example &e : examples)
        for (bool basque : {true, false}) {
            const QString prefix =
                QStringLiteral("nbit-%1bit-%2-").arg(e.width).arg(basque ? "eu" : "es");
            // The after scene copies this lambda and calls it first, so both scenes share the same
            // entry path.
            const auto before = [e, basque](Harness &h) {
                h.toNbit(e.width, basque);
                enterOperands(h, e.width, e.a, e.b);
            };
            scene(prefix + "before", before);
            scene(prefix + "after", [before](Harness &h) {
                before(h);
                run(h);
            });
        }
    scene("nbit-8bit-eu-chart", [](Harness &h) {
        h.toNbit(8, true);
        enterOperands(h, 8, 181, 110);
        run(h);
        h.click("frmNbit", "lblBat");
    });
    scene("nbit-8bit-es-running", [](Harness &h) {
        h.toNbit(8, false);
        // 255 + 1 makes the carry ripple through all 8 stages, and the chart is opened after only
        // 7 ticks.
        enterOperands(h, 8, 255, 1);
        h.click("frmNbit", "cmdBatu");
        for (int i = 0; i < 7; ++i)
            h.ctl("frmNbit", "Timer1").tick();
        h.click("frmNbit", "lblBat");
    });
    for (bool basque : {true, false})
        scene(QStringLiteral("nbit-8bit-%1-stage").arg(basque ? "eu" : "es"), [basque](Harness &h) {
            h.toNbit(8, basque);
            enterOperands(h, 8, 181, 110);
            run(h);
            h.click("frmNbit", "lblBatura4"); // bit 5: A 1, B 1, carry-in 1
        });
    return true;
}();

} // namespace
