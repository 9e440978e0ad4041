#include "sceneSteps.h"

// The notices show on a screen of another size, here scaled to the shot's size.
OZMAILA_SCENE(
    "notice", [](Harness &h) { h.program.start(); }, QSize(800, 600));
OZMAILA_SCENE(
    "restore-notice",
    [](Harness &h) {
        h.toCover();
        h.click("frmPortada", "imgBukatu");
    },
    QSize(800, 600));
// The resolution kept: the screens and the chooser are fitted to the display.
OZMAILA_SCENE(
    "cover-kept",
    [](Harness &h) {
        h.program.start();
        h.click("frmOharra", "cmdMantendu");
    },
    QSize(1366, 768));
namespace {
// The resolution kept on the notice, then the chooser opened from the menu.
void toChooserKept(Harness &h) {
    h.program.start();
    h.click("frmOharra", "cmdMantendu");
    h.form("frmPortada").pointerMoved("imgIkur");
    h.click("frmPortada", "imgSIkur");
    h.click("frmAukera", "cmdNBit1");
}
} // namespace
OZMAILA_SCENE("chooser-kept", toChooserKept, QSize(1366, 768));
// The chart at the design's top left corner, scaled, over the fitted n-bit
// screen, after an 8-bit run.
OZMAILA_SCENE(
    "nbit-chart-kept",
    [](Harness &h) {
        toChooserKept(h);
        h.click("frmZenbat", "Option7");
        h.click("frmZenbat", "cmdOnartu");
        enterOperands(h, 8, 181, 110);
        h.click("frmNbit", "cmdBatu");
        while (h.ctl("frmNbit", "Timer1").interval() > 0)
            tick(h, "frmNbit");
        h.click("frmNbit", "lblBat");
    },
    QSize(1366, 768));
OZMAILA_SCENE("cover", [](Harness &h) { h.toCover(); });
OZMAILA_SCENE("cover-flag-enlarged", [](Harness &h) {
    h.toCover();
    h.form("frmPortada").pointerMoved("imgIkur");
});
OZMAILA_SCENE("menu-eu", [](Harness &h) { h.toMenu(true); });
OZMAILA_SCENE("menu-es", [](Harness &h) { h.toMenu(false); });
OZMAILA_SCENE("chooser-eu", [](Harness &h) {
    h.toMenu(true);
    h.click("frmAukera", "cmdNBit1");
});
OZMAILA_SCENE("chooser-es", [](Harness &h) {
    h.toMenu(false);
    h.click("frmAukera", "cmdNBit1");
});
