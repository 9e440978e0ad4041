// Exercise mode in both trainers and both languages: just entered, with
// predictions set, checked with one digit right and one wrong, and the next
// exercise with the score kept.  The draws start from fixed values, so that
// every render shows the same exercise.

#include "sceneSteps.h"

#include "model/oneBitRun.h"
#include "model/rippleRun.h"
#include "nbit/frmNbit.h"
#include "onebit/frmBitbat.h"

namespace {

constexpr quint32 startValue = 35;

void finish(Harness &h, const QString &form) {
    while (h.ctl(form, "Timer1").interval() > 0)
        tick(h, form);
}

// The one-bit trainer: S predicted wrong, the carry-out right (which, for the
// inputs drawn, toggles both).
void oneBit(Harness &h, bool basque, int stage) {
    toOneBitOnScreen(h, basque);
    h.program.bitbat().run().setDrawStartValue(startValue);
    press(h, "frmBitbat", "cmdAriketa");
    if (stage < 1)
        return;
    const FullAdderOutputs out = h.program.bitbat().run().outputs();
    if (out.sum == 0)
        press(h, "frmBitbat", "lblIragS");
    if (out.carry == 1)
        press(h, "frmBitbat", "lblIragCout");
    if (stage < 2)
        return;
    press(h, "frmBitbat", "cmdBatu");
    finish(h, "frmBitbat");
    if (stage > 2)
        press(h, "frmBitbat", "cmdBatu");
}

// The n-bit trainer at 4 bits: every digit right but s1.
void nBit(Harness &h, bool basque, int stage) {
    constexpr int width = 4;
    toNbitOnScreen(h, width, basque);
    RippleRun &run = h.program.nbit().run();
    run.setDrawStartValue(startValue);
    press(h, "frmNbit", "cmdAriketa");
    if (stage < 1)
        return;
    const int sum = run.value(RippleRun::Operand::A) + run.value(RippleRun::Operand::B);
    for (int digit = 0; digit <= width; ++digit)
        if ((((sum >> digit) & 1) != 0) != (digit == 1))
            press(h, "frmNbit", QStringLiteral("lblIragS%1").arg(digit)); // s4: the carry out
    if (stage < 2)
        return;
    press(h, "frmNbit", "cmdBatu");
    finish(h, "frmNbit");
    if (stage > 2)
        press(h, "frmNbit", "cmdBatu");
}

const char *const stages[] = {"entered", "predicted", "checked", "next"};

const bool registered = [] {
    for (bool basque : {true, false})
        for (int stage = 0; stage < 4; ++stage) {
            const QString language = basque ? "eu" : "es";
            scenes().append({QStringLiteral("exercise-onebit-%1-%2").arg(language, stages[stage]),
                             [basque, stage](Harness &h) { oneBit(h, basque, stage); }, QSize()});
            scenes().append({QStringLiteral("exercise-nbit4-%1-%2").arg(language, stages[stage]),
                             [basque, stage](Harness &h) { nBit(h, basque, stage); }, QSize()});
        }
    return true;
}();

} // namespace
