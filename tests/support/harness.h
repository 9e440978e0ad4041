#pragma once
// A whole program on a fake display, with the beeps counted and the end of the
// program recorded instead of leaving the test, and the steps a person takes.

#include "app/alertsound.h"
#include "app/ending.h"
#include "app/program.h"
#include "support/fakedisplay.h"
#include "winlayer/control.h"
#include "winlayer/form.h"

#include <QSize>

struct CountingSound : AlertSound {
    int beeps = 0;
    void beep() override { ++beeps; }
};

struct RecordingEnding : Ending {
    bool ended = false;
    void endProgram() override { ended = true; }
};

class Harness {
public:
    explicit Harness(QSize screen = QSize(1024, 768));

    FakeDisplay display;
    CountingSound sound;
    RecordingEnding ending;
    Program program;

    // The settings the program reads and writes go to two folders of the test's
    // own (the user's and the system's), never to the real ones; so do the
    // pictures it keeps in the user's cache folder.
    static void settingsInTemporaryFolders();
    // Keeps the headless platform's notes on window-manager hints out of the log.
    static void quietPlatformNotes();

    Form &form(const QString &name) const;
    Control &ctl(const QString &form, const QString &control) const;
    // A person's click: acts only on a shown, enabled control of a shown window.
    bool click(const QString &form, const QString &control) const;

    // From the start to the cover (accepting the notice when it shows).
    void toCover();
    // From the start to the menu in a language.
    void toMenu(bool basque);
    void toOneBit(bool basque);
    void toNbit(int width, bool basque);
};
