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
