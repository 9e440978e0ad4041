#pragma once
// src/screens/ holds every screen that is not a trainer (notice, cover, menu,
// chooser) and the bases of the program's windows.  It uses the window layer,
// the display layer and, through the program object, the other screens.
//
// A window of this program: a window-layer form that knows the program object,
// through which the screens reach each other and the shared services.

#include "spokenTable.h"
#include "winlayer/form.h"

class Program;

class ProgramForm : public Form {
public:
    ProgramForm(Program &program, const QString &name, const WindowStyle &style);

    Program &program() const { return prog; }

    // Told to a screen reader in the language chosen on the cover.
    Spoken spoken(const Control &c) const override;
    QString spokenTitle() const override;
    // The desktop's name for the window: its own, then the program's.
    QString windowTitle() const override;
    // Readies what the window tells a screen reader, ahead of its first show.
    virtual void prepareSpoken() const;

protected:
    // The window's title and the rows for its controls; a base class may add
    // rows that its windows share.
    virtual QString title() const = 0;
    // What the window is, for the task list and the window manager; by
    // default its title.  Empty: the window manager shows the program's name.
    virtual QString windowName() const { return title(); }
    virtual const SpokenRows &spokenRows() const;
    virtual const SpokenRows &sharedRows() const;
    // The index a screen reader gives a control whose name carries a number.
    virtual int spokenIndex(const QString &control, int number) const;
    // What a press on the window's run button does, in a word; a window
    // without one has none.
    virtual QString runWord() const { return {}; }

private:
    Program &prog;
};
