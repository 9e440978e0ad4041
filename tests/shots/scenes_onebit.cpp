#include "sceneSteps.h"

// The one-bit trainer with A 1, B 0 and carry-in 1: before a run, after the
// step that shows the second gates' outputs, and after the whole run.
namespace {

void onScreen(Harness &h, bool basque, int ticks, bool run) {
    toOneBitOnScreen(h, basque);
    for (const char *input : {"lblA0", "lblC0"})
        h.click("frmBitbat", input);
    if (run)
        h.click("frmBitbat", "cmdBatu");
    for (int i = 0; i < ticks; ++i)
        h.ctl("frmBitbat", "Timer1").tick();
}

} // namespace

OZMAILA_SCENE("onebit-eu-ready", [](Harness &h) { onScreen(h, true, 0, false); });
OZMAILA_SCENE("onebit-es-ready", [](Harness &h) { onScreen(h, false, 0, false); });
OZMAILA_SCENE("onebit-eu-step8", [](Harness &h) { onScreen(h, true, 9, true); });
OZMAILA_SCENE("onebit-es-step8", [](Harness &h) { onScreen(h, false, 9, true); });
OZMAILA_SCENE("onebit-eu-done", [](Harness &h) { onScreen(h, true, 13, true); });
OZMAILA_SCENE("onebit-es-done", [](Harness &h) { onScreen(h, false, 13, true); });
