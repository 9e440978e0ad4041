#pragma once
// The steps scenes take: a person's clicks and the timer's ticks, each failing
// loudly when the program would not take it (a scene must show what its name
// says), and a walk through a run whose every state is a scene of its own.

#include "scenes.h"

// What the program does once a handler is done: the calls it queued (what a
// screen reader is told), and nothing painted, so that a shot is the first
// paint of its screen.
void afterHandler();
// Clicks a shown, enabled control of a shown window, then what follows the
// handler.
void press(Harness &h, const QString &form, const QString &control);
// One tick of a window's running timer, then what follows the handler.
void tick(Harness &h, const QString &form);
// Sets the operand bits of two values on the n-bit trainer, bit 0 the least
// significant.
void enterOperands(Harness &h, int width, int a, int b);
// Goes to a trainer and gives the screen back the size it had: accepting the
// start-up notice switches the fake display to 1024 by 768, while a virtual
// display keeps the real screen.  What the one-bit trainer draws is not kept,
// so its wires must be drawn at the size of the shot.
void toOneBitOnScreen(Harness &h, bool basque);
void toNbitOnScreen(Harness &h, int width, bool basque);

// Steps taken one after the other, each state after a step a scene that
// replays the steps up to it.  A walk is a value: a copy branches off.
class Walk {
public:
    using Step = std::function<void(Harness &)>;
    // The scenes' names start with the prefix; a first step makes no scene.
    explicit Walk(const QString &prefix, const Step &start = {});

    // Takes a step, records the state after it as the scene PREFIX-STATE, and
    // returns the walk from there.
    Walk then(const QString &state, const Step &step) const;

private:
    QString prefix;
    QList<Step> steps;
};

// Clicks and ticks as steps of a walk.
Walk::Step pressing(const QString &form, const QString &control);
Walk::Step ticking(const QString &form, int ticks = 1);

// "tick07", "press12": numbered by two digits, so that the names sort.
QString numbered(const char *what, int n);
