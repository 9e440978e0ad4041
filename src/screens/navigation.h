#pragma once
// The narrow way between the program's windows: what a screen may ask of the
// others and of the services they share.  The program object answers it and
// is the one place that makes the windows; a screen knows no other screen and
// never writes into another screen's controls.

#include "display/resolutionChoice.h"
#include "model/language.h"

#include <cstdint>

class Form;

class Navigation {
public:
    virtual ~Navigation() = default;

    // The language chosen on the cover; Spanish until a flag is clicked.
    virtual Language language() const = 0;
    // A flag of the cover: its language, then the menu in it.
    virtual void chooseLanguage(Language language) = 0;

    // The cover, at start-up.
    virtual void openCover() = 0;
    // The home icon: the cover shows; the screen, the menu and the chooser go.
    virtual void home(Form &from) = 0;
    // A trainer's back icon: the menu shows, and the trainer unloads with the
    // windows it owns.
    virtual void backToMenu(Form &trainer) = 0;
    virtual void openOneBit() = 0;
    // The width chooser over the menu, at 2 bits every time.
    virtual void openWidthChooser() = 0;
    // The n-bit trainer at a width from 2 to 8.
    virtual void openNbit(int width) = 0;
    // The one-bit trainer as one stage of the n-bit trainer, the one of that
    // bit position: its inputs set and locked, and the return icon its only
    // way out.
    virtual void openStage(int bit, int16_t a, int16_t b, int16_t carryIn) = 0;
    // The exit icon, or a screen closed from outside: the screen unloads and
    // the program ends, after the notice that gives the display back if it was
    // switched.
    virtual void exit(Form &from) = 0;
    // Ends the program at once.
    virtual void end() = 0;
    virtual void beep() = 0;

    // The teacher asked for exercise mode: every trainer opens in it.
    virtual bool exerciseByDefault() const = 0;

    // The teacher's display choice, for the start-up notice, and keeping it
    // for later runs when the teacher asks not to be asked again.
    virtual Resolution resolution() const = 0;
    virtual void rememberResolution(Resolution choice) = 0;
};
