#include "scenes.h"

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
OZMAILA_SCENE(
    "chooser-kept",
    [](Harness &h) {
        h.program.start();
        h.click("frmOharra", "cmdMantendu");
        h.form("frmPortada").pointerMoved("imgIkur");
        h.click("frmPortada", "imgSIkur");
        h.click("frmAukera", "cmdNBit1");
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
