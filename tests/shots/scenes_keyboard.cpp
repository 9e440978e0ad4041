// The focus ring as a keyboard user sees it: on a flag, an operand bit, a block,
// a push button, an input, a cell of the truth table, an option, an icon, the
// notice's button and the predictions of an exercise.

#include "scenes.h"

#include "support/places.h"

namespace {

void focused(const char *name, const char *place, const char *control) {
    scenes().append(
        {name, [place, control](Harness &h) { tabTo(reach(h, place), control); }, QSize()});
}

const bool registered = [] {
    focused("keyboard-cover-flag", "cover", "imgSesp");
    focused("keyboard-nbit-bit", "nbit", "lblB2");
    focused("keyboard-nbit-block", "nbit/es", "lblBatura2");
    focused("keyboard-nbit-button", "nbit", "cmdBatu");
    focused("keyboard-onebit-input", "onebit", "lblC0");
    focused("keyboard-chooser-option", "chooser/es", "Option1");
    focused("keyboard-menu-icon", "menu", "imgAurr");
    focused("keyboard-onebit-prediction", "exercise-onebit", "lblIragCout");
    focused("keyboard-nbit-prediction", "exercise-nbit/es", "lblIragS1");
    // The notice's second button focused, the first marked as Enter's, on the
    // notice's dark background.
    scenes().append({"keyboard-notice-button",
                     [](Harness &h) { tabTo(reach(h, "notice"), "cmdMantendu"); },
                     screenFor("notice")});
    // The truth table's marked row, 0 + 1 + 1, from the keyboard.
    scenes().append({"keyboard-onebit-cell",
                     [](Harness &h) {
                         Form &f = reach(h, "onebit");
                         f.click("lblA0");
                         f.click("lblB0");
                         tabTo(f, "cell 3 0");
                     },
                     QSize()});
    // The chart opened from the keyboard, its first cell focused.
    scenes().append(
        {"keyboard-chart-cell", [](Harness &h) { chartFromKeyboard(h, "nbit2"); }, QSize()});
    return true;
}();

} // namespace
